// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for tests that drive the real program on an X display from outside: commands,
// waiting, screenshots and the windows that stand on the screen.
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>

inline QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        qWarning() << program << arguments << "did not finish";
    return process.readAllStandardOutput();
}

inline bool waitFor(const std::function<bool()> &condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QTest::qWait(50);
    }
    return true;
}

inline QImage screenshot()
{
    return QImage::fromData(run("import", {"-window", "root", "-depth", "8", "ppm:-"}), "PPM")
        .convertToFormat(QImage::Format_RGB32);
}

// A shown window of the given title, of the given process when one is named: the window of a
// program that has just ended may still stand for a moment.
inline QString visibleWindow(const QString &title, qint64 pid = 0)
{
    QStringList arguments{"search", "--all", "--onlyvisible"};
    if (pid != 0)
        arguments << "--pid" << QString::number(pid);
    arguments << "--name" << "^" + title + "$";
    return QString::fromUtf8(run("xdotool", arguments)).section('\n', 0, 0).trimmed();
}

inline QRect windowGeometry(const QString &window)
{
    const QString info = QString::fromUtf8(run("xwininfo", {"-id", window}));
    const auto number = [&info](const char *what) {
        return QRegularExpression(QString::fromLatin1(what) + ":\\s+(-?\\d+)").match(info).captured(1).toInt();
    };
    return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                 number("Height"));
}

// The first line of a sanitizer's report in what a program wrote to standard error, if any: a
// finding in the program under test fails the test that ran it.
inline QString sanitizerReport(const QByteArray &standardError)
{
    for (const QByteArray &line : standardError.split('\n')) {
        if (line.contains("runtime error:") || line.contains("ERROR: AddressSanitizer")
            || line.contains("ERROR: LeakSanitizer") || line.contains("SUMMARY: UndefinedBehaviorSanitizer"))
            return QString::fromLocal8Bit(line);
    }
    return QString();
}

// openbox on the display, from when it manages windows (a window mapped while it is still
// starting can be lost to it) until this goes.
class WindowManager
{
public:
    bool start()
    {
        m_process.start("openbox", QStringList());
        return m_process.waitForStarted() && waitFor([] { return !run("wmctrl", {"-m"}).isEmpty(); }, 10000);
    }

    ~WindowManager()
    {
        m_process.terminate();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};
