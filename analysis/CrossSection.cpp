// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CrossSection.h"

#include "FieldViews.h"
#include "Winding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace CrossSection {

namespace {

constexpr double degree = std::numbers::pi / 180;

double degreesIn360(double degrees)
{
    const double folded = std::fmod(degrees, 360.0);
    return folded < 0 ? folded + 360.0 : folded;
}

// What a winding in slots puts round the gap while it and the axes stay, as from frame to frame
// they do: each phase's coil sides, where each stands and which way its share of the current
// runs; the slots; and at each arrow, each phase's staircase at unit current, the mean of the
// levels beside it where a step stands there. Made once, and kept until either changes.
struct WindingPlaces
{
    struct Side
    {
        int phase;
        double angle; // mechanical
        bool positive;
        int layer;
    };
    std::vector<Side> sides;
    std::vector<double> slotPlaces;
    std::vector<std::array<double, 3>> arrowLevels;
};

const WindingPlaces &windingPlaces(const WindingLayout &winding, const std::array<double, 3> &axes, int p)
{
    struct Kept
    {
        WindingLayout winding;
        std::array<double, 3> axes;
        int polePairs;
        WindingPlaces places;
    };
    static std::optional<Kept> kept;
    if (kept && kept->winding == winding && kept->axes == axes && kept->polePairs == p)
        return kept->places;
    const auto mechanical = [p](double electrical, int m) { return degreesIn360((electrical + 360.0 * m) / p); };
    WindingPlaces places;
    // A full pitch puts both layers' sides in one slot: one side that fills it.
    const bool doubleLayer = winding.pitch < winding.fullPitch();
    for (int k = 0; k < 3; ++k) {
        const std::vector<Winding::CoilSide> sides = Winding::coilSides(winding, axes[std::size_t(k)]);
        for (int m = 0; m < p; ++m) {
            for (const Winding::CoilSide &side : sides) {
                if (!doubleLayer && side.layer == 1)
                    continue;
                places.sides.push_back({k, mechanical(side.at, m), side.share > 0, doubleLayer ? side.layer : -1});
            }
        }
    }
    const std::vector<double> centres = Winding::slotCentres(winding, axes[0]);
    for (int m = 0; m < p; ++m) {
        for (const double centre : centres)
            places.slotPlaces.push_back(mechanical(centre, m));
    }
    const std::array<Winding::PhaseWave, 3> &stairs = Winding::phaseWaves(winding, axes);
    const int perPolePair = arrowsPerPolePair(p);
    for (int i = 0; i < perPolePair; ++i) {
        const double x = 360.0 * i / perPolePair;
        std::array<double, 3> levels{};
        for (std::size_t k = 0; k < 3; ++k)
            levels[k] = (stairs[k].at(x - 1e-6) + stairs[k].at(x + 1e-6)) / 2;
        places.arrowLevels.push_back(levels);
    }
    kept.emplace(Kept{winding, axes, p, std::move(places)});
    return kept->places;
}

} // namespace

Machine machine(const DiagramReadings &readings, double angle, int polePairs, const WindingLayout &winding)
{
    const int p = std::clamp(polePairs, fewestPolePairs, mostPolePairs);
    const GapWave wave = gapWave(readings, angle);
    const double largestAmplitude = std::max({std::abs(readings.amplitudes[0]), std::abs(readings.amplitudes[1]),
                                              std::abs(readings.amplitudes[2])});
    const auto mechanical = [p](double electrical, int m) { return degreesIn360((electrical + 360.0 * m) / p); };

    // What is fainter than this is nothing: no mark, no arrow, no pole.
    const double faintest = faintestShare * largestAmplitude;

    Machine result;
    result.polePairs = p;
    result.scale = mmfScale(readings, analyseLocus(readings));
    result.field = largestAmplitude > 0 && wave.height >= faintest;
    const WindingPlaces *stairs = winding.isSet() ? &windingPlaces(winding, wave.axes, p) : nullptr;
    std::array<double, 3> sizes{};
    if (!stairs)
        result.sides.reserve(std::size_t(6 * p));
    for (int k = 0; k < 3; ++k) {
        const double current = wave.currents[std::size_t(k)];
        const double size = largestAmplitude > 0 && std::abs(current) >= faintest ? std::abs(current) / largestAmplitude
                                                                                   : 0;
        sizes[std::size_t(k)] = size;
        const double axis = wave.axes[std::size_t(k)];
        if (!stairs) {
            for (int m = 0; m < p; ++m) {
                result.sides.push_back({k, mechanical(axis + 90, m), current > 0, size});
                result.sides.push_back({k, mechanical(axis - 90, m), current < 0, size});
            }
        }
    }
    if (stairs) {
        result.sides.reserve(stairs->sides.size());
        for (const WindingPlaces::Side &side : stairs->sides) {
            const double current = wave.currents[std::size_t(side.phase)];
            result.sides.push_back({side.phase, side.angle, side.positive ? current > 0 : current < 0,
                                    sizes[std::size_t(side.phase)], side.layer});
        }
        result.slotPlaces = stairs->slotPlaces;
    }
    // Σ iₖ·cos(x − αₖ) = cos x·Σ iₖ·cos αₖ + sin x·Σ iₖ·sin αₖ: one sine and cosine an arrow.
    double along = 0, across = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        along += wave.currents[k] * std::cos(wave.axes[k] * degree);
        across += wave.currents[k] * std::sin(wave.axes[k] * degree);
    }
    // The arrows stand at the same electrical angles under every pole pair: their cosines and
    // sines, worked out once.
    // sines, worked out once for the densest spacing, of which the others take every n-th.
    static const auto electrical = [] {
        std::array<std::pair<double, double>, arrowsPerPolePair(1)> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double at = arrowAngle(int(i), 1) * degree;
            table[i] = {std::cos(at), std::sin(at)};
        }
        return table;
    }();
    const int perPolePair = arrowsPerPolePair(p);
    const int spacing = arrowsPerPolePair(1) / perPolePair;
    result.arrows.reserve(std::size_t(perPolePair * p));
    for (int i = 0; i < perPolePair * p; ++i) {
        const auto &[cosine, sine] = electrical[std::size_t(i % perPolePair * spacing)];
        double mmf = along * cosine + across * sine;
        if (stairs) {
            // At a step, the mean of the levels beside it.
            const std::array<double, 3> &levels = stairs->arrowLevels[std::size_t(i % perPolePair)];
            mmf = 0;
            for (std::size_t k = 0; k < 3; ++k)
                mmf += wave.currents[k] * levels[k];
        }
        const double length = result.field && std::abs(mmf) >= faintest ? std::abs(mmf) / result.scale : 0;
        result.arrows.push_back({arrowAngle(i, p), mmf, length});
    }
    if (result.field) {
        result.poles.reserve(std::size_t(2 * p));
        for (int m = 0; m < p; ++m) {
            result.poles.push_back({mechanical(wave.crest, m), false});
            result.poles.push_back({mechanical(wave.crest + 180, m), true});
        }
    }
    result.fieldAxis = mechanical(wave.crest, 0);
    return result;
}

} // namespace CrossSection
