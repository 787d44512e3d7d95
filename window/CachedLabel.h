// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>

// A label that keeps its rendered text and only copies it when repainted: the animation's lines
// pass under labels at every frame, and shaping the text anew each time would cost more than
// the frame itself.
class CachedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QPixmap m_rendered;
    QString m_renderedText;
};
