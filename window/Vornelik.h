// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Colour.h"
#include "base/Controls.h"
#include "base/FieldTexts.h"
#include "base/Twips.h"
#include "base/ViewSwitches.h"
#include "app/DescriptionPace.h"
#include "app/ViewCaptions.h"
#include "app/ViewsInMotion.h"
#include "frame/ViewLayer.h"
#include "layout/VornelikLayout.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>
#include <QPalette>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class DrawingSurface;
class FormEvents;
class SpokenStatus;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;

// The one window: fields, captions, buttons, menu bar and fixed lines at their places in twips
// over the drawing surface. Its buttons and menu items only call their handlers.
class Vornelik : public QMainWindow
{
    Q_OBJECT

public:
    // At a zoom every place, size and font of the layout is that many times larger.
    explicit Vornelik(FormEvents &handlers, double zoom = 1.0);

    DrawingSurface *surface() const { return m_surface; }
    QLineEdit *field(Field field) const { return m_fields[std::size_t(field)]; }
    QLabel *label(Label label) const { return m_phaseLabels[std::size_t(label)]; }
    // The fields' texts as they stand, kept as each changes.
    const FieldTexts &fieldTexts() const { return m_texts; }

    // The views that are on: their captions, those of the wave and the cross-section on their
    // boxes, and their sentences in the diagram's description, told of the frame at `angle` and
    // the rotor as it has run.
    void showViews(const ViewsInMotion &motion, const Views::ViewBoxes &boxes)
    {
        showViews(motion, boxes, motion.angle());
    }
    // The views with no frame drawn, the rotor at rest, as at `angle`.
    void showViews(ViewSwitches views, const Views::ViewBoxes &boxes, double angle)
    {
        showViews(ViewsInMotion(views), boxes, angle);
    }
    // What the views' function keys do, and the context menu's pole pairs.
    void onViewKey(std::function<void(VornelikLayout::ViewOf)> toggle) { m_toggleView = std::move(toggle); }
    void onPolePairs(std::function<void(int)> choose) { m_choosePolePairs = std::move(choose); }
    void onWinding(std::function<void(WindingLayout)> choose) { m_chooseWinding = std::move(choose); }
    void onHarmonic(std::function<void(int)> choose) { m_chooseHarmonic = std::move(choose); }
    void onFrameSpeed(std::function<void(FrameSpeed)> choose) { m_chooseFrameSpeed = std::move(choose); }
    // The animation is paused, or goes on: the pause's item is ticked, the description says so.
    void showPaused(bool paused);
    // The picture as it shows in a rectangle of the client area, in device pixels: the drawing,
    // its views and every caption over them, without the fields and the buttons.
    QImage picture(const QRect &logical) const;
    // What the context menu's "Spremi sliku…" does.
    void onSavePicture(std::function<void()> save) { m_savePicture = std::move(save); }
    // The projector profile was switched: the window's colours follow, and the drawing is cleared.
    void applyProjector();
    // What the projector's item does, and its tick.
    void onProjector(std::function<void()> toggle) { m_toggleProjector = std::move(toggle); }
    void showProjector(bool on);
    // What a command did, for a screen reader to say once.
    void announce(const QString &status);
    // What "Spremi animaciju…" does.
    void onSaveAnimation(std::function<void()> save) { m_saveAnimation = std::move(save); }
    double zoom() const { return m_zoom; }
    Twips zoomedTwips() const;

    // The size the window takes when it is not maximised.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyReadableColours();
    void createViewLabels();
    void createAnimationItems(FormEvents &handlers);
    void askForAngle(FormEvents &handlers);
    void createFields();
    void createLabels();
    void createButtons(FormEvents &handlers);
    void createMenu(FormEvents &handlers);
    void applyTabOrder();
    void describeDiagram();
    void describeDiagram(double angle);
    void openContextMenu();

    double m_zoom;
    SpokenStatus *m_status;
    QMenu *m_contextMenu = nullptr; // opened from the keyboard
    DrawingSurface *m_surface;
    std::array<QLineEdit *, fieldCount> m_fields{};
    std::array<QLabel *, labelCount> m_phaseLabels{};
    FieldTexts m_captions; // of the fields, as their labels show them
    FieldTexts m_texts;
    std::vector<QLabel *> m_viewLabels; // in the order of the layout's table
    std::vector<QAction *> m_viewItems; // of the drawing's context menu, in the order of the views' switches
    std::vector<QAction *> m_polePairItems; // 1 to 4
    std::vector<QAction *> m_pushItems; // in the order of the rotor's pushes
    Rotor::State m_rotor; // as the description tells it
    ViewCaptions m_viewCaptions;
    QTimer m_nameLater; // for a caption's name, held back
    void showCaptions(const std::vector<ViewCaptions::Changes> &changes);
    void showViews(const ViewsInMotion &motion, const Views::ViewBoxes &boxes, double angle);
    QAction *m_pauseItem = nullptr;
    bool m_paused = false;
    // The labels of a view with a box of its own stand in rows, each row round the labels at one
    // height of the box.
    struct BoxRow
    {
        QWidget *widget;
        VornelikLayout::ViewOf view;
        bool withWinding; // shown only with a winding in slots
        Rect twips; // round its labels, on the view's box
        std::vector<std::pair<QLabel *, Rect>> labels; // and where each stands on the row, in twips
    };
    std::vector<BoxRow> m_boxRows;
    Views::ViewBoxes m_rowsOn; // the boxes the rows were last placed on
    void placeBoxRows(const Views::ViewBoxes &boxes);
    ViewSwitches m_views;
    double m_describedAngle = 0;
    DescriptionPace m_pace;
    QTimer m_describeLater; // for the last frame's words, held back
    std::function<void(VornelikLayout::ViewOf)> m_toggleView;
    std::function<void(int)> m_choosePolePairs;
    std::function<void(WindingLayout)> m_chooseWinding;
    std::function<void(int)> m_chooseHarmonic;
    std::function<void(FrameSpeed)> m_chooseFrameSpeed;
    QMenu *createWindingMenu();
    QMenu *createFrameSpeedMenu();
    std::function<void()> m_savePicture;
    std::function<void()> m_saveAnimation;
    std::function<void()> m_toggleProjector;
    QAction *m_projectorItem = nullptr;

    // A widget whose text takes a colour of the scheme, on the fixed backgrounds it stands on.
    struct SchemeText
    {
        QWidget *widget;
        QPalette::ColorRole role;
        std::vector<Colour> backgrounds;
    };
    std::vector<SchemeText> m_schemeTexts;
};
