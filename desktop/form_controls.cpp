// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/form_controls.h"

#include <QPalette>
#include <QStringList>

namespace lumidip::form {

// Makes fonts and recolours widgets. The font helpers change their own copy and return it, so they
// chain: Regular(WithPixelSize(WindowFont(), 11)) gives 11 pixels, not bold. The colour helpers
// replace one palette role and keep the others.
QFont WindowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

QFont WithPixelSize(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

QFont Regular(QFont font)
{
    font.setBold(false);
    return font;
}

void SetTextColour(QWidget* control, QColor colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

void SetBackground(QWidget* control, QColor colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    // Without this Qt does not fill a plain child widget, and the parent's background would show
    // through.
    control->setAutoFillBackground(true);
}

}  // namespace lumidip::form
