// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Vornelik.h"

#include "base/Projector.h"

#include "CachedLabel.h"
#include "AccessibleRoles.h"
#include "DrawingSurface.h"
#include "analysis/LocusWords.h"
#include "views/Description.h"
#include "analysis/Winding.h"
#include "base/Contrast.h"
#include "base/FieldTexts.h"
#include "base/FormEvents.h"
#include "numbers/NumberRules.h"
#include "QtColour.h"
#include "QtGeometry.h"
#include "layout/VornelikLayout.h"
#include "text/Catalogue.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

using namespace VornelikLayout;

namespace {

QString translated(std::string_view croatian)
{
    return QString::fromStdString(Catalogue::tr(croatian));
}

Qt::Alignment toQtAlignment(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centred:
        return Qt::AlignCenter;
    case Alignment::TopLeft:
        return Qt::AlignLeft | Qt::AlignTop;
    case Alignment::TopCentred:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Alignment::RightCentred:
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

QFont fontOf(const VornelikLayout::Font &wanted, double zoom)
{
    QFont font(QString::fromLatin1(wanted.family));
    font.setPointSizeF(wanted.points * zoom);
    font.setBold(wanted.bold);
    font.setItalic(wanted.italic);
    return font;
}

} // namespace

Vornelik::Vornelik(FormEvents &handlers, double zoom)
    : m_zoom(zoom), m_surface(new DrawingSurface(toQColor(backgroundColour), zoom))
{
    setObjectName(QString::fromUtf8(VornelikLayout::windowTitle));
    setWindowTitle(QString::fromUtf8(VornelikLayout::windowTitle));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(backgroundColour));
    setPalette(colours);
    setCentralWidget(m_surface);
    m_status = new SpokenStatus(this);

    createFields();
    createLabels();
    createButtons(handlers);
    createMenu(handlers);
    createViewLabels();
    createAnimationItems(handlers);
    // The context menu from the keyboard too, wherever the focus is: Shift+F10, as the desktops
    // open one, for the laptops that have no Menu key.
    auto *openMenu = new QAction(this);
    openMenu->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    openMenu->setShortcutContext(Qt::WindowShortcut);
    addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, &Vornelik::openContextMenu);
    applyTabOrder();
    // The drawing's foreground and the fixed lines, and the menu bar's items.
    m_schemeTexts.push_back({m_surface, QPalette::WindowText, {backgroundColour}});
    m_schemeTexts.push_back({menuBar(), QPalette::ButtonText, {backgroundColour}});
    m_schemeTexts.push_back({menuBar(), QPalette::WindowText, {backgroundColour}});
    applyProjector();
    qApp->installEventFilter(this);

    QList<QLine> fixedLines;
    for (const LineSpec &line : lines())
        fixedLines.append(toQLine(line.twips));
    m_surface->setFixedLines(fixedLines);

    m_describeLater.setSingleShot(true);
    connect(&m_describeLater, &QTimer::timeout, this, [this] { describeDiagram(); });
    m_nameLater.setSingleShot(true);
    connect(&m_nameLater, &QTimer::timeout, this,
            [this] { showCaptions(m_viewCaptions.nameWhenDue(ViewCaptions::Clock::now())); });
    // The drawing speaks to a screen reader of the locus the fields give, told anew at every edit.
    m_surface->setAccessibleName(translated(diagramName));
    for (QLineEdit *field : m_fields)
        connect(field, &QLineEdit::textChanged, this, [this] { describeDiagram(); });
    describeDiagram();
    // The size it is restored to from maximised.
    resize(sizeHint());
}

// The window paints fixed light backgrounds, so a colour scheme's text colour is used only where
// it can be read on them: a dark scheme's near-white text gives way to black. Each widget is
// asked for its own scheme colour, since a platform theme may give a kind of widget colours of its
// own. The warning box is no child that inherits these and keeps the scheme's colours.
void Vornelik::applyReadableColours()
{
    for (const SchemeText &text : m_schemeTexts) {
        const QPalette scheme = QApplication::palette(text.widget);
        QPalette colours = text.widget->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            Colour readable = fromQColor(scheme.color(group, text.role));
            for (Colour background : text.backgrounds)
                readable = readableOn(readable, background);
            colours.setColor(group, text.role, toQColor(readable));
        }
        text.widget->setPalette(colours);
    }
}

// A scheme changed while the window is open is followed; Qt tells the application of it.
bool Vornelik::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        applyReadableColours();
    return QMainWindow::eventFilter(watched, event);
}

Twips Vornelik::zoomedTwips() const
{
    return Twips(logicalDpiX(), 1.0, m_zoom);
}

QSize Vornelik::sizeHint() const
{
    const Twips twips = zoomedTwips();
    return QSize(twips.toLogical(restoredClientTwips.width),
                 twips.toLogical(restoredClientTwips.height) + menuBar()->sizeHint().height());
}

void Vornelik::announce(const QString &status)
{
    if (!status.isEmpty())
        m_status->say(status);
}

void Vornelik::describeDiagram()
{
    describeDiagram(m_describedAngle);
}

void Vornelik::describeDiagram(double angle)
{
    m_describedAngle = angle;
    m_pace.told(DescriptionPace::Clock::now());
    m_describeLater.stop();
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        m_texts[i] = m_fields[i]->text().toStdString();
    const QString description = QString::fromStdString(
        ::describeDiagram(m_texts, m_captions, NumberSeparators::ofUser(), m_views, angle, m_paused, m_rotor));
    if (description == m_surface->accessibleDescription())
        return;
    // Qt tells screen readers of it, once.
    m_surface->setAccessibleDescription(description);
}

void Vornelik::createFields()
{
    const Twips twips = zoomedTwips();
    for (const FieldSpec &entry : fields()) {
        auto *edit = new QLineEdit(QString::fromStdString(fieldStartTexts()[std::size_t(entry.field)]), m_surface);
        edit->setObjectName(QString::fromLatin1(entry.name));
        edit->setGeometry(toQRect(twips.toLogical(entry.twips)));
        edit->setAlignment(toQtAlignment(fieldAlignment));
        edit->setFont(fontOf(fieldFont, m_zoom));
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, toQColor(backgroundColour));
        edit->setPalette(colours);
        m_schemeTexts.push_back({edit, QPalette::Text, {backgroundColour}});
        m_fields[std::size_t(entry.field)] = edit;
    }
}

void Vornelik::createLabels()
{
    const Twips twips = zoomedTwips();
    for (const LabelSpec &entry : labels()) {
        auto *label = new CachedLabel(translated(entry.caption), m_surface);
        if (entry.reading == LabelSpec::Reading::Decoration)
            markDecorative(label);
        if (entry.phaseLabel)
            markCaptionedLater(label);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(toQRect(twips.toLogical(entry.twips)));
        label->setFont(fontOf(entry.font, m_zoom));
        label->setAlignment(toQtAlignment(entry.alignment));
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, toQColor(backgroundColour));
        if (entry.textColour)
            colours.setColor(QPalette::WindowText, toQColor(*entry.textColour));
        else
            m_schemeTexts.push_back({label, QPalette::WindowText, {backgroundColour}});
        label->setPalette(colours);
        label->setAutoFillBackground(entry.opaque);
        if (entry.buddy) {
            label->setBuddy(field(*entry.buddy));
            m_captions[std::size_t(*entry.buddy)] = Catalogue::tr(entry.caption);
        }
        if (entry.phaseLabel)
            m_phaseLabels[std::size_t(*entry.phaseLabel)] = label;
    }
}

// Hidden until their view is turned on; the fields never take the keys. The labels of the wave
// and the cross-section stand in rows, each row on a transparent widget of its own that the box
// carries: Qt weighs every widget over the drawing against each frame's repaint, and a row is one
// widget.
void Vornelik::createViewLabels()
{
    const Twips twips = zoomedTwips();
    // The rows first, round the labels of the same view at the same height on the box.
    const auto rowOf = [this](const ViewLabelSpec &entry) {
        return std::find_if(m_boxRows.begin(), m_boxRows.end(), [&](const BoxRow &row) {
            return row.view == entry.view && row.twips.top == entry.twips.top
                && row.twips.height == entry.twips.height;
        });
    };
    for (const ViewLabelSpec &entry : viewLabels()) {
        if (Views::isOverDiagram(entry.view))
            continue;
        if (const auto row = rowOf(entry); row != m_boxRows.end()) {
            row->twips = row->twips.united(entry.twips);
            continue;
        }
        auto *widget = new QWidget(m_surface);
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget->hide();
        m_boxRows.push_back({widget, entry.view, entry.withWinding, entry.twips, {}});
    }
    for (const ViewLabelSpec &entry : viewLabels()) {
        QWidget *parent = m_surface;
        Rect place = entry.twips;
        if (!Views::isOverDiagram(entry.view)) {
            const auto row = rowOf(entry);
            parent = row->widget;
            place = {place.left - row->twips.left, place.top - row->twips.top, place.width, place.height};
        }
        auto *label = new CachedLabel(QString::fromStdString(Views::labelText(entry, m_views)), parent);
        if (!Views::isOverDiagram(entry.view))
            rowOf(entry)->labels.emplace_back(label, place);
        label->setObjectName(QString::fromLatin1(entry.name));
        label->setGeometry(toQRect(twips.toLogical(place)));
        label->setFont(fontOf(viewLabelFont, m_zoom));
        label->setAlignment(toQtAlignment(entry.alignment));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, toQColor(entry.textColour));
        label->setPalette(colours);
        label->setHidden(parent == m_surface);
        m_viewLabels.push_back(label);
    }
    // The drawing's context menu holds the views, each with its key, which works from anywhere in
    // the window, and the cross-section's pole pairs after it; the window looks as it did.
    m_surface->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *polePairs = new QMenu(translated(polePairsCaption), m_surface);
    auto *choices = new QActionGroup(polePairs);
    for (int p = fewestPolePairs; p <= mostPolePairs; ++p) {
        QAction *item = polePairs->addAction(QString::fromStdString(Views::polePairsChoice(p)));
        item->setCheckable(true);
        item->setChecked(p == m_views.polePairs);
        choices->addAction(item);
        connect(item, &QAction::triggered, this, [this, p] {
            if (m_choosePolePairs)
                m_choosePolePairs(p);
        });
        m_polePairItems.push_back(item);
    }
    // Opened, from the keyboard too, at the number chosen now.
    connect(polePairs, &QMenu::aboutToShow, this, [this, polePairs] {
        polePairs->setActiveAction(m_polePairItems[std::size_t(m_views.polePairs - fewestPolePairs)]);
    });
    for (const ViewSwitchSpec &entry : viewSwitches()) {
        auto *item = new QAction(translated(entry.caption), m_surface);
        item->setCheckable(true);
        item->setShortcut(QKeySequence(Qt::Key_F1 + entry.functionKey - 1));
        item->setShortcutContext(Qt::WindowShortcut);
        m_surface->addAction(item);
        connect(item, &QAction::triggered, this, [this, view = entry.view] {
            if (m_toggleView)
                m_toggleView(view);
        });
        m_viewItems.push_back(item);
        if (choosesPolePairs(entry.view)) {
            m_surface->addAction(polePairs->menuAction());
            m_surface->addAction(createWindingMenu()->menuAction());
        }
        if (choosesFrameSpeed(entry.view))
            m_surface->addAction(createFrameSpeedMenu()->menuAction());
    }
}

// How the reference frames' d-q frame turns, made again each time it opens, the rotor's speed
// offered only while the rotor runs; opened at the choice made now.
QMenu *Vornelik::createFrameSpeedMenu()
{
    auto *menu = new QMenu(translated(frameSpeedCaption), m_surface);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        auto *speeds = new QActionGroup(menu);
        for (const FrameSpeedSpec &row : frameSpeeds()) {
            QAction *item = menu->addAction(translated(row.caption));
            item->setCheckable(true);
            item->setChecked(row.speed == m_views.frameSpeed);
            item->setEnabled(offersFrameSpeed(m_views, row.speed));
            speeds->addAction(item);
            connect(item, &QAction::triggered, this, [this, speed = row.speed] {
                if (m_chooseFrameSpeed)
                    m_chooseFrameSpeed(speed);
            });
            if (row.speed == m_views.frameSpeed)
                menu->setActiveAction(item);
        }
    });
    return menu;
}

// The stator's winding: the ideal one or q slots per pole and phase, then the coils' pitch for
// the q chosen, made again each time it opens; opened at the choice made now.
QMenu *Vornelik::createWindingMenu()
{
    auto *menu = new QMenu(translated(windingCaption), m_surface);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const WindingLayout chosen = m_views.winding;
        auto *slotCounts = new QActionGroup(menu);
        QAction *active = nullptr;
        for (int q = 0; q <= WindingLayout::mostSlots; ++q) {
            QAction *item = menu->addAction(QString::fromStdString(Views::windingSlotsChoice(q)));
            item->setCheckable(true);
            item->setChecked(q == chosen.q);
            slotCounts->addAction(item);
            connect(item, &QAction::triggered, this, [this, q] {
                if (m_chooseWinding)
                    m_chooseWinding({q, 3 * q});
            });
            if (q == chosen.q)
                active = item;
        }
        menu->addSection(translated(coilPitchCaption));
        auto *pitches = new QActionGroup(menu);
        for (int pitch = 1; pitch <= chosen.fullPitch(); ++pitch) {
            QAction *item = menu->addAction(QString::fromStdString(Views::coilPitchChoice(pitch, chosen.fullPitch())));
            item->setCheckable(true);
            item->setChecked(pitch == chosen.pitch);
            pitches->addAction(item);
            connect(item, &QAction::triggered, this, [this, chosen, pitch] {
                if (m_chooseWinding)
                    m_chooseWinding({chosen.q, pitch});
            });
        }
        // One harmonic of the sum alone, or the whole wave.
        menu->addSection(translated(harmonicAloneCaption));
        auto *harmonics = new QActionGroup(menu);
        for (int nu = 0; nu <= Winding::highestHarmonic; nu += nu == 0 ? 1 : 2) {
            QAction *item = menu->addAction(QString::fromStdString(Views::harmonicAloneChoice(nu)));
            item->setCheckable(true);
            item->setChecked(nu == m_views.harmonicAlone);
            item->setEnabled(chosen.isSet());
            harmonics->addAction(item);
            connect(item, &QAction::triggered, this, [this, nu] {
                if (m_chooseHarmonic)
                    m_chooseHarmonic(nu);
            });
        }
        menu->setActiveAction(active);
    });
    return menu;
}

// After the views, the rotor's pushes, named as a screen reader says them, then the pause and the
// step, each with its key.
void Vornelik::createAnimationItems(FormEvents &handlers)
{
    for (const RotorPushSpec &entry : rotorPushes()) {
        auto *item = new QAction(translated(entry.spokenName), m_surface);
        item->setObjectName(QString::fromLatin1(entry.name));
        item->setShortcut(QKeySequence(Qt::Key_F1 + entry.functionKey - 1));
        item->setShortcutContext(Qt::WindowShortcut);
        item->setEnabled(pushesApply(m_views));
        m_surface->addAction(item);
        connect(item, &QAction::triggered, this, [&handlers, sense = entry.sense] { handlers.PushRotor_Click(sense); });
        m_pushItems.push_back(item);
    }
    auto *separator = new QAction(m_surface);
    separator->setSeparator(true);
    m_surface->addAction(separator);
    for (const AnimationCommandSpec &entry : animationCommands()) {
        auto *item = new QAction(translated(entry.caption), m_surface);
        item->setObjectName(QString::fromLatin1(entry.name));
        item->setCheckable(entry.showsPause);
        const int key = Qt::Key_F1 + entry.functionKey - 1;
        item->setShortcut(QKeySequence(entry.shifted ? QKeyCombination(Qt::ShiftModifier, Qt::Key(key)) : QKeyCombination(Qt::Key(key))));
        item->setShortcutContext(Qt::WindowShortcut);
        m_surface->addAction(item);
        // A checkable item ticks itself when triggered: the animation's own state sets it.
        connect(item, &QAction::triggered, this, [this, &handlers, click = entry.click, item, entry] {
            if (entry.showsPause)
                item->setChecked(m_paused);
            click(handlers);
        });
        if (entry.showsPause)
            m_pauseItem = item;
    }
    auto *goTo = new QAction(translated(goToAngleCaption), m_surface);
    goTo->setObjectName(QStringLiteral("Idi_na_kut"));
    m_surface->addAction(goTo);
    connect(goTo, &QAction::triggered, this, [this, &handlers] { askForAngle(handlers); });
    // The picture and the pass saved, each by what the window was told to do for it.
    const auto addSaving = [this](const char *caption, const char *name, const std::function<void()> &save) {
        auto *item = new QAction(translated(caption), m_surface);
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, [&save] {
            if (save)
                save();
        });
        m_surface->addAction(item);
    };
    addSaving(savePictureCaption, "Spremi_sliku", m_savePicture);
    addSaving(saveAnimationCaption, "Spremi_animaciju", m_saveAnimation);
    auto *projector = new QAction(translated(projectorCaption), m_surface);
    projector->setObjectName(QStringLiteral("Projektor"));
    projector->setCheckable(true);
    projector->setChecked(Projector::isOn());
    projector->setShortcut(QKeySequence(Qt::Key_F1 + projectorKey - 1));
    projector->setShortcutContext(Qt::WindowShortcut);
    connect(projector, &QAction::triggered, this, [this] {
        m_projectorItem->setChecked(Projector::isOn());
        if (m_toggleProjector)
            m_toggleProjector();
    });
    m_surface->addAction(projector);
    m_projectorItem = projector;
}

// Under the widget with the focus, its first item highlighted, so that the arrows and Enter go
// on from there.
void Vornelik::openContextMenu()
{
    if (!m_contextMenu) {
        m_contextMenu = new QMenu(this);
        m_contextMenu->addActions(m_surface->actions());
    }
    const QWidget *focus = focusWidget();
    const QPoint at = focus ? focus->mapToGlobal(QPoint(0, focus->height())) : m_surface->mapToGlobal(QPoint());
    m_contextMenu->popup(at);
    for (QAction *item : m_contextMenu->actions()) {
        if (item->isEnabled() && !item->isSeparator()) {
            m_contextMenu->setActiveAction(item);
            break;
        }
    }
}

void Vornelik::showProjector(bool on)
{
    if (m_projectorItem)
        m_projectorItem->setChecked(on);
}

// Everything the layout colours, as the projector profile shows it: the window's background and
// the fields', the captions with colours of their own; the drawing follows.
void Vornelik::applyProjector()
{
    const QColor background = toQColor(Projector::shown(backgroundColour));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    setPalette(colours);
    for (QLineEdit *field : m_fields) {
        QPalette fieldColours = field->palette();
        fieldColours.setColor(QPalette::Base, background);
        field->setPalette(fieldColours);
    }
    for (const LabelSpec &entry : labels()) {
        auto *label = m_surface->findChild<QLabel *>(QString::fromLatin1(entry.name));
        QPalette labelColours = label->palette();
        labelColours.setColor(QPalette::Window, background);
        if (entry.textColour)
            labelColours.setColor(QPalette::WindowText, toQColor(Projector::shown(*entry.textColour)));
        label->setPalette(labelColours);
    }
    for (std::size_t i = 0; i < m_viewLabels.size(); ++i) {
        QPalette labelColours = m_viewLabels[i]->palette();
        labelColours.setColor(QPalette::WindowText, toQColor(Projector::shown(viewLabels()[i].textColour)));
        m_viewLabels[i]->setPalette(labelColours);
    }
    m_surface->followProjector(background);
    applyReadableColours();
}

QImage Vornelik::picture(const QRect &logical) const
{
    const double ratio = m_surface->devicePixelRatioF();
    QImage image((QSizeF(logical.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(toQColor(Projector::shown(backgroundColour)));
    QPainter painter(&image);
    m_surface->render(&painter, QPoint(), QRegion(logical), QWidget::DrawWindowBackground);
    // The captions over it, each where it stands; the fields and the buttons are left out.
    for (QLabel *label : m_surface->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(m_surface))
            continue;
        const QRect place(label->mapTo(m_surface, QPoint()), label->size());
        if (place.intersects(logical))
            label->render(&painter, place.topLeft() - logical.topLeft(), QRegion(), QWidget::DrawChildren);
    }
    return image;
}

void Vornelik::showPaused(bool paused)
{
    m_paused = paused;
    if (m_pauseItem)
        m_pauseItem->setChecked(paused);
    describeDiagram();
}

void Vornelik::showViews(const ViewsInMotion &motion, const Views::ViewBoxes &boxes, double angle)
{
    const ViewSwitches views = motion.views();
    m_rotor = motion.rotor().state();
    showCaptions(m_viewCaptions.update(motion, boxes, ViewCaptions::Clock::now()));
    if (boxes != m_rowsOn)
        placeBoxRows(boxes);
    // A row with nothing to show is no widget over the drawing, which each frame's repaint weighs.
    for (const BoxRow &row : m_boxRows) {
        const bool shown = isShown(views, row.view) && (!row.withWinding || views.winding.isSet());
        if (row.widget->isHidden() == shown)
            row.widget->setVisible(shown);
    }
    for (std::size_t i = 0; i < m_viewItems.size(); ++i)
        m_viewItems[i]->setChecked(isShown(views, viewSwitches()[i].view));
    for (std::size_t i = 0; i < m_polePairItems.size(); ++i)
        m_polePairItems[i]->setChecked(int(i) + fewestPolePairs == views.polePairs);
    for (QAction *push : m_pushItems)
        push->setEnabled(pushesApply(views));
    // The cross-section's sentence tells where the poles stand now: told again, while it is on,
    // once a second at most, and the last frame's when its second has come.
    if (views != m_views) {
        m_views = views;
        describeDiagram(angle);
    } else if (describesTheFrame(views)) {
        m_describedAngle = angle;
        const auto now = DescriptionPace::Clock::now();
        if (m_pace.frameDrawn(now))
            describeDiagram(angle);
        else if (const auto left = m_pace.waiting(now); left && !m_describeLater.isActive())
            m_describeLater.start(std::chrono::ceil<std::chrono::milliseconds>(*left));
    }
}

// The labels over the diagram show with their view; those in a box, with their row. A caption
// that changes at every frame, the rotor's, is named to a screen reader as the core says, at most
// once a second: a label named by its text would be told at every change of it.
void Vornelik::showCaptions(const std::vector<ViewCaptions::Changes> &changes)
{
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const ViewCaptions::Caption &caption = m_viewCaptions.captions()[i];
        QLabel *label = m_viewLabels[i];
        if (changes[i].text)
            label->setText(QString::fromStdString(caption.text));
        if (changes[i].spokenName)
            label->setAccessibleName(QString::fromStdString(caption.spokenName));
        if (changes[i].shown && label->parentWidget() == m_surface)
            label->setVisible(caption.shown);
    }
    if (const auto left = m_viewCaptions.waiting(ViewCaptions::Clock::now()); left && !m_nameLater.isActive())
        m_nameLater.start(std::chrono::ceil<std::chrono::milliseconds>(*left));
}

// An angle of the pass, typed as the fields take numbers and asked again, with what is wrong with
// it, until it is one or the question is given up.
void Vornelik::askForAngle(FormEvents &handlers)
{
    const std::optional<double> periods = StrictNumber(m_fields[std::size_t(Field::Duljina)]->text().toStdString());
    const std::string end = NumberText(360 * periods.value_or(0), NumberSeparators::ofUser());
    const QString prompt = QString::fromStdString(Catalogue::tr(goToAnglePrompt, {{"end", end}}));
    QString text, wrong;
    for (;;) {
        bool given = false;
        text = QInputDialog::getText(this, translated(goToAngleCaption), wrong.isEmpty() ? prompt : wrong + u'\n' + prompt,
                                     QLineEdit::Normal, text, &given);
        if (!given)
            return;
        const std::optional<double> angle = StrictNumber(text.trimmed().toStdString());
        // Beyond the pass the fields say is the fields' own fault, which the animation tells.
        if (angle && *angle >= 0 && (!periods || *angle <= 360 * *periods)) {
            handlers.GoTo_Click(*angle);
            return;
        }
        const std::initializer_list<Catalogue::Argument> range{{"given", text.toStdString()}, {"from", "0"}, {"to", end}};
        wrong = QString::fromStdString(angle ? Catalogue::tr("{given}: izvan raspona (dopušteno: {from} do {to})", range)
                                             : Catalogue::tr("{given}: nije broj (dopušteno: {from} do {to})", range));
    }
}

// The rows move only when their box does, and their labels only when the views' size changes.
void Vornelik::placeBoxRows(const Views::ViewBoxes &boxes)
{
    const bool resized = boxes.scale != m_rowsOn.scale;
    m_rowsOn = boxes;
    const Twips twips = boxes.drawnTwips(zoomedTwips());
    for (const BoxRow &row : m_boxRows) {
        const Rect box = boxes.drawnBox(boxes.of(row.view));
        if (!box.isEmpty())
            row.widget->setGeometry(toQRect(twips.toLogical(
                {box.left + row.twips.left, box.top + row.twips.top, row.twips.width, row.twips.height})));
        for (const auto &[label, place] : row.labels) {
            if (resized) {
                label->setFont(fontOf(viewLabelFont, m_zoom * boxes.scale));
                label->setGeometry(toQRect(twips.toLogical(place)));
            }
        }
    }
}

void Vornelik::createButtons(FormEvents &handlers)
{
    const Twips twips = zoomedTwips();
    const QString border = QStringLiteral("%1px solid %2");
    const QString styleSheet =
        QStringLiteral("QPushButton { background-color: %1; border: %2; }"
                       "QPushButton:pressed { background-color: %3; }"
                       "QPushButton:focus { border: %4; }")
            .arg(toQColor(buttonFaceColour).name(),
                 border.arg(buttonBorder.pixels).arg(toQColor(buttonBorder.colour).name()),
                 toQColor(buttonFaceColour).darker(115).name(),
                 border.arg(buttonBorder.focusPixels).arg(toQColor(buttonBorder.focusColour).name()));
    for (const ButtonSpec &entry : buttons()) {
        auto *button = new QPushButton(translated(entry.caption), m_surface);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry(toQRect(twips.toLogical(entry.twips)));
        button->setFont(fontOf(buttonFont, m_zoom));
        button->setAutoDefault(false);
        button->setStyleSheet(styleSheet);
        connect(button, &QPushButton::clicked, this, [&handlers, click = entry.click] { click(handlers); });
        m_schemeTexts.push_back({button, QPalette::ButtonText, {buttonFaceColour}});
    }
}

void Vornelik::applyTabOrder()
{
    QWidget *previous = nullptr;
    for (const char *name : tabOrder()) {
        QWidget *next = m_surface->findChild<QWidget *>(QString::fromLatin1(name));
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
}

void Vornelik::createMenu(FormEvents &handlers)
{
    for (const MenuItemSpec &entry : menuItems()) {
        QAction *item = menuBar()->addAction(translated(entry.caption));
        item->setObjectName(QString::fromLatin1(entry.name));
        connect(item, &QAction::triggered, this, [&handlers, click = entry.click] { click(handlers); });
    }
}
