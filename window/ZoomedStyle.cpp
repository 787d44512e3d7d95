// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ZoomedStyle.h"

#include <QIcon>
#include <QPixmap>

#include <cmath>

// Wraps another style and multiplies its icon sizes, margins and spacings by the zoom, leaving
// other metrics as the wrapped style gives them. Message box icons are also enlarged as pixmaps,
// to the size that pixelMetric has already zoomed.
ZoomedStyle::ZoomedStyle(QStyle *style, double zoom) : QProxyStyle(style), m_zoom(zoom) {}

int ZoomedStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_MessageBoxIconSize:
    case PM_SmallIconSize:
    case PM_LargeIconSize:
    case PM_ButtonIconSize:
    case PM_MenuBarHMargin:
    case PM_MenuBarVMargin:
    case PM_MenuBarItemSpacing:
    case PM_MenuBarPanelWidth:
    case PM_ButtonMargin:
    case PM_LayoutLeftMargin:
    case PM_LayoutTopMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        // Rounds to the nearest whole pixel: 9 at a zoom of 1.5 is 13.5 and gives 14.
        return int(std::lround(size * m_zoom));
    default:
        return size;
    }
}

// A theme's icons may come in small pixmaps only, which an icon never enlarges by itself.
QIcon ZoomedStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    const QIcon standard = QProxyStyle::standardIcon(icon, option, widget);
    switch (icon) {
    case SP_MessageBoxInformation:
    case SP_MessageBoxWarning:
    case SP_MessageBoxCritical:
    case SP_MessageBoxQuestion:
        break;
    default:
        return standard;
    }
    // The zoom is already in this size, so it must not be applied again below.
    const int size = pixelMetric(PM_MessageBoxIconSize, option, widget);
    const QPixmap pixmap = standard.pixmap(QSize(size, size));
    if (pixmap.deviceIndependentSize().width() >= size)
        return standard;
    // The factor compares logical widths but scales device pixels: for a size of 48, a 64-pixel
    // pixmap at device pixel ratio 2 is 32 wide, so it grows 1.5 times to 96.
    return QIcon(pixmap.scaled(pixmap.size() * (size / pixmap.deviceIndependentSize().width()), Qt::KeepAspectRatio,
                               Qt::SmoothTransformation));
}
