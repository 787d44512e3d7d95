// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analysis/LocusAnalysis.h"
#include "analysis/ReferenceFrames.h"
#include "analysis/Rotor.h"
#include "base/Colour.h"
#include "base/FieldTexts.h"
#include "base/LineRaster.h"
#include "base/Twips.h"
#include "base/ViewSwitches.h"
#include "layout/VornelikLayout.h"
#include "views/CrossSectionView.h"
#include "views/ViewStrokes.h"
#include "views/WaveView.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The views over the specified drawing, on a layer of their own: 0 is transparent, any other
// pixel stands over the drawing. A frame puts back the pixels the previous one overwrote and
// draws anew, so the drawing beneath is never touched.
namespace Views {

// What a frame read and drew, which its views are drawn from: kept, so that a view turned on
// while the animation stands shows that frame, even after a field has been edited since.
struct FrameRecord
{
    FieldTexts texts;
    double angle = 0;
    PointF tip; // the resultant's, twips
};

// Where the wave view stands, in twips on the client area: beside what the picture reaches, to
// its right where the client area is wide enough, else below it where it is tall enough, else at
// the client area's upper right corner, over the picture: always seen whole.
enum class Side { Right, Below, BelowStacked };
Rect waveBox(Size pictureTwips, Side side, double scale = 1);
Rect waveBox(Size pictureTwips, Size clientTwips);
// The picture with the wave view on the given side.
Size withWave(Size pictureTwips, Side side);
// Where the views beside the picture stand, in twips on the client area; an empty box for one
// that is off. To the picture's right they stand one above the other, the wave on top; below it,
// side by side, the wave on the left, or on a narrow screen one above the other (BelowStacked).
// Where the client area has room for them neither right of nor below the picture, they become
// smaller, down to `smallestViewScale` of their size; with no room even then, they stand within
// the client area all the same, that small, at its upper right corner, over the picture.
constexpr double smallestViewScale = 0.6;
struct ViewBoxes
{
    Rect wave;
    Rect crossSection;
    Rect frames;
    // The views' size against their own: a view draws in its box as it would in one `scale`
    // times as large, with twips `scale` times as large.
    double scale = 1;
    Rect united() const { return wave.united(crossSection).united(frames); }
    // The box a view is drawn in, or for one shown within another, that one's; none for a view
    // over the diagram.
    Rect of(VornelikLayout::ViewOf view) const;
    Rect drawnBox(Rect box) const;
    Twips drawnTwips(const Twips &twips) const { return twips.scaled(scale); }
    friend bool operator==(const ViewBoxes &, const ViewBoxes &) = default;
};
// Whether a view is drawn on a panel of its own beside the picture; else it is drawn over the
// diagram (the components), or within another view (the rotor).
bool hasPanel(VornelikLayout::ViewOf view);
// Whether a view is drawn over the diagram, neither on a panel nor within another view.
bool isOverDiagram(VornelikLayout::ViewOf view);
// Whether a view draws in the diagram, over it alone or beside its panel (the reference frames' axes).
bool drawsInDiagram(VornelikLayout::ViewOf view);
// Whether `views` show any view on a panel beside the picture.
bool showsPanels(ViewSwitches views);
// What the panel of a view draws of `views`: the view, those shown within it, and the settings
// the views share (the pole pairs, the winding).
ViewSwitches onPanel(VornelikLayout::ViewOf view, ViewSwitches views);
// Of the views that `views` show, those drawn in the diagram, and the reference frames' speed.
ViewSwitches overDiagram(ViewSwitches views);
ViewBoxes viewBoxes(Size pictureTwips, ViewSwitches views, Side side, double scale = 1);
ViewBoxes viewBoxes(Size pictureTwips, ViewSwitches views, Size clientTwips);
// The picture with the views beside it on the given side.
Size withViews(Size pictureTwips, ViewSwitches views, Side side);
// How far right and down the picture reaches with the views drawn in the diagram: what the fields
// draw, and the reference frames' turning axes with their names.
Size pictureExtent(const FieldTexts &texts, ViewSwitches views);

// The wave box in device pixels, its corner on the grid of cells of the given thickness: the
// rectangle of a panel of its own that the wave is drawn on, opaque, as it stands beside the
// picture and over nothing of it.
Rect wavePanel(Rect waveBoxTwips, const Twips &twips, int thickness);

// A view's caption as it shows with these views, in the chosen language; empty where it shows
// nothing: the wave's note of the periods a revolution holds, with one pole pair. The rotor's
// tells its speed and slip, changing as it runs; a winding's, its factors.
//
// Whether a caption shows: with its view, and a winding's only with a winding in slots.
std::string labelText(const VornelikLayout::ViewLabelSpec &label, ViewSwitches views, const Rotor::State &rotor = {},
                      const Rotor::Drive &drive = {});

bool showsCaption(const VornelikLayout::ViewLabelSpec &label, ViewSwitches views);
// Whether a caption tells the rotor's speed and slip, which change as it runs.
inline bool showsTheRotor(const VornelikLayout::ViewLabelSpec &label)
{
    return std::string_view(label.caption).find("{slip}") != std::string_view::npos;
}

// One of the choices of pole pairs, "2 pole pairs", in the chosen language.
std::string polePairsChoice(int polePairs);
// One of the winding's choices, in the chosen language: its slots per pole and phase, "q = 2", or
// the ideal winding for 0; its coils' pitch, "y = 5/6".
std::string windingSlotsChoice(int q);
std::string coilPitchChoice(int pitch, int fullPitch);
// The harmonic shown alone, "only ν = 5", or the whole wave for 0.
std::string harmonicAloneChoice(int harmonic);
// The reference frames' speed, "d-q frame: synchronous forward".
std::string frameSpeedChoice(FrameSpeed speed);

class Layer
{
public:
    // The layer's pixel for an opaque colour, in the front-end's pixel format.
    using PixelOf = Views::PixelOf;
    explicit Layer(PixelOf pixelOf) : m_pixelOf(pixelOf) {}

    // One frame at `angle` (degrees), whose resultant tip the diagram drew at `resultantTip`
    // (twips), from the field texts as the frame read them, on a buffer whose first pixel stands
    // at `origin` (device pixels). The wave, or the cross-section, stands in `waveBoxTwips`; the
    // rotor, where the views show it, as `rotor` has run. Returns the rectangles of the buffer
    // that changed.
    // The reference frames' curves, and their axes' angle, from the pass as `trace` holds it.
    std::vector<Rect> drawFrame(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                Rect waveBoxTwips, const FieldTexts &texts, double angle, PointF resultantTip,
                                Point origin = {}, const Rotor::State &rotor = {},
                                const ReferenceFrames::Trace *trace = nullptr);
    // The same over the drawing it stands on, a buffer of the layer's size: wherever the drawing
    // has drawn (its pixel is not `background`), the layer stays transparent, so that the drawing
    // shows; wherever it has not, the view's pixel is there. Made again at every frame, so a
    // still stroke shows again where the drawing has been erased.
    //
    // Where `shown` is given, the picture as it shows, a buffer of the same size that holds the
    // drawing with the layer over it, it is kept so wherever the layer changed: a pixel at a time
    // where only the moving strokes moved, which spares blending all they swept. Told every pixel
    // the drawing set since the last frame, the layer looks again only at those of its still
    // strokes.
    struct Shown
    {
        PixelBuffer pixels;
        std::span<const std::ptrdiff_t> drawnSince;
    };
    std::vector<Rect> drawFrame(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                const FieldTexts &texts, double angle, PointF resultantTip, PixelBuffer drawing,
                                std::uint32_t background, const ReferenceFrames::Trace *trace = nullptr,
                                Shown shown = {});
    // Takes the views off the layer.
    std::vector<Rect> erase(PixelBuffer layer);
    // A rectangle round every pixel the views have on the layer now: elsewhere it is transparent.
    Rect drawn() const;
    // The layer was cleared or replaced as a whole: nothing of it is left to erase.
    void forget();

    using Stroke = Views::Stroke;

    // The strokes of one frame's views, the still and the moving ones, each path's chords among
    // them, in device pixels at this scale, their pixel as the layer's PixelOf gives it: for a
    // picture in vectors.
    std::vector<Stroke> strokes(const Twips &twips, ViewSwitches views, Rect waveBoxTwips, const FieldTexts &texts,
                                double angle, PointF resultantTip, const Rotor::State &rotor = {},
                                const ReferenceFrames::Trace *trace = nullptr);

private:
    bool read(const FieldTexts &texts);
    // The frame's strokes; the moving ones over the drawing where it is given.
    std::vector<Rect> drawStrokes(PixelBuffer layer, const Twips &twips, int thickness, ViewSwitches views,
                                  Rect waveBoxTwips, const FieldTexts &texts, double angle, PointF resultantTip,
                                  Point origin, const Rotor::State &rotor, const ReferenceFrames::Trace *trace,
                                  const Over *over);
    void collect(Strokes &strokes, ViewSwitches views, Rect waveBoxTwips, double angle, PointF resultantTip,
                 const Rotor::State &rotor, const ReferenceFrames::Trace *trace);

    PixelOf m_pixelOf;
    int m_thickness = 1;
    // What stands still while the fields do not change, drawn first and kept from frame to frame;
    // what moves with every frame, drawn over it. Each with what it overwrote, and where.
    std::vector<Stroke> m_stills;
    // What the still strokes were made from besides the fields; made again only when it changes.
    struct StillsMadeFrom
    {
        ViewSwitches views;
        Rect waveBox;
        double scale;
        Point origin;
        int thickness;
        friend bool operator==(const StillsMadeFrom &, const StillsMadeFrom &) = default;
    };
    std::optional<StillsMadeFrom> m_stillsMadeFrom;
    PixelUndo m_stillsUndo, m_movingsUndo;
    // Whether this frame put back more than the last frame's moving strokes: the still strokes, or
    // the trace; and whether it drew the still strokes anew.
    bool m_putBackMore = false;
    bool m_stillsRedrawn = false;
    // Each pixel's still stroke colour, or 0, while the picture shown is kept: a pixel the drawing
    // sets or clears shows its still stroke as the drawing lets it now, and so does a moving
    // stroke's pixel when the stroke leaves it, however long it was covered. Only the rows the still strokes reach, from the offset of the first; made for a buffer of
    // that many pixels. A byte a pixel, the colour's place in a table (0 for none), so that the
    // map stays in the processor's cache: the still strokes have a few colours.
    std::vector<std::uint8_t> m_stillAt;
    std::vector<std::uint32_t> m_stillColours;
    bool m_stillColoursFit = false;
    std::ptrdiff_t m_stillAtFrom = 0;
    std::size_t m_stillAtFor = 0;
    bool m_stillAtKnown = false;
    std::uint32_t stillAt(std::ptrdiff_t offset) const
    {
        const std::ptrdiff_t i = offset - m_stillAtFrom;
        return i >= 0 && std::size_t(i) < m_stillAt.size() ? m_stillColours[m_stillAt[std::size_t(i)]] : 0;
    }
    // The chords of the reference frames' curves, drawn as the pass grows and kept between the
    // still strokes and the moving ones: those of this frame, what they overwrote, where they
    // stand, and the trace's point they reach, with its angle, which tells whether the pass goes
    // on from there.
    std::vector<Stroke> m_tracedLines;
    PixelUndo m_traceUndo;
    std::vector<Rect> m_traceChanged;
    std::size_t m_tracedReached = 0;
    std::optional<double> m_tracedAngle;
    // Every pixel of the still strokes with its colour, for the drawing beneath to be shown through.
    std::vector<std::pair<std::ptrdiff_t, std::uint32_t>> m_stillPixels;
    std::vector<Rect> m_stillsChanged, m_movingsChanged; // by group, device pixels
    // Room kept for collecting a frame's strokes.
    std::vector<Stroke> m_spareStills;
    MovingStrokes m_movings;
    std::vector<Path> m_paths;
    std::vector<PointF> m_pathPoints;
    // The fields as last read, and what they give.
    FieldTexts m_texts;
    DiagramReadings m_readings;
    Locus m_locus;
    Rotor::Drive m_drive;
    Rotor::TorqueCurves m_torqueCurves; // and the largest torque on them, which fills the panel
    double m_largestTorque = 0;
    int m_passFrames = 0;
};

// A view on an opaque panel of its own, where `wavePanel` puts its box on the client area; made
// again when that place changes. The front-end shows the panel's pixels over the drawing there.
class Panel
{
public:
    // The panel of the one view that `shown` turns on: the wave or the cross-section.
    Panel(Layer::PixelOf pixelOf, ViewSwitches shown) : m_strokes(pixelOf), m_shown(shown) {}

    // One frame of the view on a panel of `background` pixels, in its box; the cross-section's with
    // its rotor as it has run, where it is given. Returns the rectangles of the client area that
    // changed: where the panel stands when it is new, and where it stood when it has moved.
    std::vector<Rect> drawFrame(const Twips &twips, int thickness, std::uint32_t background, Rect boxTwips,
                                const FieldTexts &texts, double angle, PointF resultantTip, int polePairs = 1,
                                const Rotor::State *rotor = nullptr, WindingLayout winding = {},
                                int harmonicAlone = 0, const ReferenceFrames::Trace *trace = nullptr,
                                FrameSpeed frameSpeed = FrameSpeed::Forward);
    // Takes the panel away. Returns what it covered, which shows the drawing again.
    Rect drop();
    // The picture was cleared or rescaled as a whole: no panel is left to take away.
    void forget();

    bool isShown() const { return !m_pixels.empty(); }
    Rect rect() const { return m_rect; } // on the client area, device pixels
    PixelBuffer pixels() { return {m_pixels.data(), m_rect.width, m_rect.height, m_rect.width}; }
    const std::uint32_t *data() const { return m_pixels.data(); }

private:
    Layer m_strokes;
    ViewSwitches m_shown;
    std::vector<std::uint32_t> m_pixels;
    Rect m_rect;
};

class WavePanel : public Panel
{
public:
    explicit WavePanel(Layer::PixelOf pixelOf) : Panel(pixelOf, {.wave = true}) {}
};

class CrossSectionPanel : public Panel
{
public:
    explicit CrossSectionPanel(Layer::PixelOf pixelOf) : Panel(pixelOf, {.crossSection = true}) {}
};

} // namespace Views
