// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QByteArray>
#include <QString>

namespace lumidip {

// What the intro picture says, for a screen reader: its title, and all its words in
// reading order, one shown line per line.
struct IntroText {
    QString Title;
    QString Body;
};

// From the words' JSON the build writes (ui/intro_words.h): every line of the heading,
// the paragraphs and the formulas, and for a diagram its description and then its labels'
// lines. A raised digit becomes its superscript character, so "(R" "P" " / R" "*" ")" "2"
// reads "(RP / R*)²"; a subscript is read as it stands.
IntroText ReadIntroText(const QByteArray& wordsJson);

}  // namespace lumidip
