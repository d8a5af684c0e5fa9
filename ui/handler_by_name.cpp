// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/handler_by_name.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace lumidip {
namespace {

constexpr std::array<std::pair<std::string_view, void (Window::*)()>, 10> Clicks{{
    {"Button1", &Window::Button1Click},
    {"Button4", &Window::Button4Click},
    {"Button5", &Window::Button5Click},
    {"Button7", &Window::Button7Click},
    {"RadioButton1", &Window::RadioButton1Click},
    {"RadioButton2", &Window::RadioButton2Click},
    {"RadioButton3", &Window::RadioButton3Click},
    {"RadioButton4", &Window::RadioButton4Click},
    {"RadioButton5", &Window::RadioButton5Click},
    {"RadioButton6", &Window::RadioButton6Click},
}};

}  // namespace

void Click(Window& window, std::string_view control)
{
    for (const auto& [name, handler] : Clicks) {
        if (name == control) {
            (window.*handler)();
            return;
        }
    }
    throw std::invalid_argument(std::string(control) + " has no click handler without an answer");
}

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
