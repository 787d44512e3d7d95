// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/WindingLayout.h"

#include <array>
#include <complex>
#include <vector>

// A real three-phase winding in slots, as the textbook lays it out: q slots per pole and phase,
// each phase's coil sides in 60° belts round its own axis αₖ ± 90°, and coils of y slots, full
// pitch at 3q. A short pitch makes a double-layer winding, the layers' belts y − 3q slots apart.
// Its MMF along the gap is a staircase: a step at every coil side, as high as its current.
// Angles in electrical degrees; over one pole pair, as the gap wave is drawn.
namespace Winding {

using Layout = WindingLayout;
inline constexpr int highestHarmonic = Layout::highestHarmonic;

// The textbook's factors of harmonic ν: the distribution factor
// k_d = sin(ν·q·α/2) / (q·sin(ν·α/2)), the pitch factor k_p = sin(ν·(y/3q)·90°), and their
// product, the winding factor; signed, as the formulas give them.
struct Factors
{
    double distribution = 1;
    double pitch = 1;
    double winding() const { return distribution * pitch; }
};
Factors factors(const Layout &layout, int harmonic);

// A coil side of one phase: where it stands on the gap, in which layer (0 the top, the one nearer
// the gap; 1 the bottom), and its share of the phase's current, +½ or −½ (each layer holds half
// the conductors; a single-layer winding's slot, both halves the same).
struct CoilSide
{
    double at = 0; // electrical degrees in [0, 360)
    int layer = 0;
    double share = 0;
};
// Phase k's coil sides, with its axis at `axis`: a belt of q slots centred on axis + 90° + ε/2
// and one on axis + 90° − ε/2, each share +½, and the same round axis − 90° with −½, where
// ε = (3q − y)·α is the shortening; with the default axes the three phases share the slots.
std::vector<CoilSide> coilSides(const Layout &layout, double axis);
// Where the slots stand, the slot pitch apart: for every phase the same where the axes stand a
// multiple of the slot pitch apart.
std::vector<double> slotCentres(const Layout &layout, double axis);

// The MMF of one phase at unit current, as the gap wave draws it: the staircase scaled so that its
// fundamental is cos(x − axis), as the ideal winding's whole wave is. Its harmonic ν then has the
// amplitude k_wν / (ν·k_w1).
class PhaseWave
{
public:
    PhaseWave(const Layout &layout, double axis);
    // At the gap angle x.
    double at(double x) const;
    // The complex amplitude of harmonic ν: the wave holds Re(amplitude(ν)·e^{jνx}).
    std::complex<double> harmonic(int harmonic) const { return m_harmonics[std::size_t(harmonic)]; }
    // The places of its steps and, after each, the height the staircase stands at, in order
    // round the gap from 0.
    const std::vector<std::pair<double, double>> &steps() const { return m_steps; }

private:
    std::vector<std::pair<double, double>> m_steps;
    std::array<std::complex<double>, highestHarmonic + 1> m_harmonics{};
};

// The three phases' waves with these axes: made once, and kept while the winding and the axes
// stay, as from frame to frame they do. The reference holds until the next call.
const std::array<PhaseWave, 3> &phaseWaves(const Layout &layout, const std::array<double, 3> &axes);

// One space harmonic of the three phases' sum as it moves: the wave Re(C(θ)·e^{jνx}) with
// C(θ) = backward·e^{jθ} + forward·e^{−jθ}, θ the electrical angle of the currents. The forward
// part moves towards increasing x by θ/ν, the backward part the other way; the harmonic turns the
// way of the larger, and pulsates where they are equal.
struct MovingHarmonic
{
    std::complex<double> now;      // C at this frame
    std::complex<double> forward;  // its part moving forward
    std::complex<double> backward; // and backward
    enum class Sense { Forward, Backward, Pulsating, None };
    Sense sense() const;
};
// From the phases' waves and their currents at θ and at θ − 90°: a sinusoidal current
// a·cos θ + b·sin θ is known by its values there.
MovingHarmonic movingHarmonic(const std::array<PhaseWave, 3> &phases, int harmonic,
                              const std::array<double, 3> &currentsNow, const std::array<double, 3> &currentsBefore,
                              double angle);

} // namespace Winding
