// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnimatedPass.h"

#include "Module1.h"
#include "files/GifFile.h"
#include "frame/Pacing.h"

#include <algorithm>

// Starts the module, lets it draw one pass frame by frame, and hands every pacing.step-th picture
// to the GIF writer.
bool animatedPass(Module1 &module, std::chrono::nanoseconds refresh, const PassRecorder &recorder,
                  const GifAnimation::Sink &sink)
{
    module.Start_Click(0);
    module.animationPass();
    // Readable only after the first animationPass, which sets cyclesteps from the length field: 2
    // periods give 720. A length of 0 still leaves the one frame already drawn.
    int frames = std::max<int>(1, module.state.cyclesteps);
    if (recorder.frames > 0)
        frames = std::min(frames, recorder.frames);
    const GifPacing pacing(framePeriod(module.state.pausefactor, refresh));
    GifAnimation gif(recorder.size.width, recorder.size.height, sink);
    int pictures = 0;
    std::vector<std::uint8_t> rgb;
    for (int frame = 1;; ++frame) {
        if (!recorder.goOn())
            return false;
        // Counted from the first frame, so a step of 3 keeps frames 1, 4, 7 and so on.
        if ((frame - 1) % pacing.step == 0) {
            recorder.picture(rgb);
            gif.addFrame(rgb, pacing.hundredths(pictures++));
            recorder.progress(frame, frames);
        }
        // Leaves before another animationPass, which would draw a frame beyond those asked for.
        if (frame == frames)
            break;
        module.animationPass();
    }
    gif.finish();
    return true;
}

std::string animatedPass(Module1 &module, std::chrono::nanoseconds refresh, const PassRecorder &recorder)
{
    std::string file;
    animatedPass(module, refresh, recorder, [&file](std::string_view bytes) { file += bytes; });
    return file;
}
