// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QFrame>

namespace lumidip {

// A panel of the window. Screen readers present it as a named group of controls,
// where a plain QFrame would be an unnamed border.
class Panel : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// A thin line that parts a panel; to a screen reader a separator, not an unnamed border.
class Rule : public QFrame {
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// Gives screen readers the roles of the window's own controls: the window is a frame, a
// Panel a group, a Rule a separator, the plot area a picture. Once per program; later
// calls do nothing.
void InstallAccessibleRoles();

}  // namespace lumidip
