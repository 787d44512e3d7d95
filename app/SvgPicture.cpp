// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgPicture.h"

#include "Module1.h"
#include "analysis/FieldViews.h"
#include "base/Projector.h"
#include "base/WindowServices.h"
#include "files/SvgFile.h"
#include "layout/VornelikLayout.h"
#include "text/Catalogue.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace VornelikLayout;

// Plays the first frames of a pass into a window that records instead of drawing, then writes what
// is left standing as one SVG text. svgPicture runs a Module1 of its own on a RecordingWindow,
// whose lines, dots, captions, last angle and tip it reads afterwards, so the pass must be played
// before anything is written. The parts follow in painting order: background, views, drawing,
// captions, end. Positions come in twips and are divided by this number, measured from the
// picture's corner.
constexpr double twipsPerUnit = 15;
constexpr Colour black = 0;

// A window that draws nothing and keeps what stands drawn: a line drawn again in the background
// colour, as a frame erases the last one's vectors, takes the line off.
class RecordingWindow : public WindowServices
{
public:
    struct Line
    {
        float x1, y1, x2, y2;
        Colour colour;
    };

    explicit RecordingWindow(const FieldTexts &texts) : m_texts(texts) {}

    void Show() override {}
    // Module1 takes 0 as no window open and gives up the pass; 1 lets each call draw its frame.
    std::int16_t DoEvents() override { return 1; }
    // Returns at once, so once the field check has stopped the animation the remaining passes run
    // through without blocking.
    void WaitForEvents() override {}
    void End() override {}
    // Module1 also calls this when a pass wraps round to angle 0, so frames beyond one pass leave
    // just the new pass's drawing. Captions stay.
    void Cls() override
    {
        lines.clear();
        dots.clear();
    }
    void Line(float x1, float y1, float x2, float y2, Colour colour) override
    {
        // The search starts at the newest line and takes off one match, so an older line in the
        // same place survives. All four coordinates must be equal, ends in the same order. Without
        // a match nothing is recorded, since background on background shows nothing.
        if (colour == backgroundColour) {
            for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
                if (line->x1 == x1 && line->y1 == y1 && line->x2 == x2 && line->y2 == y2) {
                    // A reverse iterator's base() is one element further on, so the next one's
                    // base() points at the line found. Erasing upsets the iterators, hence the
                    // return straight after.
                    lines.erase(std::next(line).base());
                    return;
                }
            }
            return;
        }
        lines.push_back({x1, y1, x2, y2, colour});
    }
    void Line(float x1, float y1, float x2, float y2) override { Line(x1, y1, x2, y2, black); }
    void PSet(float x, float y) override { dots.push_back({x, y}); }
    // Each frame overwrites the last one's values, so after the pass these belong to the last
    // frame that drew its views.
    void DrawViews(double frameAngle, float x, float y) override
    {
        angle = frameAngle;
        tip = {x, y};
    }
    void Present() override {}
    void Pause(std::chrono::nanoseconds) override {}
    void Caption(Label label, const std::string &text) override { captions[std::size_t(label)] = text; }
    void Refresh(Label) override {}
    std::string Text(Field field) const override { return m_texts[std::size_t(field)]; }
    // Answers at once, so a warning box never holds up the pass.
    std::int16_t MsgBox(const std::string &, std::int16_t, const std::string &) override { return vbOK; }

    // The word struct is needed: inside the class the plain name Line means the methods.
    std::vector<struct Line> lines;
    std::vector<PointF> dots;
    std::array<std::string, labelCount> captions{};
    double angle = 0;
    PointF tip;

private:
    FieldTexts m_texts;
};

// A caption as text: its first line at the top of its box, placed as its alignment places it.
std::string text(std::string_view caption, Rect twips, const Font &font, Alignment alignment, Colour colour,
                 Point origin)
{
    if (caption.empty())
        return {};
    // Points to pixels at 96 dots an inch: 12 points give 16.
    const double size = font.points * 96 / 72;
    double x = (twips.left - origin.x) / twipsPerUnit;
    // SVG places text by its baseline, so the first line's is one font size below the top of the
    // box.
    double y = (twips.top - origin.y) / twipsPerUnit + size;
    Svg::Anchor anchor = Svg::Anchor::Start;
    if (alignment == Alignment::TopCentred || alignment == Alignment::Centred) {
        x += twips.width / twipsPerUnit / 2;
        anchor = Svg::Anchor::Middle;
    } else if (alignment == Alignment::RightCentred) {
        x += twips.width / twipsPerUnit;
        anchor = Svg::Anchor::End;
    }
    // Centred in height: the baseline goes 0.35 of the size below the middle, so that the letters
    // stand about it. A box 300 twips high at the origin with size 16 gives 10 + 5.6 = 15.6.
    if (alignment == Alignment::Centred || alignment == Alignment::RightCentred)
        y = (twips.top - origin.y + twips.height / 2.0) / twipsPerUnit + size * 0.35;
    return Svg::text(caption, x, y, {font.family, size, font.bold, font.italic}, anchor, Projector::shown(colour));
}

bool meets(Rect a, Rect b)
{
    return !a.intersected(b).isEmpty();
}

// Given to the views' layer as its colour conversion, so a stroke's pixel is still a Colour and
// can go through Projector::shown like the other colours.
std::uint32_t colourItself(Colour colour)
{
    return colour;
}

} // namespace

std::string svgPicture(const SvgRequest &request)
{
    RecordingWindow window(request.texts);
    Module1 module(window);
    module.startUp();
    // With no frames the module is set up but not started: no vectors and no views, while the
    // layout's fixed lines and captions are still written.
    if (request.frames > 0) {
        module.Start_Click(0);
        for (int frame = 0; frame < request.frames; ++frame)
            module.animationPass();
    }

    const Rect picture = request.pictureTwips;
    const Point origin{picture.left, picture.top};
    const double thickness = Projector::thickness(1);
    // Twips of the form to units of the picture: a point 150 twips right of its left edge comes to
    // x = 10.
    const auto at = [&](double x, double y) {
        return PointF{(x - origin.x) / twipsPerUnit, (y - origin.y) / twipsPerUnit};
    };
    // Whole pixels, as the picture the window shows at zoom 1 is cut from its twips.
    std::string svg = Svg::begin(std::lround(picture.width / twipsPerUnit), std::lround(picture.height / twipsPerUnit),
                                 Projector::shown(backgroundColour));

    // The views as the last frame shows them, under the drawing, which a view never hides; in
    // units of a pixel at zoom 1, which the layer's strokes are in with a scale of 96 dots an inch.
    if (request.views.any() && request.frames > 0) {
        Views::Layer layer(colourItself);
        Svg::Paths views;
        const auto strokesOf = [&](ViewSwitches shown, Rect box) {
            const Twips twips = request.boxes.drawnTwips(Twips(96));
            for (const Views::Layer::Stroke &stroke : layer.strokes(twips, shown, request.boxes.drawnBox(box),
                                                                     request.texts, window.angle, window.tip,
                                                                     request.rotor, &request.trace)) {
                // Strokes are in pixels already, so the origin alone is divided; putting them
                // through at() would scale them twice.
                views.add(stroke.from.x - origin.x / twipsPerUnit, stroke.from.y - origin.y / twipsPerUnit,
                          stroke.to.x - origin.x / twipsPerUnit, stroke.to.y - origin.y / twipsPerUnit,
                          Projector::shown(Colour(stroke.pixel)));
            }
        };
        // The views over the diagram go in one call, with an empty box as they have no panel; then
        // each shown view with a panel gets a call with its own box.
        if (const ViewSwitches over = Views::overDiagram(request.views); over.any())
            strokesOf(over, {});
        for (const VornelikLayout::ViewSwitchSpec &row : VornelikLayout::viewSwitches()) {
            if (Views::hasPanel(row.view) && VornelikLayout::isShown(request.views, row.view))
                strokesOf(Views::onPanel(row.view, request.views), request.boxes.of(row.view));
        }
        svg += views.svg(thickness);
    }


    Svg::Paths drawing;
    for (const auto &line : window.lines) {
        const PointF from = at(line.x1, line.y1), to = at(line.x2, line.y2);
        drawing.add(from.x, from.y, to.x, to.y, Projector::shown(line.colour));
    }
    // These come from the layout's table and not from the window, so they stand whatever the pass
    // drew.
    for (const LineSpec &line : lines()) {
        const PointF from = at(line.twips.from.x, line.twips.from.y), to = at(line.twips.to.x, line.twips.to.y);
        drawing.add(from.x, from.y, to.x, to.y, Projector::shown(black));
    }
    svg += drawing.svg(thickness);
    std::vector<std::pair<double, double>> dots;
    for (const PointF &dot : window.dots) {
        const PointF centre = at(dot.x, dot.y);
        dots.emplace_back(centre.x, centre.y);
    }
    // Dots are sized by the stroke thickness, so both grow together.
    svg += Svg::dots(dots, 0.6 * thickness, Projector::shown(black));

    // The captions over the picture; the fields' own stand beside it, outside.
    for (const LabelSpec &entry : labels()) {
        if (entry.buddy || !meets(entry.twips, picture))
            continue;
        // A phase label shows what the last frame set, taken as it is; any other caption is looked
        // up in the catalogue.
        const std::string caption =
            entry.phaseLabel ? window.captions[std::size_t(*entry.phaseLabel)] : Catalogue::tr(entry.caption);
        svg += text(caption, entry.twips, entry.font, entry.alignment, entry.textColour.value_or(black), origin);
    }
    // Worked out once from the request's fields, as it is the same for every label.
    const Rotor::Drive drive = Rotor::drive(diagramReadings(request.texts));
    for (const ViewLabelSpec &entry : viewLabels()) {
        if (!Views::showsCaption(entry, request.views))
            continue;
        Rect place = entry.twips;
        // A copy, so that scaling one label's font leaves the next to start from the full size.
        Font font = viewLabelFont;
        // A label over the diagram is already placed in the form's twips. A panel's label is
        // placed from its box's corner and scaled with it: at scale 1.5, a left of 100 lands 150
        // twips into the box, and the font grows by the same factor.
        if (!Views::isOverDiagram(entry.view)) {
            const Rect box = request.boxes.of(entry.view);
            const auto scaled = [&](int twips) { return int(std::lround(twips * request.boxes.scale)); };
            place = {box.left + scaled(place.left), box.top + scaled(place.top), scaled(place.width),
                     scaled(place.height)};
            font.points *= request.boxes.scale;
        }
        svg += text(Views::labelText(entry, request.views, request.rotor, drive), place, font, entry.alignment,
                    entry.textColour, origin);
    }
    return svg + std::string(Svg::end);
}
