// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "analysis/LocusWords.h"
#include "base/FieldRanges.h"
#include "base/NumberRules.h"

#include <QCommandLineParser>

#include <charconv>
#include <cmath>
#include <optional>

namespace {

struct FieldOption
{
    const char *name;
    Field field;
    const char *meaning;
};

const FieldOption fieldOptions[] = {
    {"duljina", Field::Duljina, "Length of the graph, and of a pass, in periods"},
    {"amplituda-1", Field::Amplituda_0, "Amplitude of the phase 1 current"},
    {"amplituda-2", Field::Amplituda_1, "Amplitude of the phase 2 current"},
    {"amplituda-3", Field::Amplituda_2, "Amplitude of the phase 3 current"},
    {"fazni-pomak-2", Field::Fazni_pomak_2, "Time (phase) shift of the phase 2 current, in degrees"},
    {"fazni-pomak-3", Field::Fazni_pomak_3, "Time (phase) shift of the phase 3 current, in degrees"},
    {"prostorni-pomak-2", Field::Prostorni_pomak_2, "Spatial shift of the phase 2 winding axis, in degrees"},
    {"prostorni-pomak-3", Field::Prostorni_pomak_3, "Spatial shift of the phase 3 winding axis, in degrees"},
    {"brzina", Field::Brzina, "Display speed, 1 the fastest"},
};

const QString usageHint = QStringLiteral("Try 'vornelik --help' for more information.\n");

QString rangeText(double lowest, double highest)
{
    return QStringLiteral("%1 to %2").arg(lowest).arg(highest);
}

// A number as command-line tools write it: an optional sign, digits with "." as the decimal
// point, an optional exponent; nothing else, and nothing beyond a double's finite range.
std::optional<double> commandLineNumber(const QString &text)
{
    QByteArray ascii = text.toUtf8();
    if (ascii.startsWith('+'))
        ascii.remove(0, 1);
    if (ascii.isEmpty() || ascii.startsWith('+') || (text.startsWith(u'+') && ascii.startsWith('-')))
        return std::nullopt;
    for (char c : ascii) {
        // from_chars would also take "inf", "nan" and hexadecimal digits; none is a number here.
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    if (error != std::errc() || end != ascii.constData() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

CommandLine failure(const QString &line)
{
    return {CommandLine::Action::Fail, {}, QStringLiteral("vornelik: ") + line + u'\n' + usageHint};
}

QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

struct Options
{
    Options()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Vornelik: how the magnetomotive force of a three-phase winding arises from the phase currents.\n"
            "Numbers are written with \".\" as the decimal point; each goes into its field in your number format."));
        parser.addOption(help);
        parser.addOption(version);
        for (const FieldOption &entry : fieldOptions) {
            const FieldRange &range = rangeOf(entry.field);
            parser.addOption(QCommandLineOption(QString::fromLatin1(entry.name),
                                                QStringLiteral("%1, %2.").arg(QString::fromLatin1(entry.meaning),
                                                                              rangeText(range.lowest, range.highest)),
                                                QStringLiteral("X")));
        }
        parser.addOption(start);
        parser.addOption(zoom);
        parser.addOption(analyse);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{"v", "version"}, QStringLiteral("Show the version and exit.")};
    QCommandLineOption start{"start", QStringLiteral("Start the animation at once, as the Start button does.")};
    QCommandLineOption zoom{"zoom",
                            QStringLiteral("Enlarge the window's contents Z times, 1 to 4; \"fit\" takes the largest "
                                           "zoom, in tenths, at which the whole layout fits on the screen."),
                            QStringLiteral("Z|fit")};
    QCommandLineOption analyse{"analyse", QStringLiteral("Print the analysis of the locus that the fields would draw "
                                                         "(shape, half-axes, direction, rotating components) and exit.")};
};

// The error of an argument list the parser refused: the option it names, and what it takes.
CommandLine parserFailure(const QCommandLineParser &parser)
{
    if (!parser.unknownOptionNames().isEmpty())
        return failure(dashed(parser.unknownOptionNames().constFirst()) + QStringLiteral(": unknown option"));
    // The parser's own words name the option that lacks its value.
    const QString error = parser.errorText();
    for (const FieldOption &entry : fieldOptions) {
        if (error.contains(QStringLiteral("'--%1'").arg(QString::fromLatin1(entry.name)))) {
            const FieldRange &range = rangeOf(entry.field);
            return failure(QStringLiteral("--%1: missing value (accepted: %2)")
                               .arg(QString::fromLatin1(entry.name), rangeText(range.lowest, range.highest)));
        }
    }
    if (error.contains(QStringLiteral("'--zoom'")))
        return failure(QStringLiteral("--zoom: missing value (accepted: 1 to 4, or fit)"));
    return failure(error);
}

// Each field option's value into its field's text, in the user's format; the error of the first
// that is no number in its range, or nothing.
QString readFields(const QCommandLineParser &parser, const NumberSeparators &separators, OpeningState &opening)
{
    for (const FieldOption &entry : fieldOptions) {
        const QString name = QString::fromLatin1(entry.name);
        if (!parser.isSet(name))
            continue;
        const QString text = parser.value(name);
        const FieldRange &range = rangeOf(entry.field);
        const std::optional<double> value = commandLineNumber(text);
        if (!value || !range.contains(*value)) {
            return QStringLiteral("--%1 %2: %3 (accepted: %4)")
                .arg(name, text, value ? QStringLiteral("out of range") : QStringLiteral("not a number"),
                     rangeText(range.lowest, range.highest));
        }
        opening.fieldTexts[std::size_t(entry.field)] = NumberText(*value, separators);
    }
    return QString();
}

QString readZoom(const QCommandLineParser &parser, const QCommandLineOption &option, ZoomRequest &zoom)
{
    if (!parser.isSet(option))
        return QString();
    const QString text = parser.value(option);
    const std::optional<double> value = commandLineNumber(text);
    if (text == QStringLiteral("fit"))
        zoom.fit = true;
    else if (value && *value >= smallestZoom && *value <= largestZoom)
        zoom.factor = *value;
    else
        return QStringLiteral("--zoom %1: %2 (accepted: 1 to 4, or fit)")
            .arg(text, value ? QStringLiteral("out of range") : QStringLiteral("not a number"));
    return QString();
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments, const NumberSeparators &separators)
{
    Options options;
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
        return {CommandLine::Action::Print, {}, locusReport(analyseLocus(diagramReadings(openingTexts(result.opening))))};
    return result;
}

CommandLine readCommandLine(const QStringList &arguments)
{
    return readCommandLine(arguments, NumberSeparators::ofSystem());
}
