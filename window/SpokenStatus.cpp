// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpokenStatus.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface *statusBarOf(const QString &className, QObject *object)
{
    if (className == QLatin1String("SpokenStatus") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    return nullptr;
}

} // namespace

SpokenStatus::SpokenStatus(QWidget *parent) : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(statusBarOf);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName(QStringLiteral("status"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A pixel in the corner, under everything, painting nothing: shown, so that it is read.
    setGeometry(0, 0, 1, 1);
    lower();
}

void SpokenStatus::say(const QString &message)
{
    if (message == accessibleName()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    setAccessibleName(message);
}
