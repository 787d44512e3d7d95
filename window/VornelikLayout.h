// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Colour.h"
#include "base/Controls.h"

#include "base/FormEvents.h"

#include <QLine>
#include <QRect>

#include <optional>
#include <span>

// The fixed layout of the window, in twips from the top-left corner of the client area.
namespace VornelikLayout {

inline constexpr Colour backgroundColour = 0x00C0E0FF;
inline constexpr Colour buttonFaceColour = 0x0080C0FF;
inline constexpr QSize restoredClientTwips{3744, 2496};
// Where the controls end, right and down: the client area that shows the whole layout.
inline constexpr QSize layoutExtentTwips{11292, 8412};

struct Font
{
    const char *family;
    double points;
    bool bold = false;
    bool italic = false;
};

struct FieldSpec
{
    Field field;
    const char *name;
    QRect twips;
};

struct LabelSpec
{
    const char *name;
    QRect twips;
    const char *caption;
    Font font;
    Qt::Alignment alignment;
    std::optional<Colour> textColour; // the scheme's text colour when not given
    bool opaque;
    std::optional<Field> buddy;       // the field this label is the caption of
    std::optional<Label> phaseLabel;  // the phase labels that the animation captions
};

// The window's event table: what a click on a button or menu item runs.
using ClickHandler = void (*)(FormEvents &);

struct ButtonSpec
{
    const char *name;
    QRect twips;
    const char *caption;
    ClickHandler click;
};

struct LineSpec
{
    const char *name;
    QLine twips;
};

struct MenuItemSpec
{
    const char *name;
    const char *caption;
    ClickHandler click;
};

std::span<const FieldSpec> fields();
std::span<const LabelSpec> labels();
std::span<const ButtonSpec> buttons();
std::span<const LineSpec> lines();
std::span<const MenuItemSpec> menuItems();

inline constexpr Font fieldFont{"Comic Sans MS", 9.0, true};
inline constexpr Font buttonFont{"Comic Sans MS", 10.2, true};

} // namespace VornelikLayout
