// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// The window's status for assistive technology: a status bar that a screen reader hears when
// its message changes, and that shows nothing on the screen, since the picture shows what a
// command did.
class SpokenStatus : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenStatus(QWidget *parent);
    // Said once, even when it is the same as the last message.
    void say(const QString &message);
};
