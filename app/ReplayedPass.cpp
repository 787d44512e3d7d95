// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReplayedPass.h"

#include "Module1.h"
#include "frame/crtanje.h"
#include "base/WindowServices.h"

#include <array>
#include <string>

namespace {

// Passes the drawing on to the window and keeps everything else to itself.
class DrawingOnly : public WindowServices
{
public:
    DrawingOnly(WindowServices &window, const FieldTexts &texts) : m_window(window), m_texts(texts) {}

    void Show() override {}
    std::int16_t DoEvents() override { return 1; }
    void WaitForEvents() override {}
    void End() override {}
    // The window's picture is clear already, and its record of the last frame stays.
    void Cls() override {}
    void Line(float x1, float y1, float x2, float y2, Colour colour) override { m_window.Line(x1, y1, x2, y2, colour); }
    void Line(float x1, float y1, float x2, float y2) override { m_window.Line(x1, y1, x2, y2); }
    void PSet(float x, float y) override { m_window.PSet(x, y); }
    void Present() override {}
    void Pause(std::chrono::nanoseconds) override {}
    // Every frame sets the same captions: each is passed on once.
    void Caption(Label label, const std::string &text) override
    {
        std::string &passed = m_captions[std::size_t(label)];
        if (passed != text)
            m_window.Caption(label, passed = text);
    }
    void Refresh(Label) override {}
    std::string Text(Field field) const override { return m_texts[std::size_t(field)]; }
    std::int16_t MsgBox(const std::string &, std::int16_t, const std::string &) override { return vbOK; }

private:
    WindowServices &m_window;
    const FieldTexts &m_texts;
    std::array<std::string, labelCount> m_captions{};
};

} // namespace

void replayPass(WindowServices &window, const FieldTexts &texts, int frames)
{
    DrawingOnly drawing(window, texts);
    Module1 module(drawing);
    module.startUp();
    module.Start_Click(0);
    for (int frame = 0; frame < frames && module.state.running == 1; ++frame)
        module.animationPass();
}

void replayFrames(ModuleState &state, WindowServices &window, int frames)
{
    FieldTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = window.Text(Field(i));
    DrawingOnly drawing(window, texts);
    for (int frame = 0; frame < frames; ++frame) {
        crtanje(state, drawing);
        state.angle += state.step;
    }
}
