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
    const std::array<Winding::PhaseWave, 3> *stairs = winding.isSet() ? &Winding::phaseWaves(winding, wave.axes) : nullptr;
    for (int k = 0; k < 3; ++k) {
        const double current = wave.currents[std::size_t(k)];
        const double size = largestAmplitude > 0 && std::abs(current) >= faintest ? std::abs(current) / largestAmplitude
                                                                                   : 0;
        const double axis = wave.axes[std::size_t(k)];
        if (!stairs) {
            for (int m = 0; m < p; ++m) {
                result.sides.push_back({k, mechanical(axis + 90, m), current > 0, size});
                result.sides.push_back({k, mechanical(axis - 90, m), current < 0, size});
            }
            continue;
        }
        // A full pitch puts both layers' sides in one slot: one side that fills it.
        const bool doubleLayer = winding.pitch < winding.fullPitch();
        const std::vector<Winding::CoilSide> sides = Winding::coilSides(winding, axis);
        for (int m = 0; m < p; ++m) {
            for (const Winding::CoilSide &side : sides) {
                if (!doubleLayer && side.layer == 1)
                    continue;
                result.sides.push_back({k, mechanical(side.at, m), side.share * current > 0, size,
                                        doubleLayer ? side.layer : -1});
            }
        }
    }
    if (stairs) {
        const std::vector<double> centres = Winding::slotCentres(winding, wave.axes[0]);
        for (int m = 0; m < p; ++m) {
            for (const double centre : centres)
                result.slotPlaces.push_back(mechanical(centre, m));
        }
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
            mmf = 0;
            // At a step, the mean of the levels beside it.
            const double x = 360.0 * (i % perPolePair) / perPolePair;
            for (std::size_t k = 0; k < 3; ++k)
                mmf += wave.currents[k] * ((*stairs)[k].at(x - 1e-6) + (*stairs)[k].at(x + 1e-6)) / 2;
        }
        const double length = result.field && std::abs(mmf) >= faintest ? std::abs(mmf) / result.scale : 0;
        result.arrows.push_back({arrowAngle(i, p), mmf, length});
    }
    if (result.field) {
        for (int m = 0; m < p; ++m) {
            result.poles.push_back({mechanical(wave.crest, m), false});
            result.poles.push_back({mechanical(wave.crest + 180, m), true});
        }
    }
    result.fieldAxis = mechanical(wave.crest, 0);
    return result;
}

} // namespace CrossSection
