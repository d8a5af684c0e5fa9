// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every German text of the window and of the page around it, UTF-8, so that a change of
// wording is one edit here. The model's own messages, which the model throws, are in
// model/error.h; the planets' captions are rows of the planet table (model/presets.h).
namespace lumidip::texts {

// The window's caption, which the page also shows as its title and heading.
inline constexpr std::string_view WindowCaption = "Lumidip";

// Captions, each after the control that shows it.
inline constexpr std::string_view PlanetsHeading = "Exoplaneten";                  // Label6
inline constexpr std::string_view YZoomLabel = "y-zoom";                           // Label8
inline constexpr std::string_view XZoomLabel = "x-Zoom";                           // Label7
inline constexpr std::string_view ClearCaption = "Löschen";                        // Button4
inline constexpr std::string_view InfoCaption = "Info";                            // Button5
inline constexpr std::string_view ClipboardCaption = "Clipboard";                  // Button6
inline constexpr std::string_view EndCaption = "Ende";                             // Button2
inline constexpr std::string_view ParametersHeading = "Parameter-Eingabe";         // Label9
inline constexpr std::string_view U1Label = "Limb-Coeff u1";                       // Label1
inline constexpr std::string_view U2Label = "Limb-Coeff u2";                       // Label2
inline constexpr std::string_view RatioLabel = "Ratio (Rp/Rs)";                    // Label3
inline constexpr std::string_view ImpactLabel = "Impact b";                        // Label4
inline constexpr std::string_view ComputeCaption = "Kurve berechnen und zeichnen"; // Button1
inline constexpr std::string_view LossHeading = "Helligkeitsverlust";              // Label5
inline constexpr std::string_view LimbDarkenedCaption = "mit Randverdunkelung";    // CheckBox1
inline constexpr std::string_view UniformCaption = "ohne Randverdunkelung";        // CheckBox2
inline constexpr std::string_view ListenCaption = "Kurve anhören";                 // Button8
inline constexpr std::string_view StopCaption = "Anhalten";                        // Button8 while it plays
inline constexpr std::string_view ToSimulationCaption = "zur Simulation";          // Button7
inline constexpr std::string_view CreditLine = "© 2026 Lumidip-Team";              // Label13, Label14

// What a screen reader calls the panels and the plot, which no caption or label names.
inline constexpr std::string_view PlotPanelName = "Zeichenfläche";       // Panel1
inline constexpr std::string_view PlotName = "Lichtkurve";               // Image1
inline constexpr std::string_view CommandsPanelName = "Zoom und Befehle"; // Panel3
inline constexpr std::string_view ComputePanelName = "Berechnung";       // Panel5
inline constexpr std::string_view CreditPanelName = "Urheber";           // Panel7
inline constexpr std::string_view IntroPageName = "Einführung";          // Panel8

// The plot's description, its sentences put together from these with Filled, e.g.
// "Gezeichnet bei y-Zoom 60 und x-Zoom 55: die Kurve mit Randverdunkelung (schwarz),
// Helligkeitsverlust 0,372 %. Strg+Umschalt+Eingabe spielt sie als Ton."
inline constexpr std::string_view PlotEmpty = "Die Fläche ist leer.";
// The two zoom bars' positions and the curves drawn.
inline constexpr std::string_view PlotDrawn = "Gezeichnet bei y-Zoom {} und x-Zoom {}: {}.";
// A curve by the caption of the check box that draws it, and its colour.
inline constexpr std::string_view LimbDarkenedCurve = "Kurve {} (schwarz)";
inline constexpr std::string_view UniformCurve = "Kurve {} (grau)";
// A curve drawn whole, the results' heading and its readout.
inline constexpr std::string_view WholeCurve = "die {}, {} {}";
inline constexpr std::string_view BothCurves = "{} und {}";
// The pixels of a curve an error cut off, where no whole curve was drawn before it.
inline constexpr std::string_view BrokenStart = "der Anfang der {}, bis ein Fehler sie abbrach";
inline constexpr std::string_view BrokenNote = "Die {} brach mit einem Fehler ab.";
// The sound's key (keys::SoundKey) as a German listener hears it named.
inline constexpr std::string_view SoundKeySpoken = "Strg+Umschalt+Eingabe";
inline constexpr std::string_view ListenHint = "{} spielt sie als Ton.";

// Messages the window raises in its error box, given without the box's full stop.
inline constexpr std::string_view ClipboardUnavailable = "Zwischenablage kann nicht geöffnet werden";
// "Kurve anhören" on an empty plot: a screen reader must hear why nothing sounds.
inline constexpr std::string_view NothingToHear = "Es ist keine Kurve gezeichnet, die man anhören könnte";
// The face's sound output would not play (no device, no sound server, a refusal).
inline constexpr std::string_view SoundUnavailable = "Die Tonausgabe kann nicht geöffnet werden";
// A face asked the window for something it does not have: the program's own fault, not
// the user's.
inline constexpr std::string_view FaceFault = "Interner Fehler des Programms";

// The page's own texts. Where the browser runs no WebAssembly, the intro page stays and
// this says why (in the error box).
inline constexpr std::string_view NoWebAssembly =
    "Die Simulation kann in diesem Browser nicht starten: WebAssembly ist nicht verfügbar";
// After "Ende", where the browser keeps the page's tab open, and its button.
inline constexpr std::string_view Ended = "Lumidip ist beendet. Sie können dieses Fenster jetzt schließen.";
inline constexpr std::string_view Restart = "Neu starten";
// What search engines, learning platforms and link previews show of the page.
inline constexpr std::string_view PageDescription =
    "Lumidip zeigt, wie ein Planet beim Transit vor seinem Stern dessen Licht abschwächt und wie "
    "die Randverdunkelung die Lichtkurve verändert.";

// The pattern with each "{}" replaced by the next part, in order, and nothing inside a
// part read again: Filled("{} und {}", {"a", "{}"}) → "a und {}". A pattern with more or
// fewer places than parts is the program's fault (std::logic_error).
std::string Filled(std::string_view pattern, std::initializer_list<std::string_view> parts);

}  // namespace lumidip::texts
