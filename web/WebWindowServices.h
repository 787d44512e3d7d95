// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/ChangedArea.h"
#include "base/FieldTexts.h"
#include "base/LineRaster.h"
#include "base/OpeningState.h"
#include "base/Twips.h"
#include "base/WindowServices.h"
#include "app/DescriptionPace.h"
#include "app/ViewCaptions.h"
#include "app/ViewsInMotion.h"
#include "frame/ViewPanels.h"

#include <cstdint>
#include <array>
#include <optional>
#include <vector>

class FormEvents;
class Module1;

// The window services in a browser page: the controls are the page's elements, the drawing a
// canvas under them, painted from an image that the core's rasterizer draws into. Every wait
// yields to the browser, so the program's loop runs as on the desktop.
class WebWindowServices : public WindowServices
{
public:
    explicit WebWindowServices(const OpeningState &opening);

    void handleEventsWith(FormEvents &handlers) { m_handlers = &handlers; }
    // In a page that makes an animation for the page that opened it: the module started up on this
    // window draws one pass at once, waiting for no display, and the GIF of it goes to that page.
    void recordPass(Module1 &module);

    void Show() override;
    std::int16_t DoEvents() override;
    void WaitForEvents() override;
    void End() override;

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void PSet(float x, float y) override;
    void DrawViews(double angle, float x, float y) override;
    void ShowPaused(bool paused) override;
    void AnimationStarted() override;
    void PassReplayed(int frames) override;
    void PushRotor(double speed) override;
    void Announce(const std::string &status) override;
    void Present() override;
    void Pause(std::chrono::nanoseconds length) override;

    void Caption(Label label, const std::string &text) override;
    void Refresh(Label label) override;
    std::string Text(Field field) const override;

    std::int16_t MsgBox(const std::string &prompt, std::int16_t style, const std::string &title) override;

private:
    // An image of 32-bit pixels, red in the lowest byte as a canvas takes them.
    struct Image
    {
        std::vector<std::uint32_t> pixels;
        Size size;

        PixelBuffer buffer() { return {pixels.data(), size.width, size.height, size.width}; }
        Rect whole() const { return {0, 0, size.width, size.height}; }
    };

    void buildPage();
    // Keeping the zoom, a change of what the picture holds loses nothing drawn.
    enum class Zoom { Fit, Keep };
    void fitToViewport(Zoom choice = Zoom::Fit);
    void drawFixedLines();
    FieldTexts fieldTexts() const;
    void describeDiagram();
    Size pictureTwips(const FieldTexts &texts) const;
    Views::ViewBoxes viewBoxes(Size picture, double clientWidthTwips) const;
    // `room`: the viewport's width at the browser's 100 %; `columnWidth`: the page's line's.
    Point freeArea(Size picture, double zoom, double clientWidth, double room, double columnWidth) const;
    void drawViews();
    void showCaptions(const std::vector<ViewCaptions::Changes> &changes);
    void toggleView(int index);
    void choosePolePairs();
    void chooseFrameSpeed();
    // The list of the frames' speeds, while their view is on.
    void showFrameSpeeds();
    void chooseWinding();
    void switchProjector();
    Rect pictureDevice() const;
    Views::ViewBoxes placedBoxes(Size picture) const;
    Rect pictureRect(Size picture, const Views::ViewBoxes &boxes) const;
    void composePicture(Rect device, std::vector<std::uint8_t> &rgb);
    void savePicture();
    void saveVectors();
    void saveAnimation();
    void viewsChanged();
    void draw(Rect changed);
    void drawLine(PointF from, PointF to, std::uint32_t colour);
    void put(Rect changed);
    void putChanged();

    OpeningState m_opening;
    FormEvents *m_handlers = nullptr;
    bool m_created = false;
    bool m_startPending = false;
    std::optional<double> m_goToPending; // the angle the page opens at, paused
    bool m_announcing = true; // a slider's value is said by the slider itself
    void showAngle(double angle);
    double m_zoom = 0;
    double m_pixelRatio = 0;
    Twips m_twips{96};
    double m_clientWidth = 0; // CSS pixels
    struct Picture
    {
        FieldTexts texts;
        bool frames; // whose axes the picture holds
        Size twips;
    };
    mutable std::optional<Picture> m_picture;
    bool m_compact = false; // the drawing alone across a narrow screen, the controls below it
    int m_thickness = 1;
    Image m_drawing;
    // The fixed lines, over the drawing wherever they are not transparent, and what the canvas
    // shows: the two together, with the views between them.
    Image m_fixedLines;
    Image m_shown;
    // Where the fixed lines set pixels, in the order of their offsets: what is drawn under them
    // goes into the picture shown, and they are put back over it where it is put.
    std::vector<std::pair<std::ptrdiff_t, std::uint32_t>> m_fixedPixels;
    // The picture shown is kept up to date as the drawing and the views are drawn, but for the
    // fixed lines and the panels; where it is not (cleared, placed anew, the views taken off),
    // what is put next is composed anew.
    bool m_shownKept = false;
    std::vector<std::ptrdiff_t> m_drawnSinceViews; // what the drawing set since the views were drawn
    bool keepsShown() const;
    Beneath beneathViews();
    void putWhole();
    // What changed since the last frame was put.
    ChangedArea m_changed;
    std::string m_description;
    bool m_paused = false;
    DescriptionPace m_pace;
    // The views over the drawing, on a layer of their own (0 where none is), and the frame they
    // were last drawn for.
    ViewsInMotion m_motion;
    Image m_viewLayer;
    Views::Layer m_viewStrokes;
    // The panels beside the picture, opaque: put straight from their pixels.
    Views::Panels m_panels;
    // A field was edited since the frame's texts were last read from the page.
    bool m_fieldsEdited = true;
    ViewCaptions m_viewCaptions;
    bool m_restyled = false;     // the projector was switched: the picture is drawn anew
    bool m_viewsOnLayer = false;
    bool m_recordsPass = false;
    std::vector<std::uint8_t> m_captions; // RGBA, as the captions were last drawn for a picture
    Rect m_composed;                      // the picture last composed, device pixels of the canvas
    Rect m_composeDirty;                  // and what was put since
};
