// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LocusAnalysis.h"
#include "base/FieldTexts.h"

#include <vector>

// A cage rotor in the field of the fields, its mechanics illustrative: the double-revolving-field
// picture, each rotating component pulling the rotor along Kloss's curve at its own slip.
// Speeds are electrical, in units of the field's synchronous speed, positive counter-clockwise
// (the sense the diagram's angles run); a frame is one electrical degree of time.
namespace Rotor {

// Kloss's curve: the breakdown torque and the slip it comes at.
inline constexpr double breakdownTorque = 1;
inline constexpr double breakdownSlip = 0.3;
// J and b of J·dω/dt = T − b·ω: a rotor that a balanced set runs up within a revolution of the
// field, under a light load that leaves its slip under 1 %; a pushed single phase's in a minute.
inline constexpr double inertia = 150;
inline constexpr double load = 0.05;
// A push by hand, one way or the other: a share of the synchronous speed.
inline constexpr double push = 0.3;

// K(s) = 2·T_k / (s/s_k + s_k/s), K(0) = 0: odd in s, a brake past synchronous speed.
double kloss(double slip);

// How strongly each rotating component pulls: (F/F₀)², F its radius and F₀ the forward radius
// of the program's default balanced set.
struct Drive
{
    double counterClockwise = 0;
    double clockwise = 0;
};
Drive drive(const DiagramReadings &readings);

// T = (F₊/F₀)²·K(1 − ω) − (F₋/F₀)²·K(1 + ω), with F₊ the counter-clockwise component: the
// forward component's slip s and the backward one's 2 − s for a counter-clockwise field, and
// the same with the roles turned for a clockwise one.
double torque(const Drive &drive, double speed);

// The torque-speed curves of the panel under the cross-section, at `count` speeds evenly from −1
// to +1: each component's torque, scaled by its (F/F₀)², the counter-clockwise one's positive and
// the clockwise one's negative, and their sum.
struct TorqueCurves
{
    std::vector<double> speeds, counterClockwise, clockwise, sum;
};
TorqueCurves torqueCurves(const Drive &drive, int count);

// The rotor's speed as a teacher says it: n in revolutions a minute at a supply frequency, and
// the slip against the field's synchronous speed in its own sense (1 at rest).
double revolutionsPerMinute(double speed, double hertz, int polePairs);
double slip(double speed, bool counterClockwiseField);
// The same against the stronger component's sense; with both as strong (a pulsating field, or
// none), against the one the rotor turns with.
double slip(double speed, const Drive &drive);

struct State
{
    double speed = 0; // ω, electrical
    double angle = 0; // mechanical degrees, counter-clockwise, unbounded
};

// The rotor's speed and slip as its caption and a screen reader give them: n in whole revolutions
// a minute at 50 Hz, never −0, and the slip in per cent to a tenth.
struct Reading
{
    double revolutions = 0;
    double slipPercent = 0;
    friend bool operator==(const Reading &, const Reading &) = default;
};
Reading reading(const State &state, const Drive &drive, int polePairs);

// One frame: the speed by the torque less the load, then the angle, 1/p as far with p pole pairs.
void step(State &state, const Drive &drive, int polePairs);

// How the rotor is running, as a screen reader is told: running up or slowing down while its
// speed changes noticeably within a revolution of the field; else at rest where its speed shows as
// no revolutions a minute, or running steadily.
enum class Running { AtRest, RunningUp, SlowingDown, Steady };
Running running(const State &state, const Drive &drive, int polePairs);

// The rotor as the animation runs it: at rest at first and at every Start, a step at every frame
// it is shown in, from the fields as that frame read them; they are read again only when they
// change.
class Motion
{
public:
    void restart() { m_state = {}; }
    void push(double speed) { m_state.speed += speed; }
    void advance(const FieldTexts &texts, int polePairs);

    const State &state() const { return m_state; }
    // From the fields the last frame read.
    const Drive &drive() const { return m_drive; }

private:
    State m_state;
    bool m_read = false;
    FieldTexts m_texts;
    Drive m_drive;
};

} // namespace Rotor
