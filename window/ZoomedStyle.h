// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProxyStyle>

// The application's style with the sizes it measures itself enlarged by the zoom: the icons of
// the warning box and the margins of the menu bar and of dialogs grow with their fonts.
class ZoomedStyle : public QProxyStyle
{
public:
    ZoomedStyle(QStyle *style, double zoom);

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    double m_zoom;
};
