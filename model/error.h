// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lumidip {

// The single error type of the program. It carries the German message exactly as the
// user is to read it; the window appends the full stop when it shows the box.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace message {
inline constexpr std::string_view ZeroDivide = "Gleitkommadivision durch Null";
inline constexpr std::string_view InvalidOperation = "Ungültige Gleitkommaoperation";
inline constexpr std::string_view Overflow = "Gleitkommaüberlauf";
inline constexpr std::string_view ClipboardUnavailable = "Zwischenablage kann nicht geöffnet werden";
// "Kurve anhören" on an empty plot: a screen reader must hear why nothing sounds.
inline constexpr std::string_view NothingToHear = "Es ist keine Kurve gezeichnet, die man anhören könnte";
// The face's sound output would not play (no device, no sound server, a refusal).
inline constexpr std::string_view SoundUnavailable = "Die Tonausgabe kann nicht geöffnet werden";
// A face asked the window for something it does not have: the program's own fault, not
// the user's.
inline constexpr std::string_view FaceFault = "Interner Fehler des Programms";
// Where the browser runs no WebAssembly, the intro page stays and this says why.
inline constexpr std::string_view NoWebAssembly =
    "Die Simulation kann in diesem Browser nicht starten: WebAssembly ist nicht verfügbar";
// After "Ende", where the browser keeps the page's tab open, and its button.
inline constexpr std::string_view Ended = "Lumidip ist beendet. Sie können dieses Fenster jetzt schließen.";
inline constexpr std::string_view Restart = "Neu starten";

// "'abc' ist kein gültiger Gleitkommawert" for the text "abc", quoted as typed.
std::string NotAFloat(std::string_view text);
}  // namespace message

[[noreturn]] void Fail(std::string_view message);

// The message as the error box shows it: a full stop is appended when the last
// character sorts after "." ("Gleitkommaüberlauf" → "Gleitkommaüberlauf."), not when it
// is "." or sorts before it ("Fertig." and "Fertig!" stay). The text is UTF-8.
std::string WithFullStop(std::string_view message);

}  // namespace lumidip
