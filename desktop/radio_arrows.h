// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QObject>
#include <QRadioButton>
#include <vector>

namespace lumidip {

// The arrow keys among the radio buttons of one Tab stop, in the stop's order: Up and
// Left to the one before, Down and Right to the one after, each choosing the button it
// lands on as a click does. Qt would move by the buttons' places on screen, so a wider
// caption box would change the way, and it would not stop at the ends.
class RadioArrows : public QObject {
    Q_OBJECT

public:
    // The buttons in the stop's order; the filter is theirs to keep.
    explicit RadioArrows(std::vector<QRadioButton*> buttons);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QRadioButton*> buttons_;
};

}  // namespace lumidip
