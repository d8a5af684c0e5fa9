// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/window.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "model/error.h"
#include "render/curve_sound.h"
#include "ui/keys.h"
#include "ui/layout.h"
#include "ui/preset_texts.h"
#include "ui/texts.h"

namespace lumidip {
namespace {

[[noreturn]] void Misnamed(std::string_view what, std::string_view name)
{
    throw std::invalid_argument(std::string(name) + " is no " + std::string(what));
}

// Climbs from the control through its parents. The intro page itself counts as being on it; the
// outermost control, which has no parent, ends the climb with false.
bool OnTheIntroPage(std::string_view name)
{
    for (const layout::Control* control = &layout::ControlNamed(name); !control->Parent.empty();
         control = &layout::ControlNamed(control->Parent)) {
        if (control->Role == layout::Purpose::IntroPage) {
            return true;
        }
    }
    return false;
}

// CommandFields, or const CommandFields.
template <typename Fields>
auto& FieldOf(Fields& fields, std::string_view edit)
{
    // The return type keeps the constness of Fields: Text gets a reference to read, Type one to
    // write.
    if (edit == "Edit1") {
        return fields.LimbDarkenedLoss;
    }
    if (edit == "Edit2") {
        return fields.UniformLoss;
    }
    if (edit == "Edit3") {
        return fields.U1;
    }
    if (edit == "Edit4") {
        return fields.U2;
    }
    if (edit == "Edit5") {
        return fields.Ratio;
    }
    if (edit == "Edit6") {
        return fields.Impact;
    }
    Misnamed("edit field", edit);
}

const PlanetPreset& PresetNamed(std::string_view radioButton)
{
    const PlanetPreset* row = PresetOf(radioButton);
    if (row == nullptr) {
        Misnamed("radio button", radioButton);
    }
    return *row;
}

// A handler that asks nothing of the face.
template <void (Window::*Handler)()>
Answer Unanswered(Window& window)
{
    (window.*Handler)();
    return Answer::None;
}

template <Answer (Window::*Handler)()>
Answer Answered(Window& window)
{
    return (window.*Handler)();
}

// Pairs a button's name with a plain function. Unanswered and Answered take the method as a
// template argument, which gives void and Answer methods the same signature and lets the table be
// constexpr.
struct ButtonClick {
    std::string_view Button;
    Answer (*Handler)(Window&);
};

// The radio buttons are not here: each one's click is its planet's (PlanetPresets).
constexpr auto ButtonClicks = std::to_array<ButtonClick>({
    {"Button1", &Unanswered<&Window::Button1Click>},
    {"Button2", &Answered<&Window::Button2Click>},
    {"Button4", &Unanswered<&Window::Button4Click>},
    {"Button5", &Unanswered<&Window::Button5Click>},
    {"Button6", &Answered<&Window::Button6Click>},
    {"Button7", &Unanswered<&Window::Button7Click>},
    {"Button8", &Answered<&Window::Button8Click>},
});

}  // namespace

// Positions and ticks start as the layout table has them. The field texts and the scales are set
// up in FormCreate.
Window::Window(char32_t separator, PixelOrder pixelOrder)
    : separator_(separator),
      yPosition_(layout::ControlNamed("ScrollBar1").Range.Position),
      xPosition_(layout::ControlNamed("ScrollBar2").Range.Position),
      surface_(pixelOrder)
{
    fields_.LimbDarkened = layout::ControlNamed("CheckBox1").Checked;
    fields_.Uniform = layout::ControlNamed("CheckBox2").Checked;
}

// Every handler starts with no error box and no focus to move, also one that then does
// nothing: a face that shows the box after each handler must not show the last one again.
template <typename Body>
void Window::Handle(std::string_view control, Playback playback, Body body)
{
    errorBox_.clear();
    focusTarget_ = {};
    // A control on the page not shown does nothing, but the box and the focus target are cleared
    // by then.
    if (!Usable(control)) {
        return;
    }
    // Stops the sound before the body runs, so it stays stopped even when the body fails.
    if (playback == Playback::Stops) {
        playing_ = false;
    }
    // An Error becomes the box's message. Whatever the body changed before it threw stays changed.
    try {
        body();
    } catch (const Error& error) {
        ShowErrorBox(error.what());
    }
}

// A box stops the sound: the user is to hear the message, not a curve it may have cut short.
void Window::ShowErrorBox(std::string_view message)
{
    errorBox_ = WithFullStop(message);
    playing_ = false;
}

// Radio buttons are looked up first, among the planets, because ButtonClicks does not hold them. A
// name found in neither place throws.
Answer Window::Click(std::string_view control)
{
    if (const PlanetPreset* row = PresetOf(control); row != nullptr) {
        ChoosePlanet(*row);
        return Answer::None;
    }
    const auto click = std::find_if(ButtonClicks.begin(), ButtonClicks.end(),
                                    [control](const ButtonClick& row) { return row.Button == control; });
    if (click == ButtonClicks.end()) {
        Misnamed("button or radio button", control);
    }
    return click->Handler(*this);
}

void Window::Change(std::string_view scrollBar, int position)
{
    if (scrollBar == "ScrollBar1") {
        ScrollBar1Change(position);
    } else if (scrollBar == "ScrollBar2") {
        ScrollBar2Change(position);
    } else {
        Misnamed("scroll bar", scrollBar);
    }
}

void Window::Type(std::string_view edit, std::string text)
{
    // These two hold the results and are not for typing. Typing does not pass through Handle, so
    // it leaves the error box, the focus target and the sound as they are.
    if (edit == "Edit1" || edit == "Edit2") {
        Misnamed("parameter field", edit);
    }
    FieldOf(fields_, edit) = std::move(text);
}

// Only stores the tick; the plot keeps its curves until the next ComputeAndDraw.
void Window::Tick(std::string_view checkBox, bool checked)
{
    if (checkBox == "CheckBox1") {
        fields_.LimbDarkened = checked;
    } else if (checkBox == "CheckBox2") {
        fields_.Uniform = checked;
    } else {
        Misnamed("check box", checkBox);
    }
}

void Window::FormCreate()
{
    Handle("Form1", Playback::Continues, [this] {
        WritePresetTexts(LoadPreset(DefaultPreset, scales_, separator_));
        // Start-up sets the factor itself, whatever the default planet carries.
        scales_.SetYFactor(1.0);
        // Hands the scales the bars' starting positions, so that both agree before the first
        // drawing.
        scales_.SetYZoom(yPosition_);
        scales_.SetXZoom(xPosition_);
        // The intro page shows, and "zur Simulation" is all it offers.
        focusTarget_ = "Button7";
    });
}

void Window::Button1Click()
{
    Handle("Button1", Playback::Stops, [this] { ComputeAndDraw(); });
}

void Window::Button4Click()
{
    Handle("Button4", Playback::Stops, [this] {
        surface_.ClearPlot();
        // Back to an empty PlotContents along with the surface; otherwise the description and
        // Button8 would still offer the curves just erased.
        plot_ = {};
        drawnFrom_.reset();
    });
}

// The new scale is stored before the redraw, so it stays even when the redraw fails.
void Window::ScrollBar1Change(int position)
{
    ZoomBarChange("ScrollBar1", position);
}

void Window::ScrollBar2Change(int position)
{
    ZoomBarChange("ScrollBar2", position);
}

// The new scale is stored before the redraw, so it stays even when the redraw fails.
void Window::ZoomBarChange(std::string_view bar, int position)
{
    const layout::BarRange range = layout::ControlNamed(bar).Range;
    // Both ends of the range are allowed. The test stands before Handle, so a wrong position
    // throws with nothing changed, not even the error box.
    if (position < range.Minimum || position > range.Maximum) {
        Misnamed("position of " + std::string(bar), std::to_string(position));
    }
    Handle(bar, Playback::Stops, [this, bar, position] {
        if (bar == "ScrollBar1") {
            yPosition_ = position;
            scales_.SetYZoom(position);
        } else {
            xPosition_ = position;
            scales_.SetXZoom(position);
        }
        ComputeAndDraw();
    });
}

void Window::RadioButton1Click()
{
    ChoosePlanet(PresetNamed("RadioButton1"));
}

void Window::RadioButton2Click()
{
    ChoosePlanet(PresetNamed("RadioButton2"));
}

void Window::RadioButton3Click()
{
    ChoosePlanet(PresetNamed("RadioButton3"));
}

void Window::RadioButton4Click()
{
    ChoosePlanet(PresetNamed("RadioButton4"));
}

void Window::RadioButton5Click()
{
    ChoosePlanet(PresetNamed("RadioButton5"));
}

void Window::RadioButton6Click()
{
    ChoosePlanet(PresetNamed("RadioButton6"));
}

void Window::Button5Click()
{
    Handle("Button5", Playback::Stops, [this] {
        introVisible_ = true;
        // Only "zur Simulation" can be used on the intro page; the focus must not stay
        // on a control now hidden beneath it.
        focusTarget_ = "Button7";
    });
}

Answer Window::Button6Click()
{
    // Stays None when Handle turns the click away. The window only asks the face to put the
    // picture on the clipboard; a face that cannot do so reports it through ClipboardRefused.
    Answer answer = Answer::None;
    Handle("Button6", Playback::Continues,
           [this, &answer] { answer = surface_.Empty() ? Answer::EmptyClipboard : Answer::PutPicture; });
    return answer;
}

void Window::ClipboardRefused()
{
    ShowErrorBox(texts::ClipboardUnavailable);
}

Answer Window::Button8Click()
{
    Answer answer = Answer::None;
    // Must be Continues although a click may stop the sound: Stops would clear playing_ before the
    // body tests it, and a second click would start the sound again instead of ending it.
    Handle("Button8", Playback::Continues, [this, &answer] {
        if (playing_) {
            playing_ = false;
            return;
        }
        sound_ = RenderCurveSound(plot_.Curves);
        if (sound_.empty()) {
            Fail(texts::NothingToHear);
        }
        // Set only after the test for an empty sound, so a click on an empty plot does not count
        // as playing.
        playing_ = true;
        answer = Answer::PlaySound;
    });
    return answer;
}

void Window::SoundEnded()
{
    errorBox_.clear();
    focusTarget_ = {};
    playing_ = false;
}

void Window::SoundRefused()
{
    focusTarget_ = {};
    // Replaces any older message and clears playing_ as well, which turns the button's caption
    // back.
    ShowErrorBox(texts::SoundUnavailable);
}

void Window::Button7Click()
{
    Handle("Button7", Playback::Continues, [this] {
        introVisible_ = false;
        // On to the next stop, the planets, at the checked one, as Tab would go.
        focusTarget_ = planet_->RadioButton;
    });
}

Answer Window::Button2Click()
{
    Answer answer = Answer::None;
    Handle("Button2", Playback::Stops, [&answer] { answer = Answer::Close; });
    return answer;
}

// The key table decides by the control's kind what the key does; a key it does not list for that
// kind throws, so a face can ask TakesKey first. The action then runs through the same methods as
// a click or a change.
Answer Window::Key(std::string_view control, std::string_view key, bool repeated)
{
    const layout::Control& row = layout::ControlNamed(control);
    const keys::KeyAction action = keys::ActionOf(row.Kind, key);
    if (action == keys::KeyAction::None) {
        Misnamed("key of the table on " + std::string(control), key);
    }
    // Like a handler, a key that then does nothing leaves no box and no focus to move.
    errorBox_.clear();
    focusTarget_ = {};
    // A held key repeats only the actions that RepeatsWhenHeld allows.
    if ((repeated && !keys::RepeatsWhenHeld(action)) || !Usable(control)) {
        return Answer::None;
    }
    switch (action) {
    case keys::KeyAction::Press:
        return Click(control);
    case keys::KeyAction::Toggle:
        // Tick takes the new state, so the present one is read and turned round.
        Tick(control, !Checked(control));
        return Answer::None;
    case keys::KeyAction::Listen:
        // Goes through the sound button's own click and so through its Usable test: on the intro
        // page the key starts nothing, even when pressed on Form1.
        return Click(layout::ControlFor(layout::Purpose::Sound).Name);
    case keys::KeyAction::Silence:
        playing_ = false;
        return Answer::None;
    case keys::KeyAction::Previous:
    case keys::KeyAction::Next:
        if (const std::string_view target = keys::RadioButtonAfter(control, action); target != control) {
            ChoosePlanet(PresetNamed(target));
            // Set after ChoosePlanet, whose Handle clears the focus target.
            focusTarget_ = target;
        }
        return Answer::None;
    default:
        // The remaining actions move a scroll bar. At the end of the range the position stays the
        // same; then nothing is redrawn and the sound plays on.
        if (const int position = keys::PositionAfter(row.Range, Position(control), action);
            position != Position(control)) {
            ZoomBarChange(row.Name, position);
        }
        return Answer::None;
    }
}

// The silencing key is taken only while a sound plays; otherwise the face may use it for something
// else.
bool Window::TakesKey(std::string_view control, std::string_view key) const
{
    const keys::KeyAction action = keys::ActionOf(layout::ControlNamed(control).Kind, key);
    return action != keys::KeyAction::None && (action != keys::KeyAction::Silence || playing_);
}

void Window::Wheel(std::string_view scrollBar, double notches)
{
    const layout::Control& bar = layout::ControlNamed(scrollBar);
    // Read before anything is changed, so a control that is no scroll bar throws and leaves the
    // state untouched.
    const int position = Position(scrollBar);
    errorBox_.clear();
    focusTarget_ = {};
    // Parts of notches gathered over one bar do not count for another.
    if (bar.Name != wheelBar_) {
        wheelBar_ = bar.Name;
        wheelNotches_ = 0;
    }
    // Fine wheels and touchpads send fractions of a notch; they add up here over several calls
    // until WheelSteps makes at least one step of them.
    wheelNotches_ += notches;
    const int steps = keys::WheelSteps(bar.Range, wheelNotches_);
    if (steps == 0) {
        return;
    }
    wheelNotches_ = 0;
    // ZoomBarChange throws outside the range, hence the clamp: with a maximum of 100, position 98
    // and 5 steps give 100. A bar already at its end is not redrawn.
    if (const int moved = std::clamp(position + steps, bar.Range.Minimum, bar.Range.Maximum); moved != position) {
        ZoomBarChange(bar.Name, moved);
    }
}

// Refers to the field itself, so a later handler may change the text behind the reference.
const std::string& Window::Text(std::string_view edit) const
{
    return FieldOf(fields_, edit);
}

std::string_view Window::Caption(std::string_view control) const
{
    const layout::Control& row = layout::ControlNamed(control);
    // Only a control with a PlayingCaption changes its wording while the sound plays.
    return playing_ && !row.PlayingCaption.empty() ? row.PlayingCaption : row.Caption;
}

bool Window::Checked(std::string_view control) const
{
    if (control == "CheckBox1") {
        return fields_.LimbDarkened;
    }
    if (control == "CheckBox2") {
        return fields_.Uniform;
    }
    if (PresetOf(control) == nullptr) {
        Misnamed("check box or radio button", control);
    }
    // No radio button has a state of its own: the checked one is the one planet_ names, so two
    // can't be checked at once.
    return planet_->RadioButton == control;
}

int Window::Position(std::string_view scrollBar) const
{
    if (scrollBar == "ScrollBar1") {
        return yPosition_;
    }
    if (scrollBar == "ScrollBar2") {
        return xPosition_;
    }
    Misnamed("scroll bar", scrollBar);
}

bool Window::Usable(std::string_view control) const
{
    if (control == "Form1") {
        return true;
    }
    // True on both sides or false on both: intro controls are usable while the intro shows, the
    // others while it does not. Form1 is exempt above because it belongs to both.
    return OnTheIntroPage(control) == introVisible_;
}

// Not the reverse of Usable: with the intro open, the controls beneath it are unusable but not
// reported as hidden.
bool Window::Hidden(std::string_view control) const
{
    return !introVisible_ && OnTheIntroPage(control);
}

std::string Window::PlotDescription() const
{
    return DescribePlot(plot_, yPosition_, xPosition_);
}

void Window::ComputeAndDraw()
{
    // Recorded before the drawing, so it is kept even when the drawing throws.
    drawnFrom_ = DrawInputs{fields_, scales_};
    // Needs the namespace in front, as the member of the same name would otherwise hide the free
    // function.
    lumidip::ComputeAndDraw(surface_, scales_, fields_, separator_, plot_);
}

// A radio button fires only when it becomes checked, never for the one checked already.
void Window::ChoosePlanet(const PlanetPreset& row)
{
    Handle(row.RadioButton, Playback::Continues, [this, &row] {
        // Compares addresses, so row must be the table's own entry and not a copy. The test stands
        // inside Handle, so even a click that changes nothing clears the error box.
        if (&row == planet_) {
            return;
        }
        planet_ = &row;
        WritePresetTexts(LoadPreset(row, scales_, separator_));
        // The readouts belong to the former planet's parameters. The plot is left alone, which is
        // why the sound of its curves may continue.
        fields_.LimbDarkenedLoss.clear();
        fields_.UniformLoss.clear();
    });
}

void Window::WritePresetTexts(PresetTexts texts)
{
    fields_.U1 = std::move(texts.U1);
    fields_.U2 = std::move(texts.U2);
    fields_.Ratio = std::move(texts.Ratio);
    fields_.Impact = std::move(texts.Impact);
}

}  // namespace lumidip
