// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/OpeningState.h"
#include "options/Options.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <span>
#include <string>
#include <vector>

struct NumberSeparators;

// What the command line asks for: the window with its opening state, a text to print (help,
// version, or the analysis of the locus the fields would draw), or an error.
struct CommandLine
{
    enum class Action { OpenWindow, Print, Fail, Export };

    Action action = Action::OpenWindow;
    OpeningState opening;
    // The text for standard output (Print) or standard error (Fail), lines ending in "\n".
    QString text;
    // Where Export writes the pass, and in which format.
    QString exportPath;
    Options::ExportFormat exportFormat = Options::ExportFormat::Png;

    // The status the program ends with when it does not open its window.
    int exitStatus() const { return action == Action::Fail ? 2 : 0; }
};

// An argument as the program was given it, decoded by the locale's encoding; a byte that is not
// valid there stands as an escape ("\xE9"), so that an error line shows what was typed.
QString argumentText(QByteArrayView bytes);

// Reads the arguments (the program's name first). The standard options of Qt programs
// ("-platform offscreen", "-reverse", ...) are left to QApplication. Numbers are written with "." as the decimal
// point in every locale, and go into the fields in the user's number format.
CommandLine readCommandLine(const QStringList &arguments, const NumberSeparators &separators);
CommandLine readCommandLine(const QStringList &arguments);

// The arguments the program reads itself: the standard Qt options, in any form, and their values
// left out for QApplication.
QStringList withoutQtOptions(const QStringList &arguments);

// The arguments as QApplication is to be given them: a standard Qt option with its value after
// "=" ("-platform=offscreen", "--platform=offscreen"), which Qt would pass over, is split into
// the two arguments Qt reads. "-style=Fusion" reads the same either way.
std::vector<std::string> qtArguments(std::span<const char *const> arguments);
