#pragma once

struct ModuleState;
class WindowServices;

// This frame's piece of the three phase-current curves: one chord per phase across one degree,
// from the value at the angle to the value a step later.
void drawCurrentChords(const ModuleState &state, WindowServices &window);
