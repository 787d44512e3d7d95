// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebWindowServices.h"

#include "files/PngFile.h"
#include "base/Projector.h"

#include "BrowserBridge.h"
#include "app/AnimatedPass.h"
#include "app/CommandStatus.h"
#include "app/FieldCheck.h"
#include "app/ReplayedPass.h"
#include "app/SvgPicture.h"
#include "app/Module1.h"
#include "analysis/LocusWords.h"
#include "views/Description.h"
#include "analysis/Winding.h"
#include "base/FieldRanges.h"
#include "base/FormEvents.h"
#include "numbers/NumberRules.h"
#include "options/Options.h"
#include "layout/VornelikLayout.h"
#include "base/Zoom.h"
#include "frame/Pacing.h"
#include "frame/ViewLayer.h"
#include "text/Catalogue.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using namespace VornelikLayout;

namespace {

// CSS pixels are 96 to the inch, as the desktop's pixels on an ordinary screen.
constexpr double cssDpi = 96;
// Below this a phone's page is better scrolled than shrunk further.
constexpr double smallestPageZoom = 0.5;

// A colour of the program as a canvas pixel: red in the lowest byte, then green, blue, opaque.
constexpr std::uint32_t canvasPixel(Colour colour)
{
    return 0xFF000000u | colour;
}
// The foreground of the drawing and the fixed lines: black, the usual scheme's text colour.
constexpr std::uint32_t foreground = canvasPixel(0);

const LabelSpec *phaseLabel(Label label)
{
    for (const LabelSpec &entry : labels()) {
        if (entry.phaseLabel == label)
            return &entry;
    }
    return nullptr;
}

// The type size of the fields' captions, the smallest of them.
double smallestCaptionPoints()
{
    double points = 0;
    for (const LabelSpec &entry : labels()) {
        if (entry.buddy)
            points = points == 0 ? entry.font.points : std::min(points, entry.font.points);
    }
    return points;
}

const char *nameOf(Field field)
{
    for (const FieldSpec &entry : fields()) {
        if (entry.field == field)
            return entry.name;
    }
    return "";
}

} // namespace

WebWindowServices::WebWindowServices(const OpeningState &opening)
    : m_opening(opening), m_motion(opening.views), m_viewStrokes(canvasPixel), m_panels(canvasPixel)
{
}

void WebWindowServices::buildPage()
{
    Projector::setOn(m_opening.projector);
    const FieldTexts texts = openingTexts(m_opening);
    for (const FieldSpec &entry : fields())
        Browser::addField(entry.name, int(entry.field), entry.twips, texts[std::size_t(entry.field)],
                          rangeOf(entry.field).lowest < 0);
    for (const LabelSpec &entry : labels()) {
        Browser::addLabel(entry.name, entry.twips, Catalogue::tr(entry.caption).c_str(), entry.font.family, entry.font.points, entry.font.bold,
                          entry.font.italic, int(entry.alignment),
                          entry.textColour ? std::int32_t(Projector::shown(*entry.textColour)) : -1, entry.opaque,
                          entry.buddy ? nameOf(*entry.buddy) : "");
        if (entry.reading == LabelSpec::Reading::Decoration)
            Browser::hideFromAssistiveTechnology(entry.name);
        else if (entry.reading == LabelSpec::Reading::Heading)
            Browser::markHeading(entry.name);
    }
    for (std::size_t i = 0; i < buttons().size(); ++i)
        Browser::addButton(buttons()[i].name, int(i), buttons()[i].twips, Catalogue::tr(buttons()[i].caption).c_str());
    for (std::size_t i = 0; i < menuItems().size(); ++i)
        Browser::addMenuItem(menuItems()[i].name, int(i), Catalogue::tr(menuItems()[i].caption).c_str());
    Browser::styleControls(fieldFont.family, fieldFont.points, buttonFont.points, Projector::shown(backgroundColour),
                           buttonFaceColour,
                           buttonBorder.colour, buttonBorder.pixels, buttonBorder.focusColour,
                           buttonBorder.focusPixels, drawingLeftTwips);
    for (std::size_t i = 0; i < tabOrder().size(); ++i)
        Browser::setTabOrder(tabOrder()[i], int(i));
    Browser::setDiagramName(Catalogue::tr(diagramName).c_str());
    for (const ViewLabelSpec &entry : viewLabels())
        Browser::addViewLabel(entry.name, entry.twips, Views::labelText(entry, m_motion.views()).c_str(), viewLabelFont.family,
                              viewLabelFont.points, std::int32_t(Projector::shown(entry.textColour)),
                              int(entry.alignment));
    for (std::size_t i = 0; i < animationCommands().size(); ++i) {
        if (animationCommands()[i].onThePage)
            Browser::addAnimationCommand(int(i), Catalogue::tr(animationCommands()[i].caption).c_str(),
                                         animationCommands()[i].showsPause);
    }
    Browser::addAngleSlider(Catalogue::tr(angleSliderName).c_str());
    Browser::addProjectorSwitch(Catalogue::tr(projectorCaption).c_str(), std::string(Options::projector).c_str(),
                                Projector::isOn());
    Browser::addSaveCommands(Catalogue::tr(savePagePictureCaption).c_str(),
                             Catalogue::tr(savePageVectorsCaption).c_str(),
                             Catalogue::tr(savePageAnimationCaption).c_str(),
                             Catalogue::tr(cancelSavingCaption).c_str());
    for (std::size_t i = 0; i < viewSwitches().size(); ++i) {
        const ViewOf view = viewSwitches()[i].view;
        Browser::addViewSwitch(int(i), Catalogue::tr(viewSwitches()[i].caption).c_str(),
                               std::string(viewSwitches()[i].option).c_str(), isShown(m_motion.views(), view));
        if (choosesWinding(view)) {
            Browser::WindingChoices choices{Catalogue::tr(windingSlotsCaption), std::string(Options::windingSlots), {},
                                            Catalogue::tr(coilPitchCaption), std::string(Options::pitch),
                                            Catalogue::tr(coilPitchChoice)};
            for (int q = 0; q <= WindingLayout::mostSlots; ++q)
                choices.slotChoices.push_back(Views::windingSlotsChoice(q));
            choices.harmonicCaption = Catalogue::tr(harmonicAloneCaption);
            choices.harmonicParameter = std::string(Options::harmonicAlone);
            for (int nu = 0; nu <= Winding::highestHarmonic; nu += nu == 0 ? 1 : 2)
                choices.harmonicChoices.push_back(Views::harmonicAloneChoice(nu));
            Browser::addWinding(int(i), choices, m_motion.views().winding, m_motion.views().harmonicAlone);
            Browser::showWindingChoices(windingApplies(m_motion.views()));
        }
        if (choosesFrameSpeed(view)) {
            std::vector<std::string> captions, values;
            for (const FrameSpeedSpec &row : frameSpeeds()) {
                captions.push_back(Catalogue::tr(row.caption));
                values.emplace_back(row.value);
            }
            Browser::addFrameSpeeds(int(i), Catalogue::tr(frameSpeedCaption).c_str(), std::string(Options::frameSpeed).c_str(),
                                    captions, values, int(m_motion.views().frameSpeed), int(FrameSpeed::Rotor));
            showFrameSpeeds();
        }
        const std::span<const RotorPushSpec> pushes = pushesOf(view);
        for (std::size_t k = 0; k < pushes.size(); ++k)
            Browser::addRotorPush(int(i), int(k), Catalogue::tr(pushes[k].caption).c_str(),
                                  Catalogue::tr(pushes[k].spokenName).c_str());
        if (!choosesPolePairs(view))
            continue;
        std::vector<std::string> choices;
        for (int p = fewestPolePairs; p <= mostPolePairs; ++p)
            choices.push_back(Views::polePairsChoice(p));
        Browser::addPolePairs(int(i), Catalogue::tr(polePairsCaption).c_str(), std::string(Options::polePairs).c_str(),
                              choices, fewestPolePairs, m_motion.views().polePairs);
    }
}

void WebWindowServices::Show()
{
    if (m_created)
        return;
    m_created = true;
    buildPage();
    if (m_handlers)
        m_handlers->Form_Load();
    Browser::showWindow(layoutExtentTwips);
    fitToViewport();
    describeDiagram();
    m_startPending = m_opening.start && !m_opening.angle;
    m_goToPending = m_opening.angle;
}

// The zoom that fits the picture (the layout, and what the fields draw beyond it) and the menu
// bar into the viewport, or the one asked for. The browser's own zoom (Ctrl +) enlarges the page
// on top of the fit: the fit takes the viewport as it is at the browser's 100 %. The window is
// the client area, at least the layout, and never wider than the viewport where the layout fits.
// Its drawing covers it in whole device pixels and only grows: a new zoom or pixel ratio clears
// it, as the desktop does on a screen of another ratio; at the same zoom it keeps what it has,
// as the desktop's surface does.
void WebWindowServices::fitToViewport(Zoom choice)
{
    const Browser::Viewport viewport = Browser::viewport();
    const bool keep = choice == Zoom::Keep && m_zoom > 0;
    const Twips atOne(cssDpi);
    // With the wave or the cross-section, the picture it fits best: the views beside the rest or
    // below it.
    const Size picture = pictureTwips((m_motion.frame() ? m_motion.frame()->texts : fieldTexts()));
    std::vector<Size> pictures{picture};
    if (Views::showsPanels(m_motion.views()))
        pictures = {Views::withViews(picture, m_motion.views(), Views::Side::Right),
                    Views::withViews(picture, m_motion.views(), Views::Side::Below)};
    double zoom = keep ? m_zoom : m_opening.zoom.factor;
    if (m_opening.zoom.fit && !keep) {
        zoom = 0;
        for (const Size &candidate : pictures)
            zoom = std::max(zoom, fittingZoom(viewport.width * viewport.browserZoom,
                                              viewport.height * viewport.browserZoom, atOne.toLogical(candidate.width),
                                              atOne.toLogical(candidate.height) + viewport.menuBarHeight, 0,
                                              smallestPageZoom));
    }
    // Where the whole layout would need a zoom below 1 on a narrow or a touch screen (a phone),
    // the drawing alone fills the width, and the controls stack below it at sizes a finger can
    // use. A desktop window that is only short keeps the window, smaller.
    const bool narrow = viewport.width * viewport.browserZoom < atOne.toLogical(layoutExtentTwips.width);
    // A browser's minimum font size larger than the fields' captions at the zoom would cut them in
    // their boxes: stacked, they take any size.
    const bool largeType = viewport.minimumFont > smallestCaptionPoints() * cssDpi / 72 * zoom + 0.01;
    const bool compact =
        keep ? m_compact : (m_opening.zoom.fit && zoom < 1 && (narrow || viewport.touch)) || largeType;
    double shift = 0; // CSS pixels of the layout left of the drawing, out of sight
    Size shown = layoutExtentTwips;
    if (compact) {
        const Size withViews = Views::withViews(picture, m_motion.views(), Views::Side::BelowStacked);
        const double across = atOne.toLogical(withViews.width - drawingLeftTwips);
        if (!keep) {
            // Across the width; held sideways, the drawing and the menu bar also within the height,
            // the views below it scrolled to.
            double fitting = viewport.width * viewport.browserZoom / across;
            if (viewport.width > viewport.height) {
                fitting = std::min(fitting, viewport.height * viewport.browserZoom
                                                / (atOne.toLogical(picture.height) + viewport.menuBarHeight));
            }
            zoom = std::clamp(std::floor(fitting * zoomStepsPerUnit + 1e-9) / zoomStepsPerUnit, smallestPageZoom,
                              largestZoom);
        }
        shift = Twips(cssDpi, 1.0, zoom).toLogical(drawingLeftTwips);
        shown = {layoutExtentTwips.width, withViews.height};
    }
    const Twips zoomed(cssDpi, 1.0, zoom);
    const double layoutWidth = zoomed.toLogical(layoutExtentTwips.width);
    const double layoutHeight = zoomed.toLogical(shown.height);
    const double clientWidth = std::max(viewport.width + shift, layoutWidth);
    double clientHeight =
        compact ? layoutHeight : std::max(viewport.height - viewport.menuBarHeight * zoom, layoutHeight);
    // Where the views have no room beside the picture, the page grows down to hold them below.
    if (Views::showsPanels(m_motion.views()) && !compact) {
        const double twipsPerCssPixel = 1440 / cssDpi / zoom;
        const Rect boxes = viewBoxes(picture, clientWidth * twipsPerCssPixel).united();
        clientHeight = std::max(clientHeight, double(zoomed.toLogical(boxes.bottom())));
    }
    const auto devicePixels = [&](double viewportLength, double layoutLength) {
        return std::max(int(std::floor(viewportLength * viewport.pixelRatio)),
                        int(std::ceil(layoutLength * viewport.pixelRatio)));
    };
    const Size needed{devicePixels(clientWidth, layoutWidth), devicePixels(clientHeight, layoutHeight)};

    const bool rescaled = zoom != m_zoom || viewport.pixelRatio != m_pixelRatio || m_restyled;
    m_restyled = false;
    const Size kept = rescaled ? Size{0, 0} : m_drawing.size;
    const Size pixels{std::max(needed.width, kept.width), std::max(needed.height, kept.height)};
    if (pixels.width != m_drawing.size.width || pixels.height != m_drawing.size.height || rescaled) {
        Image grown{std::vector<std::uint32_t>(std::size_t(pixels.width) * std::size_t(pixels.height),
                                               canvasPixel(Projector::shown(backgroundColour))),
                    pixels};
        for (int row = 0; row < kept.height; ++row)
            std::copy_n(m_drawing.pixels.begin() + std::ptrdiff_t(row) * kept.width, kept.width,
                        grown.pixels.begin() + std::ptrdiff_t(row) * pixels.width);
        m_drawing = std::move(grown);
    }
    m_zoom = zoom;
    m_pixelRatio = viewport.pixelRatio;
    m_twips = Twips(cssDpi, viewport.pixelRatio, zoom);
    m_thickness = Projector::thickness(lineThickness(zoom));
    m_clientWidth = clientWidth;
    m_compact = compact;
    // The page's own line (its languages, views and cases) stands in the window's free area beside
    // the picture, as the viewport is at the browser's 100 %, where that is wide enough; else below
    // the window.
    const Point bar =
        freeArea(picture, zoom, clientWidth, viewport.width * viewport.browserZoom, viewport.barColumnWidth);
    const bool barBeside = !compact && viewport.width * viewport.browserZoom - bar.x >= viewport.barColumnWidth;
    Browser::place(zoom, m_drawing.size, clientWidth, clientHeight, shift, compact, barBeside ? bar : Point{-1, 0});
    drawFixedLines();
    // At a new scale or in a new profile, the pass so far is drawn again, not lost.
    if (const auto &frame = m_motion.frame(); rescaled && frame)
        replayPass(*this, FieldTexts(frame->texts), m_motion.framesShown());
    if (m_viewLayer.size != m_drawing.size || rescaled) {
        m_viewLayer = Image{std::vector<std::uint32_t>(m_drawing.pixels.size(), 0), m_drawing.size};
        m_viewStrokes.forget();
        m_panels.forget();
        if (m_motion.frame())
            drawViews();
    }
    m_shown = m_drawing;
    m_drawnSinceViews.clear();
    putWhole();
    m_changed.clear();
}

// The fixed lines stand over the drawing, each with both its end pixels, as the desktop paints
// them; the drawing under them is kept, so an erasing line never erases an axis.
void WebWindowServices::drawFixedLines()
{
    m_fixedLines = Image{std::vector<std::uint32_t>(m_drawing.pixels.size(), 0), m_drawing.size};
    PixelBuffer buffer = m_fixedLines.buffer();
    for (const LineSpec &line : lines()) {
        const Point a = nearestPixel(toCells(m_twips.toDevice(line.twips.from.x, line.twips.from.y), m_thickness));
        const Point b = nearestPixel(toCells(m_twips.toDevice(line.twips.to.x, line.twips.to.y), m_thickness));
        const auto plot = [&](int x, int y) {
            const PointF centre{x * double(m_thickness) + (m_thickness - 1) / 2.0,
                                y * double(m_thickness) + (m_thickness - 1) / 2.0};
            rasterizePoint(buffer, centre, foreground, m_thickness);
        };
        walkLine(a, b, plot);
        plot(b.x, b.y);
    }
    m_fixedPixels.clear();
    for (std::size_t i = 0; i < m_fixedLines.pixels.size(); ++i) {
        if (m_fixedLines.pixels[i] != 0)
            m_fixedPixels.emplace_back(std::ptrdiff_t(i), m_fixedLines.pixels[i]);
    }
}

bool WebWindowServices::keepsShown() const
{
    const auto sameSize = [this](const Image &image) {
        return image.size.width == m_drawing.size.width && image.size.height == m_drawing.size.height;
    };
    return sameSize(m_viewLayer) && sameSize(m_shown);
}

// The drawing shows in the picture wherever the views' layer is transparent.
Beneath WebWindowServices::beneathViews()
{
    return {m_viewLayer.pixels.data(), m_shown.pixels.data(), &m_drawnSinceViews};
}

// The whole canvas, composed anew.
void WebWindowServices::putWhole()
{
    m_shownKept = false;
    put(m_drawing.whole());
    m_shownKept = keepsShown();
}

// What was drawn since it was last put, on the canvas.
void WebWindowServices::putChanged()
{
    if (m_changed.isEmpty())
        return;
    // No join reaches into a panel that neither rectangle reaches: within a panel, a rectangle is
    // put straight from the panel's pixels, not composed.
    std::vector<Rect> panels;
    for (Views::Panel *panel : m_panels.all())
        panels.push_back(panel->rect());
    for (const Rect &changed : m_changed.take(panels))
        put(changed);
    m_shownKept = keepsShown();
    if (!m_viewsOnLayer)
        m_drawnSinceViews.clear();
}

void WebWindowServices::put(Rect changed)
{
    m_composeDirty = m_composeDirty.united(changed);
    // Within a panel the panel is all that shows: it is put straight from its own pixels.
    for (Views::Panel *panel : m_panels.all()) {
        const Rect place = panel->rect();
        if (changed.intersected(place) == changed && !changed.isEmpty()) {
            if (m_recordsPass)
                return;
            Browser::putDrawing(panel->pixels(),
                                {changed.left - place.left, changed.top - place.top, changed.width, changed.height},
                                {place.left, place.top});
            return;
        }
    }
    // Elsewhere the fixed lines over the views, transparent wherever the drawing has drawn, over
    // the drawing. Where the picture was kept up to date, only the fixed lines are put back over
    // it.
    const int width = m_drawing.size.width;
    for (int row = changed.top; row < changed.bottom(); ++row) {
        const std::size_t from = std::size_t(row) * std::size_t(width) + std::size_t(changed.left);
        const std::size_t to = from + std::size_t(changed.width);
        if (m_shownKept) {
            auto fixed = std::lower_bound(m_fixedPixels.begin(), m_fixedPixels.end(), std::ptrdiff_t(from),
                                          [](const auto &pixel, std::ptrdiff_t offset) { return pixel.first < offset; });
            for (; fixed != m_fixedPixels.end() && fixed->first < std::ptrdiff_t(to); ++fixed)
                m_shown.pixels[std::size_t(fixed->first)] = fixed->second;
            continue;
        }
        for (std::size_t i = from; i < to; ++i) {
            const std::uint32_t view = m_viewLayer.pixels[i];
            const std::uint32_t fixed = m_fixedLines.pixels[i];
            m_shown.pixels[i] = fixed ? fixed : view ? view : m_drawing.pixels[i];
        }
    }
    // A pass recorded out of sight is composed from these pixels, never from the canvas, and the
    // panels' over them.
    if (m_recordsPass)
        return;
    Browser::putDrawing(m_shown.buffer(), changed);
    // The panels' parts over it, from their own pixels: the picture keeps what lies under them.
    for (Views::Panel *panel : m_panels.all()) {
        const Rect place = panel->rect();
        const Rect onPanel = changed.intersected(place);
        if (panel->isShown() && !onPanel.isEmpty())
            Browser::putDrawing(panel->pixels(),
                                {onPanel.left - place.left, onPanel.top - place.top, onPanel.width, onPanel.height},
                                {place.left, place.top});
    }
}

FieldTexts WebWindowServices::fieldTexts() const
{
    FieldTexts texts;
    for (const FieldSpec &entry : fields())
        texts[std::size_t(entry.field)] = Text(entry.field);
    return texts;
}

void WebWindowServices::describeDiagram()
{
    FieldTexts captions;
    for (const LabelSpec &entry : labels()) {
        if (entry.buddy)
            captions[std::size_t(*entry.buddy)] = Catalogue::tr(entry.caption);
    }
    m_pace.told(DescriptionPace::Clock::now());
    std::string description = ::describeDiagram(fieldTexts(), captions, NumberSeparators::ofUser(), m_motion.views(),
                                                m_motion.angle(), m_paused, m_motion.rotor().state());
    if (description == m_description)
        return;
    m_description = std::move(description);
    Browser::setDescription(m_description);
}

std::int16_t WebWindowServices::DoEvents()
{
    if (m_startPending && m_handlers) {
        m_startPending = false;
        buttons().front().click(*m_handlers);
    }
    if (m_goToPending && m_handlers) {
        m_handlers->GoTo_Click(*m_goToPending);
        m_goToPending.reset();
    }
    // A slider dragged sends many angles: only the last is drawn.
    bool angleChosen = false;
    for (int event = Browser::nextEvent(); event != Browser::none; event = Browser::nextEvent()) {
        if (event == Browser::fieldEdited) {
            m_fieldsEdited = true;
            describeDiagram();
        } else if (event == Browser::viewportChanged) {
            fitToViewport();
        } else if (event == Browser::polePairsChosen) {
            choosePolePairs();
        } else if (event == Browser::frameSpeedChosen) {
            chooseFrameSpeed();
        } else if (event == Browser::projectorSwitched) {
            switchProjector();
        } else if (event == Browser::savePicture) {
            savePicture();
        } else if (event == Browser::saveVectors) {
            saveVectors();
        } else if (event == Browser::saveAnimation) {
            saveAnimation();
        } else if (event == Browser::windingChosen) {
            chooseWinding();
        } else if (event == Browser::angleChosen) {
            angleChosen = true;
        } else if (event >= Browser::rotorPushBase) {
            if (m_handlers)
                m_handlers->PushRotor_Click(rotorPushes()[std::size_t(event - Browser::rotorPushBase)].sense);
        } else if (event >= Browser::animationCommandBase) {
            if (m_handlers)
                animationCommands()[std::size_t(event - Browser::animationCommandBase)].click(*m_handlers);
        } else if (event >= Browser::viewSwitchBase) {
            toggleView(event - Browser::viewSwitchBase);
        } else if (!m_handlers) {
            continue;
        } else if (event >= Browser::menuItemBase) {
            menuItems()[std::size_t(event - Browser::menuItemBase)].click(*m_handlers);
        } else if (event >= Browser::buttonBase) {
            buttons()[std::size_t(event - Browser::buttonBase)].click(*m_handlers);
        }
    }
    if (angleChosen && m_handlers) {
        m_announcing = false;
        m_handlers->GoTo_Click(Browser::chosenAngle());
        m_announcing = true;
    }
    return 1;
}

// A sentence held back by the limit of one a second is told once the second is over, though no
// frame comes (paused after a few quick steps, say); and so is the rotor caption's name.
void WebWindowServices::WaitForEvents()
{
    using Clock = DescriptionPace::Clock;
    const Clock::time_point now = Clock::now();
    std::optional<Clock::duration> left = m_pace.waiting(now);
    if (left && *left <= Clock::duration::zero()) {
        describeDiagram();
        left = m_pace.waiting(now);
    }
    std::optional<Clock::duration> naming = m_viewCaptions.waiting(now);
    if (naming && *naming <= Clock::duration::zero()) {
        showCaptions(m_viewCaptions.nameWhenDue(now));
        naming = m_viewCaptions.waiting(now);
    }
    if (naming && (!left || *naming < *left))
        left = naming;
    if (!left || *left <= Clock::duration::zero()) {
        Browser::waitForEvent();
        return;
    }
    Browser::waitForEvent(std::chrono::duration<double, std::milli>(*left).count());
}

void WebWindowServices::End()
{
    Browser::end();
}

void WebWindowServices::Cls()
{
    std::fill(m_drawing.pixels.begin(), m_drawing.pixels.end(), canvasPixel(Projector::shown(backgroundColour)));
    std::fill(m_viewLayer.pixels.begin(), m_viewLayer.pixels.end(), 0);
    m_shownKept = false;
    m_drawnSinceViews.clear();
    m_viewStrokes.forget();
    m_panels.forget();
    m_motion.cleared();
    m_viewsOnLayer = false;
    m_changed.clear();
    m_changed.add(m_drawing.whole());
}

// What the fields draw reaches, worked out again only when a field changed: the wave's box asks
// for it at every frame.
Size WebWindowServices::pictureTwips(const FieldTexts &texts) const
{
    const ViewSwitches &views = m_motion.views();
    if (!m_picture || m_picture->texts != texts || m_picture->frames != views.frames)
        m_picture = Picture{texts, views.frames, Views::pictureExtent(texts, views)};
    return m_picture->twips;
}

// Where the window's free area begins, CSS pixels on its client area: right of the views where
// they stand right of the picture and the window is wide enough for the column, else under them;
// with no view beside the picture, right of the layout and of what the fields draw.
Point WebWindowServices::freeArea(Size picture, double zoom, double clientWidth, double room,
                                  double columnWidth) const
{
    const Twips zoomed(cssDpi, 1.0, zoom);
    if (Views::showsPanels(m_motion.views())) {
        const Rect boxes = viewBoxes(picture, clientWidth * 1440 / cssDpi / zoom).united();
        // Beside the views at the top where the window has room for the column (a wide screen with
        // every view on): every control in view; else under them.
        const Point right = zoomed.toLogical(Point{boxes.right(), 0});
        if (boxes.top < picture.height && room - right.x >= columnWidth)
            return right;
        if (boxes.top < picture.height)
            return zoomed.toLogical(Point{boxes.left, boxes.bottom()});
    }
    return {zoomed.toLogical(std::max(layoutExtentTwips.width, picture.width)), 0};
}

// Beside what the fields draw, where the client area is wide enough for them; else below the
// drawing, where the page grows to hold them: side by side where the width holds them so, else
// one above the other (a narrow screen, fitted to hold them there, has no width beside them).
Views::ViewBoxes WebWindowServices::viewBoxes(Size picture, double clientWidthTwips) const
{
    const auto fits = [&](const Views::ViewBoxes &boxes) { return boxes.united().right() <= clientWidthTwips; };
    for (const Views::Side side : {Views::Side::Right, Views::Side::Below}) {
        if (const Views::ViewBoxes boxes = Views::viewBoxes(picture, m_motion.views(), side); fits(boxes))
            return boxes;
    }
    return Views::viewBoxes(picture, m_motion.views(), Views::Side::BelowStacked);
}

// Told the page only when they change: each change of an element's style makes the browser work
// out the page's style again. A caption that changes at every frame, the rotor's, is named to a
// screen reader as the core says, at most once a second.
void WebWindowServices::showCaptions(const std::vector<ViewCaptions::Changes> &changes)
{
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const ViewCaptions::Caption &caption = m_viewCaptions.captions()[i];
        const char *name = viewLabels()[i].name;
        if (changes[i].text)
            Browser::setViewLabelText(name, caption.text);
        if (changes[i].spokenName)
            Browser::setViewLabelName(name, caption.spokenName);
        if (changes[i].shown)
            Browser::showViewLabel(name, caption.shown, caption.place);
    }
}

// From the frame they were last drawn for; with no frame drawn since the picture was cleared,
// only their labels, placed by the fields as they stand.
void WebWindowServices::drawViews()
{
    const FieldTexts texts = (m_motion.frame() ? m_motion.frame()->texts : fieldTexts());
    const double twipsPerCssPixel = 1440 / cssDpi / m_zoom;
    const double clientWidthTwips = m_compact ? 0 : m_clientWidth * twipsPerCssPixel;
    const Views::ViewBoxes boxes = viewBoxes(pictureTwips(texts), clientWidthTwips);
    showCaptions(m_viewCaptions.update(m_motion, boxes, ViewCaptions::Clock::now()));
    const std::uint32_t background = canvasPixel(Projector::shown(backgroundColour));
    const auto &frame = m_motion.frame();
    // The layer keeps the picture shown up to date where it changes; taken off, it leaves what it
    // covered to be composed anew.
    const Views::Layer::Shown shown = keepsShown() ? Views::Layer::Shown{m_shown.buffer(), m_drawnSinceViews}
                                                   : Views::Layer::Shown{};
    if (!frame)
        m_shownKept = false;
    for (const Rect &rect : frame ? m_viewStrokes.drawFrame(m_viewLayer.buffer(), m_twips, m_thickness,
                                                            Views::overDiagram(m_motion.views()), texts, frame->angle,
                                                            frame->tip, m_drawing.buffer(), background,
                                                            &m_motion.frameTrace(), shown)
                                  : m_viewStrokes.erase(m_viewLayer.buffer()))
        draw(rect);
    m_drawnSinceViews.clear();
    m_viewsOnLayer = frame && m_motion.views().any();
    for (const Rect &rect : frame ? m_panels.drawFrame(m_twips, m_thickness, background, boxes, m_motion.views(),
                                                       *frame, m_motion.shownRotor(), &m_motion.frameTrace())
                                  : m_panels.drop())
        draw(rect.intersected(m_drawing.whole()));
    // The cross-section's sentence tells where the poles stand now: told again, while it is on,
    // once a second at most, and at the end of that second for the last frame drawn.
    if (describesTheFrame(m_motion.views()) && m_pace.frameDrawn(DescriptionPace::Clock::now()))
        describeDiagram();
}

// The fields are read from the page only after an edit: no event is handled while a frame is
// drawn, so the texts are those the frame read.
void WebWindowServices::DrawViews(double angle, float x, float y)
{
    if (m_paused)
        showAngle(angle);
    if (!m_motion.frame() || m_fieldsEdited)
        m_motion.frameDrawn(fieldTexts(), angle, {x, y});
    else
        m_motion.frameDrawn(angle, {x, y});
    m_fieldsEdited = false;
    if (!m_motion.views().any() && !m_viewsOnLayer)
        return;
    drawViews();
}

// A view turned on or off while the page runs: the address follows, so a link keeps it. The zoom
// stays, so nothing the pass has drawn is lost: the page grows where the view needs room.
void WebWindowServices::toggleView(int index)
{
    const std::string changed = m_motion.setShown(viewSwitches()[std::size_t(index)].view, Browser::viewSwitchOn(index));
    for (std::size_t i = 0; i < viewSwitches().size(); ++i)
        Browser::setViewSwitchOn(int(i), isShown(m_motion.views(), viewSwitches()[i].view));
    Browser::showRotorPushes(pushesApply(m_motion.views()));
    Browser::showWindingChoices(windingApplies(m_motion.views()));
    showFrameSpeeds();
    viewsChanged();
    Announce(changed);
}

void WebWindowServices::showFrameSpeeds()
{
    const ViewSwitches &views = m_motion.views();
    Browser::showFrameSpeeds(views.frames, offersFrameSpeed(views, FrameSpeed::Rotor), int(views.frameSpeed));
}

void WebWindowServices::chooseFrameSpeed()
{
    ViewSwitches views = m_motion.views();
    const int chosen = Browser::chosenFrameSpeed();
    for (const FrameSpeedSpec &row : frameSpeeds()) {
        if (int(row.speed) == chosen)
            views.frameSpeed = row.speed;
    }
    const std::string changed = m_motion.switchTo(views);
    showFrameSpeeds();
    viewsChanged();
    Announce(changed);
}

// Switched while the animation runs, the page's colours follow and the picture is drawn anew from
// the next frame, as after a change of zoom; the pass goes on where it was.
void WebWindowServices::switchProjector()
{
    Projector::setOn(Browser::projectorOn());
    Browser::setBackground(Projector::shown(backgroundColour));
    for (const LabelSpec &entry : labels()) {
        if (entry.textColour)
            Browser::setLabelColour(entry.name, Projector::shown(*entry.textColour));
    }
    for (const ViewLabelSpec &entry : viewLabels())
        Browser::setLabelColour(entry.name, Projector::shown(entry.textColour));
    m_restyled = true;
    m_picture.reset(); // the reference frames' names are larger, and the picture with them
    fitToViewport(Zoom::Keep);
    drawViews();
    putWhole();
    Announce(CommandStatus::projector(Projector::isOn()));
}

// The picture as it shows, device pixels of the canvas: from where the drawing begins to what it
// and the views reach.
Rect WebWindowServices::pictureDevice() const
{
    const Size picture = pictureTwips((m_motion.frame() ? m_motion.frame()->texts : fieldTexts()));
    const Rect twips = pictureRect(picture, placedBoxes(picture));
    const PointF from = m_twips.toDevice(twips.left, twips.top);
    const PointF to = m_twips.toDevice(twips.right(), twips.bottom());
    const int left = int(std::floor(from.x)), top = int(std::floor(from.y));
    return Rect{left, top, int(std::ceil(to.x)) - left, int(std::ceil(to.y)) - top}.intersected(m_drawing.whole());
}

// The picture as the canvas shows it, with its captions over it, as RGB rows: the panels' own
// pixels within them, what was last put elsewhere; the captions drawn again only when they changed.
// Into `rgb`: where it holds the same picture as last composed, as an animation's frames do, only
// what was put or captioned since is composed again.
void WebWindowServices::composePicture(Rect device, std::vector<std::uint8_t> &rgb)
{
    const std::size_t pixels = std::size_t(device.width) * std::size_t(device.height);
    m_captions.resize(pixels * 4);
    const Rect captions = Browser::captionPixels(device, m_captions.data());
    // A buffer that holds this picture as it was last composed needs only what changed since.
    const bool kept = rgb.size() == pixels * 3 && m_composed.left == device.left && m_composed.top == device.top
        && m_composed.width == device.width && m_composed.height == device.height;
    const Rect changed = kept ? Rect{m_composeDirty.left - device.left, m_composeDirty.top - device.top,
                                     m_composeDirty.width, m_composeDirty.height}.united(captions)
                                    .intersected({0, 0, device.width, device.height})
                              : Rect{0, 0, device.width, device.height};
    m_composed = device;
    m_composeDirty = {};
    rgb.resize(pixels * 3);
    std::vector<std::uint32_t> row(std::size_t(changed.width));
    for (int y = changed.top; y < changed.bottom(); ++y) {
        const int canvasY = device.top + y;
        const int canvasLeft = device.left + changed.left;
        std::copy_n(m_shown.pixels.begin() + std::ptrdiff_t(canvasY) * m_shown.size.width + canvasLeft, changed.width,
                    row.begin());
        for (const Views::Panel *panel : m_panels.all()) {
            const Rect place = panel->rect();
            const Rect onPanel = Rect{canvasLeft, canvasY, changed.width, 1}.intersected(place);
            if (!panel->isShown() || onPanel.isEmpty())
                continue;
            std::copy_n(panel->data() + std::ptrdiff_t(canvasY - place.top) * place.width + (onPanel.left - place.left),
                        onPanel.width, row.begin() + (onPanel.left - canvasLeft));
        }
        const std::size_t first = std::size_t(y) * std::size_t(device.width) + std::size_t(changed.left);
        std::uint8_t *out = rgb.data() + first * 3;
        const std::uint8_t *caption = m_captions.data() + first * 4;
        for (const std::uint32_t pixel : row) {
            const unsigned alpha = caption[3];
            for (int channel = 0; channel < 3; ++channel) {
                const unsigned under = (pixel >> (8 * channel)) & 0xFF;
                out[channel] = alpha == 0 ? std::uint8_t(under)
                                          : std::uint8_t((caption[channel] * alpha + under * (255 - alpha) + 127) / 255);
            }
            out += 3;
            caption += 4;
        }
    }
}

// The picture as it shows, with its captions, as a PNG file named for the case.
void WebWindowServices::savePicture()
{
    const Rect device = pictureDevice();
    if (device.isEmpty())
        return;
    const FieldTexts texts = (m_motion.frame() ? m_motion.frame()->texts : fieldTexts());
    std::vector<std::uint8_t> rgb;
    composePicture(device, rgb);
    Browser::download(Options::savedName(texts, NumberSeparators::ofUser()) + ".png",
                      pngFile(rgb, device.width, device.height), "image/png");
}

// The views' boxes where the page places them for this picture.
Views::ViewBoxes WebWindowServices::placedBoxes(Size picture) const
{
    return viewBoxes(picture, m_compact ? 0 : m_clientWidth * 1440 / cssDpi / m_zoom);
}

// From where the drawing begins to what it and the views that are on reach, in twips.
Rect WebWindowServices::pictureRect(Size picture, const Views::ViewBoxes &boxes) const
{
    const Rect views = m_motion.views().any() ? boxes.united() : Rect{};
    return {drawingLeftTwips, 0, std::max(picture.width, views.right()) - drawingLeftTwips,
            std::max(picture.height, views.bottom())};
}

// The pass so far drawn again in vectors, with the views and the captions as they show.
void WebWindowServices::saveVectors()
{
    const FieldTexts texts = (m_motion.frame() ? m_motion.frame()->texts : fieldTexts());
    const Size picture = pictureTwips(texts);
    const Views::ViewBoxes boxes = placedBoxes(picture);
    const int frames = m_motion.framesShown();
    const SvgRequest request{texts, frames, m_motion.views(), boxes, m_motion.rotor().state(), pictureRect(picture, boxes),
                             m_motion.frameTrace()};
    Browser::download(Options::savedName(texts, NumberSeparators::ofUser()) + ".svg", svgPicture(request),
                      "image/svg+xml");
}

namespace {

std::string progressText(int percent)
{
    return Catalogue::tr(animationProgressCaption, {{"percent", std::to_string(percent)}});
}

} // namespace

// One pass as a GIF, made in a page of its own, out of sight, opened with the fields, the views,
// the language and the projector as they are, at zoom 1 as the desktop's export makes a GIF: this
// one runs on as it was. That page is as large as the picture with the views beside it.
void WebWindowServices::saveAnimation()
{
    constexpr double animationZoom = 1.0;
    // A field the pass would refuse is said now, as Start says it, not by a page out of sight.
    if (!CheckFields(*this))
        return;
    const FieldTexts texts = fieldTexts();
    const Size picture = Views::withViews(pictureTwips(texts), m_motion.views(), Views::Side::Right);
    const Twips zoomed(cssDpi, 1.0, animationZoom);
    Browser::makeAnimation(
        Options::queryFor(texts, NumberSeparators::ofUser(), m_motion.views(), animationZoom, m_opening.language,
                          Projector::isOn()),
        std::ceil(zoomed.toLogical(picture.width)) + 1,
        std::ceil(zoomed.toLogical(picture.height) + Browser::viewport().menuBarHeight * animationZoom) + 1,
        progressText(0), CommandStatus::animationSaved());
}

void WebWindowServices::recordPass(Module1 &module)
{
    m_recordsPass = true;
    module.startUp();
    Browser::fontsLoaded();
    const FieldTexts texts = fieldTexts();
    const Rect device = pictureDevice();
    // The page that waits for the file is told how far it is, and given the browser, a few times a
    // second: its own animation and its Cancel run on meanwhile.
    auto told = std::chrono::steady_clock::now();
    PassRecorder recorder{{device.width, device.height}, {}};
    recorder.picture = [&](std::vector<std::uint8_t> &rgb) { composePicture(device, rgb); };
    recorder.progress = [&](int drawn, int frames) {
        const auto now = std::chrono::steady_clock::now();
        if (now - told >= std::chrono::milliseconds(50)) {
            told = now;
            Browser::animationProgress(progressText(100 * drawn / frames), double(drawn) / frames);
        }
    };
    const std::string file = animatedPass(module, displayRefresh, recorder);
    Browser::animationMade(Options::savedName(texts, NumberSeparators::ofUser()) + ".gif", file);
}

void WebWindowServices::AnimationStarted()
{
    m_motion.started();
}

void WebWindowServices::PassReplayed(int frames)
{
    m_motion.replayed(fieldTexts(), frames);
}

// A push shows at once, its caption and the torque curve's dot with it: paused, no frame would
// show it, and pushes would pile up unseen.
void WebWindowServices::PushRotor(double speed)
{
    const std::string pushed = m_motion.push(speed);
    if (pushed.empty())
        return;
    describeDiagram();
    drawViews();
    putChanged();
    Announce(pushed);
}

void WebWindowServices::Announce(const std::string &status)
{
    if (!status.empty() && m_announcing)
        Browser::announce(status);
}

void WebWindowServices::ShowPaused(bool paused)
{
    m_paused = paused;
    Browser::showPaused(paused);
    if (paused)
        showAngle(m_motion.angle());
    else
        Browser::hideAngle();
    describeDiagram();
}

// The slider at the frame shown, over the pass's frames.
void WebWindowServices::showAngle(double angle)
{
    const double periods = StrictNumber(m_motion.texts(fieldTexts())[std::size_t(Field::Duljina)]).value_or(0);
    Browser::showAngle(int(angle), std::max(0, int(std::lround(360 * periods)) - 1));
}

void WebWindowServices::chooseWinding()
{
    ViewSwitches views = m_motion.views();
    const WindingLayout chosen = Browser::chosenWinding();
    views.winding = {};
    views.harmonicAlone = 0;
    if (chosen.q >= WindingLayout::fewestSlots && chosen.q <= WindingLayout::mostSlots) {
        views.winding = {chosen.q, std::clamp(chosen.pitch, 1, 3 * chosen.q)};
        views.harmonicAlone = std::clamp(Browser::chosenHarmonic(), 0, Winding::highestHarmonic);
    }
    const std::string changed = m_motion.switchTo(views);
    viewsChanged();
    Announce(changed);
}

void WebWindowServices::choosePolePairs()
{
    ViewSwitches views = m_motion.views();
    views.polePairs = std::clamp(Browser::chosenPolePairs(), fewestPolePairs, mostPolePairs);
    const std::string changed = m_motion.switchTo(views);
    viewsChanged();
    Announce(changed);
}

void WebWindowServices::viewsChanged()
{
    describeDiagram();
    fitToViewport(Zoom::Keep);
    drawViews();
    putChanged();
}

void WebWindowServices::draw(Rect changed)
{
    m_changed.add(changed);
}

void WebWindowServices::Line(float x1, float y1, float x2, float y2, Colour colour)
{
    drawLine(m_twips.toDevice(x1, y1), m_twips.toDevice(x2, y2), canvasPixel(Projector::shown(colour)));
}

void WebWindowServices::Line(float x1, float y1, float x2, float y2)
{
    drawLine(m_twips.toDevice(x1, y1), m_twips.toDevice(x2, y2), foreground);
}

void WebWindowServices::drawLine(PointF from, PointF to, std::uint32_t colour)
{
    if (!keepsShown()) {
        m_shownKept = false;
        draw(rasterizeLine(m_drawing.buffer(), from, to, colour, m_thickness));
        return;
    }
    draw(rasterizeLine(m_drawing.buffer(), from, to, colour, m_thickness, beneathViews()));
}

void WebWindowServices::PSet(float x, float y)
{
    const PointF at = m_twips.toDevice(x, y);
    if (!keepsShown()) {
        m_shownKept = false;
        draw(rasterizePoint(m_drawing.buffer(), at, foreground, m_thickness));
        return;
    }
    draw(rasterizePoint(m_drawing.buffer(), at, foreground, m_thickness, beneathViews()));
}

// One frame per refresh of the display: only what changed is put, then the frame waits for the
// next refresh. Put before the wait, a frame is shown before any event that came during the wait
// is handled: nothing drawn before a Stop is shown after it.
void WebWindowServices::Present()
{
    putChanged();
    if (!m_recordsPass)
        Browser::nextRefresh();
}

// A pause the browser could not time is no pause: timers are not finer than a millisecond.
void WebWindowServices::Pause(std::chrono::nanoseconds length)
{
    const double milliseconds = std::chrono::duration<double, std::milli>(length).count();
    if (milliseconds >= 1 && !m_recordsPass)
        Browser::sleep(milliseconds);
}

void WebWindowServices::Caption(Label label, const std::string &text)
{
    if (const LabelSpec *entry = phaseLabel(label))
        Browser::setCaption(entry->name, text);
}

// A caption shows at the next refresh, before the frame is put on the screen.
void WebWindowServices::Refresh(Label)
{
}

std::string WebWindowServices::Text(Field field) const
{
    return Browser::fieldText(int(field));
}

std::int16_t WebWindowServices::MsgBox(const std::string &prompt, std::int16_t, const std::string &title)
{
    Browser::showWarning(prompt, title);
    return vbOK;
}
