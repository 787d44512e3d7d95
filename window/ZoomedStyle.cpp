#include "ZoomedStyle.h"

#include <cmath>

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
        return int(std::lround(size * m_zoom));
    default:
        return size;
    }
}
