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

// Reads the text of the intro SVG. Each <text> element is one piece; a smaller piece
// close to the line's baseline is a sub- or superscript and stays on the line, as does
// the piece that follows it, so "δ" "P" " = (R" … "2" reads "δP = (R…)²" (a raised
// digit becomes its superscript character). A <desc> of a group, the words for its line
// art, is a line of its own where it stands. The document's own <title> is the title.
IntroText ReadIntroText(const QByteArray& svg);

}  // namespace lumidip
