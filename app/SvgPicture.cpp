// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgPicture.h"

#include "Module1.h"
#include "analysis/FieldViews.h"
#include "base/Projector.h"
#include "base/WindowServices.h"
#include "layout/VornelikLayout.h"
#include "text/Catalogue.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace VornelikLayout;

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
    std::int16_t DoEvents() override { return 1; }
    void WaitForEvents() override {}
    void End() override {}
    void Cls() override
    {
        lines.clear();
        dots.clear();
    }
    void Line(float x1, float y1, float x2, float y2, Colour colour) override
    {
        if (colour == backgroundColour) {
            for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
                if (line->x1 == x1 && line->y1 == y1 && line->x2 == x2 && line->y2 == y2) {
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
    std::int16_t MsgBox(const std::string &, std::int16_t, const std::string &) override { return vbOK; }

    std::vector<struct Line> lines;
    std::vector<PointF> dots;
    std::array<std::string, labelCount> captions{};
    double angle = 0;
    PointF tip;

private:
    FieldTexts m_texts;
};

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    while (shown.back() == '0')
        shown.pop_back();
    if (shown.back() == '.')
        shown.pop_back();
    return shown == "-0" ? "0" : shown;
}

std::string cssColour(Colour colour)
{
    colour = Projector::shown(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(colour & 0xFF), unsigned((colour >> 8) & 0xFF),
                  unsigned((colour >> 16) & 0xFF));
    return text;
}

std::string escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Lines in the order drawn, each run of one colour in one path of moves and lines: far smaller
// than an element each, and what is drawn later stays over what was drawn before.
class Paths
{
public:
    void add(double x1, double y1, double x2, double y2, Colour colour)
    {
        if (m_runs.empty() || m_runs.back().first != colour)
            m_runs.emplace_back(colour, std::string());
        m_runs.back().second += 'M' + number(x1) + ' ' + number(y1) + 'L' + number(x2) + ' ' + number(y2);
    }
    std::string svg(double width) const
    {
        std::string out;
        for (const auto &[colour, path] : m_runs)
            out += "<path fill=\"none\" stroke=\"" + cssColour(colour) + "\" stroke-width=\"" + number(width)
                + "\" stroke-linecap=\"square\" d=\"" + path + "\"/>\n";
        return out;
    }

private:
    std::vector<std::pair<Colour, std::string>> m_runs;
};

// A family as a stack a renderer can fall back along: where the window's own font is missing (a
// browser that does not ask fontconfig, say), the free one drawn like it, and then the kind.
std::string familyStack(std::string_view family)
{
    if (family == "Comic Sans MS")
        return "'Comic Sans MS', 'Comic Neue', cursive";
    if (family == "Courier New")
        return "'Courier New', 'Liberation Mono', monospace";
    return "'" + std::string(family) + "'";
}

// A caption as text: its first line at the top of its box, placed as its alignment places it.
std::string text(std::string_view caption, Rect twips, const Font &font, Alignment alignment, Colour colour,
                 Point origin)
{
    if (caption.empty())
        return {};
    const double size = font.points * 96 / 72;
    double x = (twips.left - origin.x) / twipsPerUnit;
    double y = (twips.top - origin.y) / twipsPerUnit + size;
    std::string anchor = "start";
    if (alignment == Alignment::TopCentred || alignment == Alignment::Centred) {
        x += twips.width / twipsPerUnit / 2;
        anchor = "middle";
    } else if (alignment == Alignment::RightCentred) {
        x += twips.width / twipsPerUnit;
        anchor = "end";
    }
    if (alignment == Alignment::Centred || alignment == Alignment::RightCentred)
        y = (twips.top - origin.y + twips.height / 2.0) / twipsPerUnit + size * 0.35;
    return "<text x=\"" + number(x) + "\" y=\"" + number(y) + "\" font-family=\"" + escaped(familyStack(font.family))
        + "\" font-size=\"" + number(size) + "\"" + (font.bold ? " font-weight=\"bold\"" : "")
        + (font.italic ? " font-style=\"italic\"" : "") + " text-anchor=\"" + anchor + "\" fill=\""
        + cssColour(colour) + "\">" + escaped(caption) + "</text>\n";
}

bool meets(Rect a, Rect b)
{
    return !a.intersected(b).isEmpty();
}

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
    if (request.frames > 0) {
        module.Start_Click(0);
        for (int frame = 0; frame < request.frames; ++frame)
            module.animationPass();
    }

    const Rect picture = request.pictureTwips;
    const Point origin{picture.left, picture.top};
    const double thickness = Projector::thickness(1);
    const auto at = [&](double x, double y) {
        return PointF{(x - origin.x) / twipsPerUnit, (y - origin.y) / twipsPerUnit};
    };
    // Whole pixels, as the picture the window shows at zoom 1 is cut from its twips.
    const std::string width = std::to_string(std::lround(picture.width / twipsPerUnit));
    const std::string height = std::to_string(std::lround(picture.height / twipsPerUnit));
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + ' ' + height + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"" + cssColour(backgroundColour) + "\"/>\n";

    // The views as the last frame shows them, under the drawing, which a view never hides; in
    // units of a pixel at zoom 1, which the layer's strokes are in with a scale of 96 dots an inch.
    if (request.views.any() && request.frames > 0) {
        Views::Layer layer(colourItself);
        Paths views;
        const auto strokesOf = [&](ViewSwitches shown, Rect box) {
            const Twips twips = request.boxes.drawnTwips(Twips(96));
            for (const Views::Layer::Stroke &stroke : layer.strokes(twips, shown, request.boxes.drawnBox(box),
                                                                     request.texts, window.angle, window.tip,
                                                                     request.rotor)) {
                views.add(stroke.from.x - origin.x / twipsPerUnit, stroke.from.y - origin.y / twipsPerUnit,
                          stroke.to.x - origin.x / twipsPerUnit, stroke.to.y - origin.y / twipsPerUnit,
                          Colour(stroke.pixel));
            }
        };
        if (request.views.components)
            strokesOf({.components = true}, {});
        if (request.views.wave)
            strokesOf({.wave = true}, request.boxes.wave);
        if (request.views.crossSection)
            strokesOf({.crossSection = true, .rotor = request.views.rotor, .polePairs = request.views.polePairs},
                      request.boxes.crossSection);
        svg += views.svg(thickness);
    }


    Paths drawing;
    for (const auto &line : window.lines) {
        const PointF from = at(line.x1, line.y1), to = at(line.x2, line.y2);
        drawing.add(from.x, from.y, to.x, to.y, line.colour);
    }
    for (const LineSpec &line : lines()) {
        const PointF from = at(line.twips.from.x, line.twips.from.y), to = at(line.twips.to.x, line.twips.to.y);
        drawing.add(from.x, from.y, to.x, to.y, black);
    }
    svg += drawing.svg(thickness);
    svg += "<g fill=\"" + cssColour(black) + "\">\n";
    for (const PointF &dot : window.dots) {
        const PointF centre = at(dot.x, dot.y);
        svg += "<circle cx=\"" + number(centre.x) + "\" cy=\"" + number(centre.y) + "\" r=\""
            + number(0.6 * thickness) + "\"/>\n";
    }
    svg += "</g>\n";

    // The captions over the picture; the fields' own stand beside it, outside.
    for (const LabelSpec &entry : labels()) {
        if (entry.buddy || !meets(entry.twips, picture))
            continue;
        const std::string caption =
            entry.phaseLabel ? window.captions[std::size_t(*entry.phaseLabel)] : Catalogue::tr(entry.caption);
        svg += text(caption, entry.twips, entry.font, entry.alignment, entry.textColour.value_or(black), origin);
    }
    const Rotor::Drive drive = Rotor::drive(diagramReadings(request.texts));
    for (const ViewLabelSpec &entry : viewLabels()) {
        if (!isShown(request.views, entry.view))
            continue;
        Rect place = entry.twips;
        Font font = viewLabelFont;
        if (entry.view != ViewOf::Components) {
            const Rect box = entry.view == ViewOf::Wave ? request.boxes.wave : request.boxes.crossSection;
            const auto scaled = [&](int twips) { return int(std::lround(twips * request.boxes.scale)); };
            place = {box.left + scaled(place.left), box.top + scaled(place.top), scaled(place.width),
                     scaled(place.height)};
            font.points *= request.boxes.scale;
        }
        svg += text(Views::labelText(entry, request.views, request.rotor, drive), place, font, entry.alignment,
                    entry.textColour, origin);
    }
    return svg + "</svg>\n";
}
