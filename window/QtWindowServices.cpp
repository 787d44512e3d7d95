// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtWindowServices.h"
#include "SavedFile.h"

#include "DrawingSurface.h"
#include "numbers/Decimal.h"
#include "base/FormEvents.h"
#include "QtColour.h"
#include "QtGeometry.h"
#include "app/CommandStatus.h"
#include "app/ReplayedPass.h"
#include "app/SvgPicture.h"
#include "files/PngFile.h"
#include "base/Projector.h"
#include "numbers/NumberRules.h"
#include "options/Options.h"
#include "Vornelik.h"
#include "base/Twips.h"
#include "layout/VornelikLayout.h"
#include "frame/ViewLayer.h"
#include "text/Catalogue.h"
#include "ZoomedStyle.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QScreen>
#include <QStyleFactory>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

QMessageBox::Icon iconOfStyle(std::int16_t style)
{
    switch (style & 0x70) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// What the window needs of the screen it opens on: the picture (the layout, and what the fields
// draw beyond it) and the menu bar, which grow with the zoom, below a title bar that does not.
struct ScreenRoom
{
    QSize available;
    QSize atOne; // the picture and the menu bar at zoom 1
    int titleBar = 0;

    QSize needed(double zoom) const
    {
        return QSize(int(std::ceil(atOne.width() * zoom)), int(std::ceil(atOne.height() * zoom)) + titleBar);
    }
};

std::optional<ScreenRoom> screenRoom(const Size &pictureTwips)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    const Twips twips(screen->logicalDotsPerInchX());
    QMenuBar menuBar;
    for (const VornelikLayout::MenuItemSpec &item : VornelikLayout::menuItems())
        menuBar.addAction(QString::fromStdString(Catalogue::tr(item.caption)));
    return ScreenRoom{screen->availableGeometry().size(),
                      QSize(twips.toLogical(pictureTwips.width),
                            twips.toLogical(pictureTwips.height) + menuBar.sizeHint().height()),
                      QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

// The pictures the window may show: with the wave or the cross-section on, beside the rest on
// either side.
std::vector<Size> pictures(const FieldTexts &texts, ViewSwitches views)
{
    const Size picture = Views::pictureExtent(texts, views);
    if (!Views::showsPanels(views))
        return {picture};
    return {Views::withViews(picture, views, Views::Side::Right), Views::withViews(picture, views, Views::Side::Below)};
}

// The largest zoom at which the whole picture fits; a zoom asked for that does not fit is said,
// where there is a screen to show it, and the window opens all the same.
double openingZoom(const ZoomRequest &request, const FieldTexts &texts, ViewSwitches views, bool onScreen)
{
    std::optional<ScreenRoom> room;
    double zoom = request.factor;
    for (const Size &picture : pictures(texts, views)) {
        const std::optional<ScreenRoom> candidate = screenRoom(picture);
        if (!candidate)
            return request.fit ? 1.0 : request.factor;
        const double fitting = fittingZoom(candidate->available.width(), candidate->available.height(),
                                           candidate->atOne.width(), candidate->atOne.height(), candidate->titleBar);
        if (!room || (request.fit && fitting > zoom)) {
            room = candidate;
            zoom = request.fit ? fitting : request.factor;
        }
    }
    const QSize needed = room->needed(zoom);
    if (onScreen && (needed.width() > room->available.width() || needed.height() > room->available.height())) {
        std::fprintf(stderr, "vornelik: at zoom %s the window needs %d × %d pixels; the screen has %d × %d\n",
                     positionalDecimal(zoom).c_str(), needed.width(), needed.height(), room->available.width(),
                     room->available.height());
    }
    return zoom;
}

// Fonts and the sizes the style measures grow with the zoom, so that the menu bar and the
// warning boxes are enlarged like the window's own controls; from the application's own font as
// it was before any zoom, so that a second window in one process (as tests open) is not enlarged
// by the first one's zoom as well.
void enlargeApplication(double zoom)
{
    static const QFont unzoomed = QApplication::font();
    QFont font = unzoomed;
    font.setPointSizeF(font.pointSizeF() * zoom);
    QApplication::setFont(font);
    QApplication::setStyle(new ZoomedStyle(QStyleFactory::create(QApplication::style()->name()), zoom));
}

// Start is pressed as a person would, or the pass gone to at an angle: once the window stands
// on the screen at its maximised size, so that the first frame of the pass, with its axis marks,
// lands on the whole surface.
void onceExposed(QWindow *window, std::function<void()> act)
{
    class ActOnExpose : public QObject
    {
    public:
        ActOnExpose(QWindow *window, std::function<void()> act) : QObject(window), m_act(std::move(act)) {}

        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
                // Once: a second expose before this is deleted must not act again.
                watched->removeEventFilter(this);
                QMetaObject::invokeMethod(parent(), m_act, Qt::QueuedConnection);
                deleteLater();
            }
            return false;
        }

    private:
        std::function<void()> m_act;
    };
    window->installEventFilter(new ActOnExpose(window, std::move(act)));
}

} // namespace

QtWindowServices::QtWindowServices()
    : m_end([this] {
          if (m_window)
              m_window->hide();
          std::fflush(nullptr);
          std::_Exit(EXIT_SUCCESS);
      })
{
    // The loop ends when the window is closed; nothing else may quit on its own.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtWindowServices::~QtWindowServices() = default;

void QtWindowServices::createWindow()
{
    const FieldTexts texts = openingTexts(m_opening);
    // Started without a zoom, the window is as it has always been, whatever the screen.
    const double zoom = m_opening.zoom.asked ? openingZoom(m_opening.zoom, texts, m_opening.views, !m_forFile) : 1.0;
    Projector::setOn(m_opening.projector);
    if (zoom != 1.0)
        enlargeApplication(zoom);
    m_window = std::make_unique<Vornelik>(*m_handlers, zoom);
    for (int i = 0; i < fieldCount; ++i)
        m_window->field(Field(i))->setText(QString::fromStdString(texts[std::size_t(i)]));
    m_window->onViewKey([this](VornelikLayout::ViewOf view) { announceViews(m_motion.toggle(view)); });
    m_window->onSavePicture([this] { savePicture(); });
    m_window->onSaveAnimation([this] { saveAnimation(); });
    m_window->onProjector([this] {
        setProjector(!Projector::isOn());
        Announce(CommandStatus::projector(Projector::isOn()));
    });
    m_window->onPolePairs([this](int polePairs) {
        ViewSwitches views = m_motion.views();
        views.polePairs = polePairs;
        announceViews(m_motion.switchTo(views));
    });
    m_window->onWinding([this](WindingLayout winding) {
        ViewSwitches views = m_motion.views();
        views.winding = winding;
        if (!winding.isSet())
            views.harmonicAlone = 0;
        announceViews(m_motion.switchTo(views));
    });
    m_window->onFrameSpeed([this](FrameSpeed speed) {
        ViewSwitches views = m_motion.views();
        views.frameSpeed = speed;
        announceViews(m_motion.switchTo(views));
    });
    m_window->onHarmonic([this](int harmonic) {
        ViewSwitches views = m_motion.views();
        views.harmonicAlone = harmonic;
        announceViews(m_motion.switchTo(views));
    });
    m_motion = ViewsInMotion();
    setViews(m_opening.views);
    m_handlers->Form_Load();
}

void QtWindowServices::Show()
{
    const bool creating = !m_window;
    if (creating)
        createWindow();
    m_window->showMaximized();
    m_window->activateWindow();
    // Drawn for a file, the export runs the pass itself.
    if (!creating || m_forFile)
        return;
    if (m_opening.angle) {
        onceExposed(m_window->windowHandle(), [this, angle = *m_opening.angle] { m_handlers->GoTo_Click(angle); });
    } else if (m_opening.start) {
        QPushButton *start = m_window->findChild<QPushButton *>(QStringLiteral("Start(0)"));
        onceExposed(m_window->windowHandle(), [start] { start->click(); });
    }
}

std::int16_t QtWindowServices::DoEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return m_window && m_window->isVisible() ? 1 : 0;
}

void QtWindowServices::WaitForEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void QtWindowServices::End()
{
    m_end();
}

void QtWindowServices::Cls()
{
    m_window->surface()->clear();
    m_motion.cleared();
    m_viewsOnLayer = false;
}

// Beside what the fields draw, where the client area has room for them; worked out again only
// when the fields, the window or the views change.
const Views::ViewBoxes &QtWindowServices::viewBoxes(const FieldTexts &texts)
{
    const Twips twips = m_window->zoomedTwips();
    const double twipsPerPixel = 1.0 / twips.toDevice(1, 1).x;
    const QSize surface = m_window->surface()->size();
    const Size client{int(surface.width() * twipsPerPixel), int(surface.height() * twipsPerPixel)};
    if (!m_placedViews || m_placedViews->texts != texts || m_placedViews->client != client
        || m_placedViews->views != m_motion.views()) {
        const Size picture = Views::pictureExtent(texts, m_motion.views());
        const Views::ViewBoxes boxes = Views::viewBoxes(picture, m_motion.views(), client);
        m_placedViews = PlacedViews{texts, client, m_motion.views(), boxes,
                                    !boxes.united().intersected({0, 0, picture.width, picture.height}).isEmpty()};
    }
    return m_placedViews->boxes;
}

// From the frame they were last drawn for; with no frame drawn since the picture was cleared,
// from the fields as they stand, which is where the boxes would go.
void QtWindowServices::drawViews()
{
    const FieldTexts &texts = m_motion.texts(m_window->fieldTexts());
    const Views::ViewBoxes boxes = viewBoxes(texts);
    const ViewSwitches &views = m_motion.views();
    m_window->showViews(m_motion, boxes);
    if (const auto &frame = m_motion.frame())
        m_window->surface()->drawViews(views, boxes, m_placedViews->overPicture, *frame, m_motion.shownRotor(),
                                       &m_motion.frameTrace());
    else
        m_window->surface()->eraseViews();
    m_viewsOnLayer = m_motion.frame() && views.any();
}

// No event is handled while a frame is drawn: the fields' texts now are those the frame read.
void QtWindowServices::DrawViews(double angle, float x, float y)
{
    m_motion.frameDrawn(m_window->fieldTexts(), angle, {x, y});
    if (!m_motion.views().any() && !m_viewsOnLayer)
        return;
    drawViews();
}

// Where the drawing begins to what it and the views reach, on the client area.
Rect QtWindowServices::pictureTwips()
{
    const FieldTexts &texts = m_motion.texts(m_window->fieldTexts());
    const Size picture = Views::pictureExtent(texts, m_motion.views());
    const Rect views = viewBoxes(texts).united();
    return {VornelikLayout::drawingLeftTwips, 0,
            std::max(picture.width, views.right()) - VornelikLayout::drawingLeftTwips,
            std::max(picture.height, views.bottom())};
}

QRect QtWindowServices::pictureRect()
{
    return toQRect(m_window->zoomedTwips().toLogical(pictureTwips())).intersected(m_window->surface()->rect());
}

QString QtWindowServices::writeSvg(const QString &path, int frames)
{
    const FieldTexts texts = m_motion.texts(m_window->fieldTexts());
    const SvgRequest request{texts, frames, m_motion.views(), viewBoxes(texts), m_motion.rotor().state(),
                             pictureTwips(), m_motion.frameTrace()};
    return writeWhole(path, svgPicture(request));
}

QImage QtWindowServices::shownPicture()
{
    return m_window->picture(pictureRect());
}

QString QtWindowServices::writePicture(const QString &path)
{
    const QImage picture = shownPicture();
    std::vector<std::uint8_t> rgb;
    rgbRows(picture, rgb);
    return writeWhole(path, pngFile(rgb, picture.width(), picture.height()));
}

// Where a file is to be saved, asked through the system's dialog in the pictures folder, the name
// offered for the case; a name without one of the extensions takes the one of the type chosen.
// Empty if cancelled.
QString QtWindowServices::askSavePath(const QString &caption, const QStringList &extensions, const QStringList &filters)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString name = QString::fromStdString(Options::savedName(m_window->fieldTexts(), NumberSeparators::ofUser()));
    QString chosen = filters.front();
    const QString path = QFileDialog::getSaveFileName(m_window.get(), caption, folder + u'/' + name + extensions.front(),
                                                      filters.join(QStringLiteral(";;")), &chosen);
    std::vector<std::string> owned;
    for (const QString &extension : extensions)
        owned.push_back(extension.toStdString());
    const std::vector<std::string_view> known(owned.begin(), owned.end());
    const qsizetype filter = std::max<qsizetype>(0, filters.indexOf(chosen));
    return QString::fromStdString(Options::withChosenExtension(path.toStdString(), known, std::size_t(filter)));
}

// PNG or SVG, by the name's extension.
void QtWindowServices::savePicture()
{
    const QString caption = QString::fromStdString(Catalogue::tr(VornelikLayout::savePictureCaption));
    const QString path = askSavePath(caption, {QStringLiteral(".png"), QStringLiteral(".svg")},
                                     {QStringLiteral("PNG (*.png)"), QStringLiteral("SVG (*.svg)")});
    if (path.isEmpty())
        return;
    const bool svg = path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (const QString error = svg ? writeSvg(path, framesShown()) : writePicture(path); !error.isEmpty()) {
        QMessageBox::warning(m_window.get(), caption,
                             QString::fromStdString(Catalogue::tr("Slika nije spremljena: {reason}",
                                                                  {{"reason", error.toStdString()}})));
    }
}

// One pass as the window stands, drawn by the program itself in the background (`--export`), so
// that the animation here runs on undisturbed; a failure is said when it ends.
void QtWindowServices::saveAnimation()
{
    const QString path = askSavePath(QString::fromStdString(Catalogue::tr(VornelikLayout::saveAnimationCaption)),
                                     {QStringLiteral(".gif")}, {QStringLiteral("GIF (*.gif)")});
    if (!path.isEmpty())
        startExport(path);
}

QProcess *QtWindowServices::startExport(const QString &path)
{
    QStringList arguments;
    for (const std::string &option : Options::optionsFor(m_window->fieldTexts(), NumberSeparators::ofUser(), m_motion.views(),
                                                         m_window->zoom(), Catalogue::chosen(), Projector::isOn()))
        arguments << QString::fromStdString(option);
    arguments << QStringLiteral("--export") << path;
    auto *exporting = new QProcess(m_window.get());
    QObject::connect(exporting, &QProcess::finished, m_window.get(), [this, exporting](int status) {
        exporting->deleteLater();
        if (status == 0 && exporting->exitStatus() == QProcess::NormalExit)
            return;
        const QString said = QString::fromLocal8Bit(exporting->readAllStandardError()).section(u'\n', 0, 0);
        QMessageBox::warning(m_window.get(), QString::fromStdString(Catalogue::tr(VornelikLayout::saveAnimationCaption)),
                             QString::fromStdString(Catalogue::tr(VornelikLayout::animationNotSaved,
                                                                  {{"reason", said.section(QStringLiteral(": "), -1).toStdString()}})));
    });
    exporting->start(m_exportingProgram.isEmpty() ? QCoreApplication::applicationFilePath() : m_exportingProgram,
                     arguments);
    return exporting;
}

void QtWindowServices::ShowPaused(bool paused)
{
    if (m_window)
        m_window->showPaused(paused);
}

void QtWindowServices::AnimationStarted()
{
    m_motion.started();
}

void QtWindowServices::PassReplayed(int frames)
{
    m_motion.replayed(m_window->fieldTexts(), frames);
}

// A push shows at once, its caption and the torque curve's dot with it: paused, no frame would
// show it, and pushes would pile up unseen.
void QtWindowServices::PushRotor(double speed)
{
    const std::string pushed = m_motion.push(speed);
    if (pushed.empty() || !m_window)
        return;
    drawViews();
    m_window->surface()->present();
    Announce(pushed);
}

// From a command, once the views have changed: the window follows, and what changed is said.
void QtWindowServices::announceViews(const std::string &changed)
{
    if (changed.empty() || !m_window)
        return;
    drawViews();
    m_window->surface()->present();
    Announce(changed);
}

void QtWindowServices::Announce(const std::string &status)
{
    if (m_window)
        m_window->announce(QString::fromStdString(status));
}

void QtWindowServices::setViews(ViewSwitches views)
{
    if (views == m_motion.views())
        return;
    m_motion.switchTo(views);
    if (!m_window)
        return;
    drawViews();
    m_window->surface()->present();
}

void QtWindowServices::Line(float x1, float y1, float x2, float y2, Colour colour)
{
    m_window->surface()->drawLine(QPointF(x1, y1), QPointF(x2, y2), toQColor(Projector::shown(colour)));
}

// Switched at any time, the pass so far is drawn again in the new profile, and goes on where it
// was.
void QtWindowServices::setProjector(bool on)
{
    if (on == Projector::isOn() || !m_window)
        return;
    Projector::setOn(on);
    m_window->applyProjector();
    m_window->showProjector(on);
    m_viewsOnLayer = false;
    m_placedViews.reset(); // the reference frames' names are larger, and the picture with them
    if (const auto &frame = m_motion.frame())
        replayPass(*this, FieldTexts(frame->texts), framesShown());
    drawViews();
    m_window->surface()->present();
}

void QtWindowServices::Line(float x1, float y1, float x2, float y2)
{
    m_window->surface()->drawLine(QPointF(x1, y1), QPointF(x2, y2),
                                  m_window->surface()->palette().color(QPalette::WindowText));
}

void QtWindowServices::PSet(float x, float y)
{
    m_window->surface()->drawPoint(QPointF(x, y), m_window->surface()->palette().color(QPalette::WindowText));
}

std::chrono::nanoseconds QtWindowServices::refreshPeriod() const
{
    const QScreen *screen = m_window->screen();
    const double hertz = screen && screen->refreshRate() > 1.0 ? screen->refreshRate() : 60.0;
    return std::chrono::nanoseconds(std::llround(1e9 / hertz));
}

// Like a swap synchronised to the display: a frame waits for the next refresh period before it
// is shown, so no frame is drawn that the display could not show.
void QtWindowServices::Present()
{
    if (m_waitsEnabled) {
        const auto due = m_lastPresent + refreshPeriod();
        const auto now = std::chrono::steady_clock::now();
        if (now < due)
            std::this_thread::sleep_until(due);
        m_lastPresent = std::max(now, due);
    }
    m_window->surface()->present();
}

// A pause shorter than the kernel's timer slack is waited out on the clock: putting the thread to
// sleep for it would cost more than the pause itself.
void QtWindowServices::Pause(std::chrono::nanoseconds length)
{
    using namespace std::chrono_literals;
    if (!m_waitsEnabled || length <= 0ns)
        return;
    if (length >= 50us) {
        std::this_thread::sleep_for(length);
        return;
    }
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
    }
}

void QtWindowServices::Caption(Label label, const std::string &text)
{
    m_window->label(label)->setText(QString::fromStdString(text));
}

void QtWindowServices::Refresh(Label label)
{
    m_window->label(label)->repaint();
}

std::string QtWindowServices::Text(Field field) const
{
    const QString text = m_window->field(field)->text();
    ReadText &read = m_readTexts[std::size_t(field)];
    if (text != read.text) {
        read.text = text;
        read.utf8 = text.toStdString();
    }
    return read.utf8;
}

std::int16_t QtWindowServices::MsgBox(const std::string &prompt, std::int16_t style, const std::string &title)
{
    QMessageBox box(iconOfStyle(style), QString::fromStdString(title), QString::fromStdString(prompt), QMessageBox::Ok,
                    m_window.get());
    // The warning's button says "OK" in every language, as it always has, whatever Qt's own
    // translations (which the file dialogs use) would call it.
    box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box.exec();
    return vbOK;
}
