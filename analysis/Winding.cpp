// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Winding.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace Winding {

namespace {

// Places a phase's coil sides, turns them into the staircase of its MMF with that staircase's
// space harmonics, and splits one harmonic of the three phases' sum into two waves turning
// opposite ways. The PhaseWave constructor does the costly work from coilSides once, so that
// reading a height or a harmonic later is a lookup. phaseWaves keeps the last set of three waves,
// and movingHarmonic weighs such a set by the currents. Angles stay in degrees and meet this
// factor only where a trigonometric function needs radians.
constexpr double degree = std::numbers::pi / 180;

double wrapped(double x)
{
    // fmod keeps the sign of x, so −15 stays −15 here and needs the turn added to become 345.
    x = std::fmod(x, 360.0);
    return x < 0 ? x + 360 : x;
}

double shortening(const Layout &layout)
{
    return (layout.fullPitch() - layout.pitch) * layout.slotPitch();
}

} // namespace

Factors factors(const Layout &layout, int harmonic)
{
    const double nu = harmonic, q = layout.q, alpha = layout.slotPitch();
    // With q = 2, a slot pitch of 30° and y = 5, the fundamental gets sin 30° / (2·sin 15°) ≈
    // 0.966 and sin 75° ≈ 0.966.
    return {std::sin(nu * q * alpha / 2 * degree) / (q * std::sin(nu * alpha / 2 * degree)),
            std::sin(nu * layout.pitch / (3 * q) * 90 * degree)};
}

std::vector<CoilSide> coilSides(const Layout &layout, double axis)
{
    std::vector<CoilSide> sides;
    const double half = shortening(layout) / 2, alpha = layout.slotPitch();
    const auto belt = [&](double centre, int layer, double share) {
        for (int j = 0; j < layout.q; ++j)
            sides.push_back({wrapped(centre + (j - (layout.q - 1) / 2.0) * alpha), layer, share});
    };
    // With q = 2, y = 5, a slot pitch of 30° and axis 0, the + belts take 90° and 120° on top, 60°
    // and 90° below: slot 90° holds both layers. The − belts mirror them, so the shares sum to 0
    // and the staircase closes on itself.
    belt(axis + 90 + half, 0, +0.5);
    belt(axis + 90 - half, 1, +0.5);
    belt(axis - 90 + half, 0, -0.5);
    belt(axis - 90 - half, 1, -0.5);
    return sides;
}

std::vector<double> slotCentres(const Layout &layout, double axis)
{
    std::vector<double> centres;
    // The first slot of the top layer's + belt, so that the slots counted from it coincide with
    // the coil sides.
    const double first = axis + 90 + shortening(layout) / 2 - (layout.q - 1) / 2.0 * layout.slotPitch();
    for (int j = 0; j < 6 * layout.q; ++j)
        centres.push_back(wrapped(first + j * layout.slotPitch()));
    // Wrapping moves the slots past 360° to the front of the circle, which breaks the order they
    // were made in.
    std::sort(centres.begin(), centres.end());
    return centres;
}

// The staircase falls by a conductor's share where it passes one carrying current towards the
// reader: F' = −Σ share·δ(x − side), whose harmonic ν is (j/πν)·Σ share·e^{−jν·side}.
PhaseWave::PhaseWave(const Layout &layout, double axis)
{
    std::vector<CoilSide> sides = coilSides(layout, axis);
    std::sort(sides.begin(), sides.end(), [](const CoilSide &a, const CoilSide &b) { return a.at < b.at; });
    for (int nu = 1; nu <= highestHarmonic; ++nu) {
        std::complex<double> sum;
        for (const CoilSide &side : sides)
            sum += side.share * std::polar(1.0, -nu * side.at * degree);
        m_harmonics[std::size_t(nu)] = std::complex<double>(0, 1) / (std::numbers::pi * nu) * sum;
    }
    // A wave with no fundamental gets scale 0 and so becomes flat, instead of dividing by zero.
    const double scale = std::abs(m_harmonics[1]) > 0 ? 1 / std::abs(m_harmonics[1]) : 0;
    for (auto &harmonic : m_harmonics)
        harmonic *= scale;
    // The heights after each step, then the level that leaves the staircase's mean 0.
    double height = 0, area = 0, from = 0;
    // The sides must be sorted by now, as the height is a running sum. In the example above it
    // goes −0.5, −1.5, −2, −1.5, −0.5, 0; the mean is −1, which leaves +1 round the axis before
    // scaling.
    for (const CoilSide &side : sides) {
        height -= side.share;
        // Both layers of one slot make one step.
        if (!m_steps.empty() && std::abs(m_steps.back().first - side.at) < 1e-9)
            m_steps.back().second = height;
        else
            m_steps.emplace_back(side.at, height);
    }
    const double before = m_steps.empty() ? 0 : m_steps.back().second; // from 0 to the first step
    for (std::size_t i = 0; i < m_steps.size(); ++i) {
        const double level = i == 0 ? before : m_steps[i - 1].second;
        area += level * (m_steps[i].first - from);
        from = m_steps[i].first;
    }
    area += before * (360 - from);
    const double mean = area / 360;
    for (auto &[at, level] : m_steps)
        level = (level - mean) * scale;
}

double PhaseWave::at(double x) const
{
    if (m_steps.empty())
        return 0;
    x = wrapped(x);
    const auto after = std::upper_bound(m_steps.begin(), m_steps.end(), x,
                                        [](double place, const auto &step) { return place < step.first; });
    // A place exactly on a step gets the height after it; one before the first step lies on the
    // level that the last step left, since the gap is a circle.
    return after == m_steps.begin() ? m_steps.back().second : std::prev(after)->second;
}

const std::array<PhaseWave, 3> &phaseWaves(const Layout &layout, const std::array<double, 3> &axes)
{
    struct Kept
    {
        Layout layout;
        std::array<double, 3> axes;
        std::array<PhaseWave, 3> waves;
    };
    static std::optional<Kept> kept;
    // The axes are compared exactly, so even a tiny change rebuilds all three waves and replaces
    // those handed out before.
    if (!kept || kept->layout != layout || kept->axes != axes)
        kept.emplace(Kept{layout, axes, {PhaseWave(layout, axes[0]), PhaseWave(layout, axes[1]), PhaseWave(layout, axes[2])}});
    return kept->waves;
}

MovingHarmonic::Sense MovingHarmonic::sense() const
{
    const double ahead = std::abs(forward), behind = std::abs(backward);
    const double larger = std::max(ahead, behind);
    // Tested before the ratio, or two rounding remainders could pass for a pulsating or turning
    // wave.
    if (larger < 1e-9)
        return Sense::None;
    if (std::abs(ahead - behind) < 1e-6 * larger)
        return Sense::Pulsating;
    return ahead > behind ? Sense::Forward : Sense::Backward;
}

MovingHarmonic movingHarmonic(const std::array<PhaseWave, 3> &phases, int harmonic,
                              const std::array<double, 3> &currentsNow, const std::array<double, 3> &currentsBefore,
                              double angle)
{
    const double c = std::cos(angle * degree), s = std::sin(angle * degree);
    std::complex<double> alongCos, alongSin;
    for (std::size_t k = 0; k < 3; ++k) {
        // i(θ) = a·cos θ + b·sin θ, and i(θ − 90°) = a·sin θ − b·cos θ.
        const double a = c * currentsNow[k] + s * currentsBefore[k];
        // Solves the two equations above for a and b; at θ = 0 they are simply the current now and
        // minus the one before.
        const double b = s * currentsNow[k] - c * currentsBefore[k];
        alongCos += a * phases[k].harmonic(harmonic);
        alongSin += b * phases[k].harmonic(harmonic);
    }
    const std::complex<double> j(0, 1);
    MovingHarmonic moving;
    moving.now = alongCos * c + alongSin * s;
    // From cos θ and sin θ written as exponentials. With alongCos = 1 and alongSin = −j, cos(x −
    // θ) for ν = 1, backward is 0 and forward 1.
    moving.backward = (alongCos - j * alongSin) / 2.0;
    moving.forward = (alongCos + j * alongSin) / 2.0;
    return moving;
}

} // namespace Winding
