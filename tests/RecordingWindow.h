// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/FormEvents.h"
#include "base/WindowServices.h"

#include <QList>
#include <QString>

#include <array>
#include <deque>
#include <functional>

// Thrown by End, so that a test sees the program end where the real one would stop at once.
struct ProgramEnded
{
};

// A window that records what the logic asks of it. Each DoEvents runs the next scripted user
// action, if any; the fields hold their start texts until a test changes them.
class RecordingWindow : public WindowServices
{
public:
    struct Call
    {
        enum Kind { Show, Cls, Line, PSet, Present, Pause, Caption, Refresh, MsgBox, End };
        Kind kind = Show;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool foreground = false; // a line or point in the surface's foreground colour
        Colour colour = 0;
        QString text;  // caption, or message-box prompt
        QString title; // message-box title
        int style = 0;
        Label label = Label::Label7_6;
        std::chrono::nanoseconds pause{};
    };

    std::array<QString, fieldCount> fields{"2", "10", "10", "10", "120", "240", "120", "240", "1"};
    std::array<QString, labelCount> captions{};
    QList<Call> calls;
    bool open = false;
    int pumps = 0;
    int waits = 0;
    int starts = 0;             // of the animation, as told to the window
    QList<double> rotorPushes; // as the window was given them
    QStringList announced;     // what commands did, for a screen reader
    FormEvents *handlers = nullptr;
    std::deque<std::function<void()>> userActions;

    QString &field(Field f) { return fields[std::size_t(f)]; }

    // The drawing calls alone, in order.
    QList<Call> drawing() const
    {
        QList<Call> result;
        for (const Call &call : calls) {
            if (call.kind == Call::Line || call.kind == Call::PSet)
                result.append(call);
        }
        return result;
    }

    QList<Call> callsOf(Call::Kind kind) const
    {
        QList<Call> result;
        for (const Call &call : calls) {
            if (call.kind == kind)
                result.append(call);
        }
        return result;
    }

    void Show() override
    {
        record(Call::Show);
        if (!open && handlers)
            handlers->Form_Load();
        open = true;
    }

    std::int16_t DoEvents() override
    {
        ++pumps;
        if (!userActions.empty()) {
            auto action = std::move(userActions.front());
            userActions.pop_front();
            action();
        }
        return open ? 1 : 0;
    }

    void WaitForEvents() override { ++waits; }

    void End() override
    {
        record(Call::End);
        throw ProgramEnded{};
    }

    void Cls() override { record(Call::Cls); }
    void AnimationStarted() override { ++starts; }
    void PushRotor(double speed) override { rotorPushes.append(speed); }
    void Announce(const std::string &status) override { announced.append(QString::fromStdString(status)); }

    void Line(float x1, float y1, float x2, float y2, Colour colour) override
    {
        recordLine(Call::Line, x1, y1, x2, y2, false, colour);
    }

    void Line(float x1, float y1, float x2, float y2) override
    {
        recordLine(Call::Line, x1, y1, x2, y2, true, 0);
    }

    void PSet(float x, float y) override { recordLine(Call::PSet, x, y, 0, 0, true, 0); }

    void Present() override { record(Call::Present); }

    void Pause(std::chrono::nanoseconds length) override
    {
        record(Call::Pause).pause = length;
    }

    void Caption(Label label, const std::string &text) override
    {
        captions[std::size_t(label)] = QString::fromStdString(text);
        Call &call = record(Call::Caption);
        call.label = label;
        call.text = QString::fromStdString(text);
    }

    void Refresh(Label label) override
    {
        record(Call::Refresh).label = label;
    }

    std::string Text(Field f) const override
    {
        ++reads[std::size_t(f)];
        return fields[std::size_t(f)].toStdString();
    }

    std::int16_t MsgBox(const std::string &prompt, std::int16_t style, const std::string &title) override
    {
        Call &call = record(Call::MsgBox);
        call.text = QString::fromStdString(prompt);
        call.title = QString::fromStdString(title);
        call.style = style;
        return vbOK;
    }

private:
    Call &record(Call::Kind kind)
    {
        calls.append(Call{});
        calls.last().kind = kind;
        return calls.last();
    }

    void recordLine(Call::Kind kind, float x1, float y1, float x2, float y2, bool foreground, Colour colour)
    {
        Call &call = record(kind);
        call.x1 = x1;
        call.y1 = y1;
        call.x2 = x2;
        call.y2 = y2;
        call.foreground = foreground;
        call.colour = colour;
    }

public:
    // How often each field has been read.
    mutable std::array<int, fieldCount> reads{};
};
