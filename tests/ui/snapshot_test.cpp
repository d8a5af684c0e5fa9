// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "ui/snapshot.h"

#include <gtest/gtest.h>

#include <string>

#include "ui/layout.h"
#include "ui/window.h"

namespace lumidip {
namespace {

// Every control in the table's order, each with what its kind shows, as the window holds it.
TEST(Snapshot, EveryControlWithWhatItsKindShows)
{
    // Button7Click is left out on purpose: the intro page is still up, so the covered controls are
    // expected to be unusable but not hidden.
    Window window(U',');
    window.FormCreate();
    const Snapshot snapshot = SnapshotOf(window);
    // The loop reads both lists with one index, so a difference in length has to end the test
    // here.
    ASSERT_EQ(snapshot.Controls.size(), layout::Controls().size());
    for (std::size_t i = 0; i < snapshot.Controls.size(); ++i) {
        const layout::Control& control = layout::Controls()[i];
        const ControlShown& shown = snapshot.Controls[i];
        EXPECT_EQ(shown.Name, control.Name);
        const bool field = control.Kind == layout::ControlKind::Edit || control.Kind == layout::ControlKind::ResultEdit;
        const bool choice = control.Kind == layout::ControlKind::CheckBox || control.Kind == layout::ControlKind::RadioButton;
        // Comparing has_value() with the kind checks both directions: a field must carry a text,
        // and a control of another kind must not.
        EXPECT_EQ(shown.Text.has_value(), field) << control.Name;
        EXPECT_EQ(shown.Checked.has_value(), choice) << control.Name;
        EXPECT_EQ(shown.Position.has_value(), control.Kind == layout::ControlKind::ScrollBar) << control.Name;
        EXPECT_EQ(shown.Caption.has_value(), control.Kind == layout::ControlKind::Button) << control.Name;
        if (shown.Caption) {
            // The table's caption holds for the buttons because no sound is playing; the sound
            // button shows another one while it plays.
            EXPECT_EQ(*shown.Caption, control.Caption) << control.Name;
        }
        if (field) {
            EXPECT_EQ(*shown.Text, window.Text(control.Name));
        }
        EXPECT_EQ(shown.Usable, window.Usable(control.Name)) << control.Name;
        EXPECT_FALSE(shown.Hidden) << control.Name << ": nothing is hidden while the intro page shows";
    }
    EXPECT_EQ(snapshot.Focus, window.FocusTarget());
}

// Once the intro page has gone it is hidden with what it holds; what lay under it is
// usable, and hidden never.
TEST(Snapshot, TheIntroPageGoneIsHidden)
{
    Window window(U',');
    window.FormCreate();
    window.Button7Click();
    const Snapshot snapshot = SnapshotOf(window);
    const layout::Control& intro = layout::ControlFor(layout::Purpose::IntroPage);
    for (const ControlShown& shown : snapshot.Controls) {
        // A control counts as part of the intro page if it is the page itself or names it as its
        // direct parent.
        const bool onTheIntroPage = shown.Name == intro.Name || layout::ControlNamed(shown.Name).Parent == intro.Name;
        EXPECT_EQ(shown.Hidden, onTheIntroPage) << shown.Name;
        EXPECT_EQ(shown.Usable, !onTheIntroPage) << shown.Name;
    }
    // The text holds quotation marks and angle brackets and is no number, so the compute that
    // follows repeats it in the error box. Both places in the JSON must then escape the quotes
    // with a backslash and leave the brackets as they are.
    window.Type("Edit5", "\"<x>\"");
    window.Button1Click();
    const std::string json = SnapshotJson(SnapshotOf(window));
    EXPECT_NE(json.find(R"("Edit5":"\"<x>\"")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("hidden":{"Form1":false,)"), std::string::npos) << json;
    EXPECT_NE(json.find("\"" + std::string(intro.Name) + "\":true"), std::string::npos) << json;
    // The leading comma pins errorBox as a later member of the object, and the search text ends at
    // "ist", which leaves the rest of the message unchecked here.
    EXPECT_NE(json.find(R"(,"errorBox":"'\"<x>\"' ist)"), std::string::npos) << json;
}

}  // namespace
}  // namespace lumidip
