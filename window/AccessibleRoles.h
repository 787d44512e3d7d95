// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

// What Qt's widgets cannot say of themselves to assistive technology.

// The window's status: a status bar that a screen reader hears when its message changes, and
// that shows nothing on the screen, since the picture shows what a command did.
class SpokenStatus : public QWidget
{
    Q_OBJECT

public:
    explicit SpokenStatus(QWidget *parent);
    // Said once, even when it is the same as the last message.
    void say(const QString &message);
};

// A widget that is a picture, not a text, as a watermark: a screen reader passes it over.
void markDecorative(QWidget *widget);
// A label that the animation captions: passed over while it has no text.
void markCaptionedLater(QLabel *label);
