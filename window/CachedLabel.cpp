// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CachedLabel.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

// Paints a label from a pixmap of its text, rendered anew when the text, size or pixel ratio no
// longer matches; a font, palette or style change empties the pixmap, which forces the same at the
// next paint.
void CachedLabel::paintEvent(QPaintEvent *event)
{
    const double ratio = devicePixelRatioF();
    if (m_rendered.isNull() || m_renderedText != text() || m_rendered.size() != size() * ratio
        || m_rendered.devicePixelRatio() != ratio) {
        m_rendered = QPixmap(size() * ratio);
        // With the ratio set, the painter takes logical coordinates, so contentsRect() needs no
        // scaling.
        m_rendered.setDevicePixelRatio(ratio);
        m_rendered.fill(Qt::transparent);
        QPainter text(&m_rendered);
        text.setFont(font());
        const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
        // The painter hides the label's text(), hence this->.
        style()->drawItemText(&text, contentsRect(), flags, palette(), isEnabled(), this->text(), foregroundRole());
        m_renderedText = this->text();
    }
    // Only the parts asked for: a line passing under a large zoomed label repaints little of it.
    QPainter painter(this);
    // The source is in the pixmap's own pixels: at ratio 1.5 a part at (10, 4) is read from (15,
    // 6).
    for (const QRect &part : event->region())
        painter.drawPixmap(part, m_rendered, QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
}

void CachedLabel::changeEvent(QEvent *event)
{
    // None of these alters the text or need alter the size, so paintEvent's comparison would miss
    // them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        m_rendered = QPixmap();
    QLabel::changeEvent(event);
}
