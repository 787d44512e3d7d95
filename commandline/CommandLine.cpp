// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "analysis/LocusWords.h"
#include "base/NumberRules.h"
#include "base/Options.h"

#include <QCommandLineParser>

#include <string_view>

namespace {

using Options::FieldOption;

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

const QString usageHint = QStringLiteral("Try 'vornelik --help' for more information.\n");

CommandLine failure(const QString &line)
{
    return {CommandLine::Action::Fail, {}, QStringLiteral("vornelik: ") + line + u'\n' + usageHint};
}

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

struct ParserOptions
{
    ParserOptions()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Vornelik: how the magnetomotive force of a three-phase winding arises from the phase currents.\n"
            "Numbers are written with \".\" as the decimal point; each goes into its field in your number format."));
        parser.addOption(help);
        parser.addOption(version);
        for (const FieldOption &entry : Options::fieldOptions()) {
            parser.addOption(QCommandLineOption(qt(entry.name),
                                                QStringLiteral("%1, %2.").arg(qt(entry.meaning),
                                                                              qt(Options::rangeText(entry.field))),
                                                QStringLiteral("X")));
        }
        parser.addOption(start);
        parser.addOption(zoom);
        parser.addOption(analyse);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{"v", "version"}, QStringLiteral("Show the version and exit.")};
    QCommandLineOption start{qt(Options::start), qt(Options::startMeaning)};
    QCommandLineOption zoom{qt(Options::zoom), qt(Options::zoomMeaning), QStringLiteral("Z|fit")};
    QCommandLineOption analyse{qt(Options::analyse), qt(Options::analyseMeaning)};
};

// The error of an argument list the parser refused: the option it names, and what it takes.
CommandLine parserFailure(const QCommandLineParser &parser)
{
    if (!parser.unknownOptionNames().isEmpty())
        return failure(dashed(parser.unknownOptionNames().constFirst()) + QStringLiteral(": unknown option"));
    // The parser's own words name the option that lacks its value.
    const QString error = parser.errorText();
    for (const FieldOption &entry : Options::fieldOptions()) {
        if (error.contains(QStringLiteral("'--%1'").arg(qt(entry.name))))
            return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(entry.name), qt(Options::accepted(entry))));
    }
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::zoom))))
        return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(Options::zoom), qt(Options::zoomAccepted())));
    return failure(error);
}

// Each field option's value into its field's text, in the user's format; the error of the first
// that is no number in its range, or nothing.
QString readFields(const QCommandLineParser &parser, const NumberSeparators &separators, OpeningState &opening)
{
    for (const FieldOption &entry : Options::fieldOptions()) {
        const QString name = qt(entry.name);
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        const Options::Reading reading = Options::readField(entry, text.toStdString(), separators, opening);
        if (!reading.ok())
            return QStringLiteral("--%1 %2: %3").arg(name, text, qt(reading.error));
    }
    return QString();
}

QString readZoom(const QCommandLineParser &parser, const QCommandLineOption &option, ZoomRequest &zoom)
{
    if (!parser.isSet(option))
        return QString();
    const QString text = parser.value(option);
    const Options::Reading reading = Options::readZoom(text.toStdString(), zoom);
    return reading.ok() ? QString() : QStringLiteral("--%1 %2: %3").arg(qt(Options::zoom), text, qt(reading.error));
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const NumberSeparators &separators)
{
    ParserOptions options;
    QCommandLineParser &parser = options.parser;
    if (!parser.parse(arguments))
        return parserFailure(parser);
    if (parser.isSet(options.help)) {
        // The parser names the program by however it was called; the usage names the command.
        const QString text = QStringLiteral("Usage: vornelik [options]\n") + parser.helpText().section(u'\n', 1);
        return {CommandLine::Action::Print, {}, text};
    }
    if (parser.isSet(options.version))
        return {CommandLine::Action::Print, {}, QStringLiteral("vornelik " VORNELIK_VERSION "\n")};
    if (!parser.positionalArguments().isEmpty())
        return failure(parser.positionalArguments().constFirst() + QStringLiteral(": unexpected argument"));

    CommandLine result;
    if (const QString error = readFields(parser, separators, result.opening); !error.isEmpty())
        return failure(error);
    if (const QString error = readZoom(parser, options.zoom, result.opening.zoom); !error.isEmpty())
        return failure(error);
    result.opening.start = parser.isSet(options.start);
    if (parser.isSet(options.analyse))
        return {CommandLine::Action::Print, {},
                qt(locusReport(analyseLocus(diagramReadings(openingTexts(result.opening)))))};
    return result;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    return readCommandLine(arguments, NumberSeparators::ofUser());
}
