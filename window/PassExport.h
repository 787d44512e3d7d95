// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "options/Options.h"

#include <QString>

#include <functional>

class Module1;
class QtWindowServices;

// One pass of the animation drawn in a window that is sized to the picture and never needs a
// display, as `--export` asks: the window's opening state as the services were given it, the
// module started up on them. Written to `path` through a temporary file beside it: the picture as
// it shows at the pass's end (PNG), or every frame as the animation shows them (a GIF that
// loops), the file's bytes written as they are made. `progress` hears of the frames drawn and of
// the pass's frames. A termination signal gives the pass up and leaves the file as it was.
// Returns the error to say, or an empty string.
QString exportPass(QtWindowServices &services, Module1 &module, const QString &path, Options::ExportFormat format,
                   const std::function<void(int drawn, int frames)> &progress = [](int, int) {});
