// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/presets.h"
#include "render/plot_surface.h"
#include "render/zoom_scales.h"
#include "ui/answer.h"
#include "ui/compute_command.h"
#include "ui/plot_description.h"
#include "ui/preset_texts.h"

namespace lumidip {

// The window without its widgets: every state and every handler of the program's one
// window, for both faces. A face moves what the user did into it (a typed text, a ticked
// box, a bar's new position), calls the control's handler, and then shows what it says:
// the texts, the checks, the picture, what can be used, where the focus goes, and the
// error box. Controls are named by their designer names (layout::Controls()).
//
// A handler that fails on the program's own Error ends where it failed, with the state as
// it left it, and ErrorBoxText() tells the box's message; a misnamed control or a bar
// position outside its range is the face's fault and throws std::invalid_argument.
class Window {
public:
    // The face's decimal separator, and the order of the channels in its picture's words.
    explicit Window(char32_t separator, PixelOrder pixelOrder = PixelOrder::Rgb32);

    // The user's input, read by the next handler. Only Edit3 … Edit6 take typing and
    // only the check boxes a tick.
    void Type(std::string_view edit, std::string text);
    void Tick(std::string_view checkBox, bool checked);

    // The handlers by the control's name, as both faces wire their controls: a button's or
    // a radio button's click with its answer, a bar's change. A name that is neither throws
    // std::invalid_argument, as a position outside the bar does.
    Answer Click(std::string_view control);
    void Change(std::string_view scrollBar, int position);

    void FormCreate();
    void Button1Click();
    void Button4Click();
    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void Button5Click();
    // PutPicture or EmptyClipboard, None while the button cannot be used.
    [[nodiscard]] Answer Button6Click();
    void Button7Click();
    // Close, None while the button cannot be used.
    [[nodiscard]] Answer Button2Click();
    // The face's clipboard would not take the picture.
    void ClipboardRefused();
    // "Kurve anhören": PlaySound with Sound() rendered from the curves as last drawn, and
    // while that plays it stops; None but for PlaySound. On an empty plot the error box
    // says there is nothing to hear.
    [[nodiscard]] Answer Button8Click();
    // The face's sound came to its end by itself, or its sound output would not play.
    void SoundEnded();
    void SoundRefused();

    // A key the key table (ui/keys.h) names for the kind of the focused control, held
    // down when `repeated`: it does what the table says, a press as the button's click,
    // and answers as that click does. The radio button an arrow lands on takes the focus.
    // A key the table has not for that kind throws std::invalid_argument.
    Answer Key(std::string_view control, std::string_view key, bool repeated = false);
    // Whether the face keeps the key from its toolkit for Key(): a key of the table for
    // the control's kind, but for Escape only while the sound plays.
    bool TakesKey(std::string_view control, std::string_view key) const;
    // The wheel turned by `notches` over a bar, forward positive (keys::WheelSteps).
    void Wheel(std::string_view scrollBar, double notches);

    // What the face shows.
    const std::string& Text(std::string_view edit) const;
    // The caption shown now: the table's, or its PlayingCaption while the sound plays.
    std::string_view Caption(std::string_view control) const;
    bool Checked(std::string_view control) const;
    int Position(std::string_view scrollBar) const;
    bool IntroVisible() const { return introVisible_; }
    // Whether the user can reach and work the control now: while the intro page shows,
    // nothing under it, and nothing on it once it has gone.
    bool Usable(std::string_view control) const;
    // Whether the control is not to be seen at all: the intro page and what is on it,
    // once it has gone. What lies under the intro page is covered, not hidden.
    bool Hidden(std::string_view control) const;
    // The control that takes the focus after the last handler, or empty.
    std::string_view FocusTarget() const { return focusTarget_; }
    // The last handler's error box, its message with the full stop, or empty.
    const std::string& ErrorBoxText() const { return errorBox_; }
    std::string PlotDescription() const;
    PlotSurface& Surface() { return surface_; }
    const PlotSurface& Surface() const { return surface_; }
    // The last command's curves as drawn, for a face that shows the plot at another size.
    const DrawnCurves& Curves() const { return plot_.Curves; }
    const ZoomScales& Scales() const { return scales_; }
    // From PlaySound until the face's sound ends or a command stops it. Every command that
    // changes the picture or takes it off the screen stops it, and so does every error box;
    // the face stops its output whenever this says the sound does not play.
    bool SoundPlaying() const { return playing_; }
    // The samples of the last PlaySound (render/curve_sound.h).
    const std::vector<std::int16_t>& Sound() const { return sound_; }

    // Everything the window shows and will read, as a text that Restored() takes back:
    // for a face that must build its window anew (a WebAssembly instance a trap left in an
    // unknown state). The plot is kept as what its last drawing read, so that it is drawn
    // again as it was, whatever the fields say now. A record is of this version of the
    // program only; a malformed one throws std::invalid_argument.
    std::string Record() const;
    // The window the record was taken of, but silent: the sound that played is not played
    // again. Its surface has the whole picture still to show.
    static Window Restored(std::string_view record, char32_t separator, PixelOrder pixelOrder = PixelOrder::Rgb32);

private:
    // What the last drawing read, for drawing it again.
    struct DrawInputs {
        CommandFields Fields;
        ZoomScales Scales;
    };

    // Whether a command lets a playing sound go on. One that draws a new picture or takes
    // the picture off the screen stops it: the sound would no longer be what is seen.
    enum class Playback { Continues, Stops };

    template <typename Body>
    void Handle(std::string_view control, Playback playback, Body body);
    void ShowErrorBox(std::string_view message);
    void ZoomBarChange(std::string_view bar, int position);
    void ComputeAndDraw();
    void ChoosePlanet(const PlanetPreset& row);
    void WritePresetTexts(PresetTexts texts);

    char32_t separator_;
    CommandFields fields_;
    const PlanetPreset* planet_ = &DefaultPreset;
    int yPosition_;
    int xPosition_;
    ZoomScales scales_;
    PlotSurface surface_;
    PlotContents plot_;
    // None while the plot holds nothing drawn since start-up or "Löschen".
    std::optional<DrawInputs> drawnFrom_;
    bool introVisible_ = true;
    std::string_view focusTarget_;
    std::string errorBox_;
    bool playing_ = false;
    std::vector<std::int16_t> sound_;
    // The turn of the wheel too small for a step yet, and the bar it was over.
    double wheelNotches_ = 0;
    std::string_view wheelBar_;
};

}  // namespace lumidip
