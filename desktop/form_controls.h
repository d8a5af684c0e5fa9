// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QColor>
#include <QFont>
#include <QLatin1String>
#include <QRect>
#include <QWidget>

namespace lumidip::form {

// Creates a control with its designer name at a fixed place in its parent: the layout
// does not follow the window's size.
template <typename Control>
Control* Place(QWidget* parent, const char* name, QRect geometry)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// "MS Sans Serif" 13 px bold. Where it is missing, Liberation Sans keeps the layout's
// text widths, which the wider DejaVu Sans would not.
QFont WindowFont();
QFont WithPixelSize(QFont font, int pixels);
QFont Regular(QFont font);

void SetTextColour(QWidget* control, QColor colour);
void SetBackground(QWidget* control, QColor colour);

}  // namespace lumidip::form
