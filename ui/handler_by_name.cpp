// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/handler_by_name.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace lumidip {
namespace {

using ClickHandler = Answer (*)(Window&);

// A handler that asks nothing of the face.
template <void (Window::*Handler)()>
Answer Unanswered(Window& window)
{
    (window.*Handler)();
    // These handlers return nothing, so None is supplied here to give them the same signature as
    // the answering ones.
    return Answer::None;
}

// The member function is a template argument, so each instantiation is a plain function whose
// address fits ClickHandler.
template <Answer (Window::*Handler)()>
Answer Answered(Window& window)
{
    return (window.*Handler)();
}

// The size is written out and must equal the number of rows: with too few, the array would end in
// an entry with an empty name and a null handler, which an empty control name would match.
constexpr std::array<std::pair<std::string_view, ClickHandler>, 13> Clicks{{
    {"Button1", &Unanswered<&Window::Button1Click>},
    {"Button2", &Answered<&Window::Button2Click>},
    {"Button4", &Unanswered<&Window::Button4Click>},
    {"Button5", &Unanswered<&Window::Button5Click>},
    {"Button6", &Answered<&Window::Button6Click>},
    {"Button7", &Unanswered<&Window::Button7Click>},
    {"Button8", &Answered<&Window::Button8Click>},
    {"RadioButton1", &Unanswered<&Window::RadioButton1Click>},
    {"RadioButton2", &Unanswered<&Window::RadioButton2Click>},
    {"RadioButton3", &Unanswered<&Window::RadioButton3Click>},
    {"RadioButton4", &Unanswered<&Window::RadioButton4Click>},
    {"RadioButton5", &Unanswered<&Window::RadioButton5Click>},
    {"RadioButton6", &Unanswered<&Window::RadioButton6Click>},
}};

}  // namespace

// Names match exactly, case included, and the exception is thrown before any handler has run.
Answer Click(Window& window, std::string_view control)
{
    for (const auto& [name, handler] : Clicks) {
        if (name == control) {
            return handler(window);
        }
    }
    throw std::invalid_argument(std::string(control) + " has no click handler");
}

// Compared directly rather than through Clicks, because these handlers also take a position.
void Change(Window& window, std::string_view scrollBar, int position)
{
    if (scrollBar == "ScrollBar1") {
        window.ScrollBar1Change(position);
    } else if (scrollBar == "ScrollBar2") {
        window.ScrollBar2Change(position);
    } else {
        throw std::invalid_argument(std::string(scrollBar) + " is no scroll bar");
    }
}

}  // namespace lumidip
