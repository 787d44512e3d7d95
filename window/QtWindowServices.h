// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Geometry.h"
#include "base/OpeningState.h"
#include "base/WindowServices.h"
#include "app/ViewsInMotion.h"
#include "frame/ViewLayer.h"

#include <QRect>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class FormEvents;
class Vornelik;

// The window services on Qt Widgets.
class QProcess;

class QtWindowServices : public WindowServices
{
public:
    QtWindowServices();
    ~QtWindowServices() override;

    void handleEventsWith(FormEvents &handlers) { m_handlers = &handlers; }
    // What the window shows when Show creates it: its zoom, field texts, and whether it starts.
    void setOpeningState(const OpeningState &opening) { m_opening = opening; }
    // The angle the window opens at, paused, where one is asked for.
    std::optional<double> openingAngle() const { return m_opening.angle; }
    // Tests and the benchmark turn off the pause and the wait for the display's refresh.
    void setWaitsEnabled(bool enabled) { m_waitsEnabled = enabled; }
    // Drawn for a file, not for a screen: no screen can be too small for its zoom.
    void drawForFile() { m_forFile = true; }
    // Tests replace the ending of the program.
    void setEndAction(std::function<void()> end) { m_end = std::move(end); }

    Vornelik *window() const { return m_window.get(); }
    // The views shown over the drawing; a change shows at once, on the last frame drawn.
    ViewSwitches views() const { return m_motion.views(); }
    void setViews(ViewSwitches views);
    // The projector profile, switched while the window is open.
    void setProjector(bool on);
    void ShowPaused(bool paused) override;
    void AnimationStarted() override;
    void PassReplayed(int frames) override;
    void PushRotor(double speed) override;
    void Announce(const std::string &status) override;
    // The rotor as it has run, for tests.
    const Rotor::State &rotor() const { return m_motion.rotor().state(); }
    // The picture as it shows, written as a PNG file: through a temporary file beside it, so that
    // no half-written file is ever left. The error said, or empty.
    QString writePicture(const QString &path);
    // The picture as it shows, in vectors: the pass drawn again to the frame the window shows,
    // `frames` frames, with the views and the captions over it; through a temporary file.
    QString writeSvg(const QString &path, int frames);
    // The frames the pass shows so far.
    int framesShown() const { return m_motion.framesShown(); }
    // The picture as it shows: the drawing, its views and their captions, device pixels.
    QImage shownPicture();
    // A pass as the window stands written to `path` by the program itself, in the background;
    // the process, for tests to wait for.
    QProcess *startExport(const QString &path);
    // The program that exports: this one, but for tests, which run from their own.
    void setExportingProgram(const QString &program) { m_exportingProgram = program; }

    void Show() override;
    std::int16_t DoEvents() override;
    void WaitForEvents() override;
    void End() override;

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void PSet(float x, float y) override;
    void DrawViews(double angle, float x, float y) override;
    void Present() override;
    void Pause(std::chrono::nanoseconds length) override;

    void Caption(Label label, const std::string &text) override;
    void Refresh(Label label) override;
    std::string Text(Field field) const override;

    std::int16_t MsgBox(const std::string &prompt, std::int16_t style, const std::string &title) override;

private:
    void announceViews(const std::string &changed);
    std::chrono::nanoseconds refreshPeriod() const;
    void createWindow();
    const Views::ViewBoxes &viewBoxes(const FieldTexts &texts);
    void drawViews();
    QString askSavePath(const QString &caption, const QStringList &extensions, const QStringList &filters);
    void savePicture();
    void saveAnimation();
    QRect pictureRect();
    Rect pictureTwips();

    FormEvents *m_handlers = nullptr;
    OpeningState m_opening;
    std::unique_ptr<Vornelik> m_window;
    std::function<void()> m_end;
    bool m_waitsEnabled = true;
    bool m_forFile = false;
    std::chrono::steady_clock::time_point m_lastPresent;
    ViewsInMotion m_motion;
    bool m_viewsOnLayer = false;
    QString m_exportingProgram;
    struct PlacedViews
    {
        FieldTexts texts;
        Size client;
        ViewSwitches views;
        Views::ViewBoxes boxes;
        bool overPicture; // where the client area has no room beside the picture
    };
    std::optional<PlacedViews> m_placedViews;
    // Each field's text as last read, in Qt's form and in UTF-8: the frame reads the fields many
    // times, and comparing a text costs little beside converting it.
    struct ReadText
    {
        QString text;
        std::string utf8;
    };
    mutable std::array<ReadText, fieldCount> m_readTexts;
};
