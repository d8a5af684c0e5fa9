// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lumidip {
namespace {

// Hands Qt's accessibility an interface with a fitting role for the window's own classes. Qt asks
// with an object's class name, then with its base classes' names; null leaves the object to Qt's
// other factories.
QAccessibleInterface* RoleOf(const QString& className, QObject* object)
{
    if (!object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    // The name is the meta-object's, namespace included: renaming the class or dropping its
    // Q_OBJECT would lose the role without a compile error.
    if (className == QLatin1String("lumidip::Panel")) {
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    }
    // A plain top-level QWidget would be a "filler"; the program's window is a frame.
    if (className == QLatin1String("lumidip::TForm1")) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    if (className == QLatin1String("lumidip::Rule")) {
        return new QAccessibleWidget(widget, QAccessible::Separator);
    }
    if (className == QLatin1String("lumidip::PlotImage")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    // A local static is initialised on the first call alone, so later calls skip installFactory.
    static const bool installed = [] {
        QAccessible::installFactory(&RoleOf);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace lumidip
