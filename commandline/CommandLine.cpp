// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "analysis/LocusWords.h"
#include "numbers/NumberRules.h"
#include "options/Options.h"
#include "base/ShownText.h"
#include "layout/VornelikLayout.h"
#include "text/Catalogue.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>

#include <string_view>
#include <utility>
#include <vector>

namespace {

using Options::FieldOption;

// The length is passed explicitly because a string_view need not end in a zero byte.
QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Ends every message that failure() builds, so callers write neither the hint nor a final newline.
const QString usageHint = QStringLiteral("Try 'vornelik --help' for more information.\n");

// Takes the message without program name or line end: "--foo: unknown option" becomes "vornelik:
// --foo: unknown option", a newline and the hint. The opening state and the export members stay
// empty, so nothing read before the error reaches the caller.
CommandLine failure(const QString &line)
{
    return {CommandLine::Action::Fail, {}, QStringLiteral("vornelik: ") + line + u'\n' + usageHint, {}, {}};
}

// The parser reports names without their dashes; the length brings them back: "x" gives "-x",
// "zoom" gives "--zoom".
QString dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// Text the user typed goes through here before a message quotes it. Values the program writes
// itself, such as a pitch already read as a number, do not need it.
QString shown(const QString &value)
{
    return qt(shownText(value.toStdString()));
}

// The standard options of every Qt program, which QApplication takes from the same arguments:
// those that take a value, and those that do not. We accept them with one dash or two, and with
// the value in the next argument or after "="; Qt is given the form it reads (`qtArguments`).
constexpr std::string_view qtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "title", "name",
};
// These never take the next argument with them, so in "--sync --start" the second one is still
// read as ours.
constexpr std::string_view qtOptionsAlone[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// An exact, case-sensitive match on a name already stripped of its dashes and of any "=value".
bool among(std::span<const std::string_view> names, const QString &name)
{
    return std::any_of(names.begin(), names.end(), [&](std::string_view known) { return qt(known) == name; });
}

} // namespace

// Leaves what our own parser should see: "vornelik -platform offscreen --start" becomes "vornelik
// --start". Without this the parser would refuse Qt's options as unknown. It shares its table of
// options that take a value with qtArguments, so both agree on which argument is a value.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList ours;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // From "--" on, nothing is an option. The "--" itself is kept too, so that our parser also
        // stops looking for options there.
        if (argument == QStringLiteral("--")) {
            ours.append(arguments.mid(i));
            break;
        }
        // The program's name stays first, as the parser expects, even if it starts with a dash.
        // Other arguments without a dash are positional ones or the values of our options.
        if (i == 0 || !argument.startsWith(u'-')) {
            ours.append(argument);
            continue;
        }
        // "-platform" and "--platform" both give "platform".
        QString name = argument.mid(argument.startsWith(QStringLiteral("--")) ? 2 : 1);
        // Noted before the name is cut at "=", since afterwards the two forms look the same and
        // the next argument could be dropped by mistake.
        const bool valueAttached = name.contains(u'=');
        name = name.section(u'=', 0, 0);
        if (among(qtOptionsAlone, name))
            continue;
        if (among(qtOptionsWithValue, name)) {
            // "--style=fusion" is one argument, "--style fusion" two. If the option is the last
            // argument, the index just passes the end and the loop stops.
            if (!valueAttached)
                ++i; // its value, which Qt takes too
            continue;
        }
        // Ours, or unknown: the parser decides. A separate value is handled on its own turn of the
        // loop.
        ours.append(argument);
    }
    return ours;
}

namespace {

// Holds the parser together with the option objects it was given, so that readCommandLine asks for
// an option by the same object that declared it, not by a repeated name.
struct ParserOptions
{
    // The members below are initialised before this body runs, so the options are complete when
    // they are added. The help lists them in the order of the calls here.
    ParserOptions()
    {
        parser.setApplicationDescription(QStringLiteral(
            "Vornelik: how the magnetomotive force of a three-phase winding arises from the phase currents.\n"
            "Numbers are written with \".\" as the decimal point; each goes into its field in your number format."));
        // Help and version are plain options: parsing only records them, and readCommandLine
        // decides what they do.
        parser.addOption(help);
        parser.addOption(version);
        for (const FieldOption &entry : Options::fieldOptions()) {
            parser.addOption(QCommandLineOption(qt(entry.name),
                                                QStringLiteral("%1, %2.").arg(qt(entry.meaning),
                                                                              qt(Options::rangeText(entry.field))),
                                                QStringLiteral("X")));
        }
        parser.addOption(start);
        parser.addOption(angle);
        parser.addOption(language);
        // Each switch's option is kept beside its view, so a switch added to the layout's table is
        // both offered here and read later without further code.
        for (const VornelikLayout::ViewSwitchSpec &entry : VornelikLayout::viewSwitches()) {
            views.emplace_back(entry.view, QCommandLineOption(qt(entry.option), qt(entry.meaning)));
            parser.addOption(views.back().second);
        }
        parser.addOption(polePairs);
        parser.addOption(windingSlots);
        parser.addOption(pitch);
        parser.addOption(harmonicAlone);
        parser.addOption(frameSpeed);
        parser.addOption(projector);
        parser.addOption(zoom);
        parser.addOption(analyse);
        parser.addOption(exportFile);
        parser.addOption(exportZoom);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{"h", "help"}, QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{"v", "version"}, QStringLiteral("Show the version and exit.")};
    QCommandLineOption start{qt(Options::start), qt(Options::startMeaning)};
    QCommandLineOption angle{qt(Options::angle), qt(Options::angleMeaning), QStringLiteral("DEGREES")};
    QCommandLineOption language{qt(Options::language), qt(Options::languageMeaning), QStringLiteral("hr|en|de|es|fr|system")};
    // Filled by the constructor, one entry per view switch.
    std::vector<std::pair<VornelikLayout::ViewOf, QCommandLineOption>> views;
    QCommandLineOption polePairs{qt(Options::polePairs), qt(Options::polePairsMeaning), QStringLiteral("P")};
    QCommandLineOption windingSlots{qt(Options::windingSlots), qt(Options::windingSlotsMeaning), QStringLiteral("Q")};
    QCommandLineOption pitch{qt(Options::pitch), qt(Options::pitchMeaning), QStringLiteral("Y")};
    QCommandLineOption harmonicAlone{qt(Options::harmonicAlone), qt(Options::harmonicAloneMeaning), QStringLiteral("N")};
    QCommandLineOption frameSpeed{qt(Options::frameSpeed), qt(Options::frameSpeedMeaning),
                                  QStringLiteral("naprijed|natrag|rotor|miruje")};
    QCommandLineOption projector{qt(Options::projector), qt(Options::projectorMeaning)};
    QCommandLineOption zoom{qt(Options::zoom), qt(Options::zoomMeaning), QStringLiteral("Z|fit")};
    QCommandLineOption analyse{qt(Options::analyse), qt(Options::analyseMeaning)};
    QCommandLineOption exportFile{qt(Options::exportFile), qt(Options::exportMeaning), QStringLiteral("FILE")};
    QCommandLineOption exportZoom{qt(Options::exportZoom), qt(Options::exportZoomMeaning), QStringLiteral("Z")};
};

// The error of an argument list the parser refused: the option it names, and what it takes.
CommandLine parserFailure(const QCommandLineParser &parser)
{
    // Unknown names come first, and only the first is reported. Past this point the parser has
    // refused a value, and its error text is the only source for which option it was.
    if (!parser.unknownOptionNames().isEmpty())
        return failure(shown(dashed(parser.unknownOptionNames().constFirst())) + QStringLiteral(": unknown option"));
    // The parser's own words name the option that lacks its value, or has one it does not take.
    const QString error = parser.errorText();
    // These tests rest on the English wording of Qt's message; a translated one would fall through
    // to the last return. From "Unexpected value after '--start'" the part between the quotes,
    // "--start", is taken.
    if (error.startsWith(QStringLiteral("Unexpected value after '"))) {
        const QString option = error.section(u'\'', 1, 1);
        return failure(shown(option) + QStringLiteral(": takes no value"));
    }
    // Both quotes belong to the pattern here and below, so a name that is part of a longer one
    // cannot match it, and the order of the tests does not matter.
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::language))))
        return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(Options::language), qt(Options::languageAccepted())));
    for (const FieldOption &entry : Options::fieldOptions()) {
        if (error.contains(QStringLiteral("'--%1'").arg(qt(entry.name))))
            return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(entry.name), qt(Options::accepted(entry))));
    }
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::zoom))))
        return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(Options::zoom), qt(Options::zoomAccepted())));
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::angle))))
        return failure(QStringLiteral("--%1: missing value (accepted: 0 to 360 times the pass's periods)")
                           .arg(qt(Options::angle)));
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::exportZoom))))
        return failure(QStringLiteral("--%1: missing value (accepted: 1 to 4)").arg(qt(Options::exportZoom)));
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::windingSlots))))
        return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(Options::windingSlots), qt(Options::slotsAccepted())));
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::pitch))))
        return failure(QStringLiteral("--%1: missing value (accepted: 1 to 3Q)").arg(qt(Options::pitch)));
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::harmonicAlone))))
        return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(Options::harmonicAlone), qt(Options::harmonicAccepted())));
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::frameSpeed))))
        return failure(QStringLiteral("--%1: missing value (%2)").arg(qt(Options::frameSpeed), qt(Options::frameSpeedAccepted())));
    if (error.contains(QStringLiteral("'--%1'").arg(qt(Options::polePairs))))
        return failure(QStringLiteral("--%1: missing value (%2)")
                           .arg(qt(Options::polePairs), qt(Options::polePairsAccepted())));
    // An option with no test above, such as the export file's, is reported in the parser's own
    // sentence.
    return failure(shown(error));
}

// Each field option's values into its field's text, in the user's format: every value is
// checked, the last counts. The error of the first that is no number in its range, or nothing.
QString readFields(const QCommandLineParser &parser, const NumberSeparators &separators, OpeningState &opening)
{
    // Stops at the first refused value. The opening state may by then hold earlier values, so a
    // caller that gets an error must not go on with it.
    for (const FieldOption &entry : Options::fieldOptions()) {
        const QString name = qt(entry.name);
        for (const QString &text : parser.values(name)) {
            const Options::Reading reading = Options::readField(entry, text.toStdString(), separators, opening);
            if (!reading.ok())
                return QStringLiteral("--%1 %2: %3").arg(name, shown(text), qt(reading.error));
        }
    }
    // An empty string means that no value was refused; the callers test for it with isEmpty().
    return QString();
}

// Follows readFields: every value is checked in turn, and an empty string means success.
QString readZoom(const QCommandLineParser &parser, const QCommandLineOption &option, ZoomRequest &zoom)
{
    for (const QString &text : parser.values(option)) {
        const Options::Reading reading = Options::readZoom(text.toStdString(), zoom);
        if (!reading.ok())
            return QStringLiteral("--%1 %2: %3").arg(qt(Options::zoom), shown(text), qt(reading.error));
    }
    return QString();
}

} // namespace

// Turns an argument's raw bytes into text in the system's encoding without losing those that do
// not decode: in UTF-8, the bytes of "ab", FF and "c" become "ab\xFFc".
QString argumentText(QByteArrayView bytes)
{
    // Stateless makes a character cut off at the end count as an error at once, not as a start to
    // be completed by a later call. The error is asked for only after the assignment, because that
    // is when the decoding takes place.
    const auto decoded = [](QByteArrayView part, QString &text) {
        QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::Stateless);
        text = decoder.decode(part);
        return !decoder.hasError();
    };
    QString whole;
    // Valid text, the usual case, is done in one step.
    if (decoded(bytes, whole))
        return whole;
    // Byte by byte: the longest valid character at each place, else the byte as an escape.
    QString text;
    // The header does not advance the index: each branch below moves it on by at least one byte,
    // so the loop ends.
    for (qsizetype at = 0; at < bytes.size();) {
        // Tries four bytes, or what is left, then fewer. With "ab", FF, "c" four and three fail
        // and two give "ab"; at FF no length works and it is escaped; "c" follows. Several short
        // characters may thus pass in one go.
        qsizetype length = std::min<qsizetype>(4, bytes.size() - at);
        QString character;
        while (length > 0 && !decoded(bytes.sliced(at, length), character))
            --length;
        if (length > 0) {
            text += character;
            at += length;
        } else {
            // Without the cast to uchar, a byte above 7F could be negative as a char and print as
            // a long row of digits instead of two.
            text += QStringLiteral("\\x") + QString::number(uchar(bytes[at]), 16).toUpper().rightJustified(2, u'0');
            ++at;
        }
    }
    return text;
}

// Reads the arguments in stages and returns at the first error. Help, version and analysis end in
// Print, an export file in Export; otherwise the result keeps its default action and carries the
// opening state. The stages' order matters: the language sets the number format, the fields set
// the pass an angle must lie in, and single values are read before they are checked against each
// other.
CommandLine readCommandLine(const QStringList &arguments, const NumberSeparators &separators)
{
    ParserOptions options;
    QCommandLineParser &parser = options.parser;
    // parse() only reports failure, whereas process() would print and exit by itself.
    if (!parser.parse(withoutQtOptions(arguments)))
        return parserFailure(parser);
    // Help wins over version and over values not yet checked, so "--help --zoom=abc" still prints
    // it. An unknown option has already failed above.
    if (parser.isSet(options.help)) {
        // The parser names the program by however it was called; the usage names the command.
        const QString text = QStringLiteral("Usage: vornelik [options]\n") + parser.helpText().section(u'\n', 1);
        return {CommandLine::Action::Print, {}, text, {}, {}};
    }
    // The version macro must be a string literal, as it is joined to its neighbours at compile
    // time.
    if (parser.isSet(options.version))
        return {CommandLine::Action::Print, {}, QStringLiteral("vornelik " VORNELIK_VERSION "\n"), {}, {}};
    // No argument is taken without an option; the first one is named.
    if (!parser.positionalArguments().isEmpty())
        return failure(shown(parser.positionalArguments().constFirst()) + QStringLiteral(": unexpected argument"));

    CommandLine result;
    // A language asked for writes the fields' numbers in its own format.
    for (const QString &text : parser.values(options.language)) {
        // Not a language itself: the locale's name, such as "de_AT", is turned into one here, so
        // readLanguage never sees this word.
        if (text == qt(Options::systemLanguage)) {
            result.opening.language = Options::languageOfLocale(QLocale::system().name().toStdString());
            continue;
        }
        const Options::Reading reading = Options::readLanguage(text.toStdString(), result.opening);
        if (!reading.ok())
            return failure(QStringLiteral("--%1 %2: %3").arg(qt(Options::language), shown(text), qt(reading.error)));
    }
    // Must follow the language loop and precede the fields and the angle, which are both read with
    // it. With no language set, the caller's separators hold.
    const NumberSeparators fieldFormat =
        result.opening.language.empty() ? separators : Catalogue::numberFormatOf(result.opening.language);
    if (const QString error = readFields(parser, fieldFormat, result.opening); !error.isEmpty())
        return failure(error);
    if (const QString error = readZoom(parser, options.zoom, result.opening.zoom); !error.isEmpty())
        return failure(error);
    result.opening.start = parser.isSet(options.start);
    // Within the pass the fields open with: they are read first.
    for (const QString &text : parser.values(options.angle)) {
        const Options::Reading reading = Options::readAngle(text.toStdString(), fieldFormat, result.opening);
        if (!reading.ok())
            return failure(QStringLiteral("--%1 %2: %3").arg(qt(Options::angle), shown(text), qt(reading.error)));
    }
    // Written both ways: a view whose option is absent is switched off, whatever the opening state
    // held by default.
    for (const auto &[view, option] : options.views)
        VornelikLayout::switchOf(result.opening.views, view) = parser.isSet(option);
    // Runs when all switches are set, and before frameSpeedWithinViews below, which so judges the
    // views as this call leaves them.
    VornelikLayout::showWithin(result.opening.views);
    result.opening.projector = parser.isSet(options.projector);
    // The views' settings, each option's values in turn; where one needs another, whether it is there.
    ViewSwitches &views = result.opening.views;
    using ViewsReader = Options::Reading (*)(std::string_view, ViewSwitches &);
    // Applies one reader to every value of an option and gives the finished message for the first
    // refusal, or nothing. The readers write straight into the opening state's views.
    const auto refusedValue = [&](const QCommandLineOption &option, std::string_view name,
                                  ViewsReader read) -> std::optional<QString> {
        for (const QString &text : parser.values(option)) {
            if (const Options::Reading reading = read(text.toStdString(), views); !reading.ok())
                return QStringLiteral("--%1 %2: %3").arg(qt(name), shown(text), qt(reading.error));
        }
        return std::nullopt;
    };
    // For a value that is fine alone but not beside the others. It is quoted as the program writes
    // it, so it does not pass through shown().
    const auto refusedTogether = [](std::string_view name, const QString &value, const Options::Reading &reading) {
        return QStringLiteral("--%1 %2: %3").arg(qt(name), value, qt(reading.error));
    };
    if (const auto refused = refusedValue(options.polePairs, Options::polePairs, Options::readPolePairs))
        return failure(*refused);
    if (const auto refused = refusedValue(options.windingSlots, Options::windingSlots, Options::readSlots))
        return failure(*refused);
    if (const auto refused = refusedValue(options.pitch, Options::pitch, Options::readPitch))
        return failure(*refused);
    // Checked only once slots and pitch are both read, so their order on the command line does not
    // matter: a pitch of 5 given before 2 slots is still measured against that winding, whose full
    // pitch is 3 × 2 = 6.
    if (const Options::Reading reading = Options::pitchWithinWinding(views); !reading.ok())
        return failure(refusedTogether(Options::pitch, QString::number(views.winding.pitch), reading));
    if (const auto refused = refusedValue(options.harmonicAlone, Options::harmonicAlone, Options::readHarmonic))
        return failure(*refused);
    // Needs the winding settled above, so it comes after the slots and the pitch.
    if (const Options::Reading reading = Options::harmonicWithinWinding(views); !reading.ok())
        return failure(refusedTogether(Options::harmonicAlone, QString::number(views.harmonicAlone), reading));
    if (const auto refused = refusedValue(options.frameSpeed, Options::frameSpeed, Options::readFrameSpeed))
        return failure(*refused);
    // The message names the rotor's frame speed by its word in the layout's table, not by what was
    // typed.
    if (const Options::Reading reading = Options::frameSpeedWithinViews(views); !reading.ok())
        return failure(refusedTogether(Options::frameSpeed, qt(VornelikLayout::frameSpeed(FrameSpeed::Rotor).value),
                                        reading));
    // Two things to do at once, or one file named twice: which was meant cannot be known.
    const QStringList exportPaths = parser.values(options.exportFile);
    if (parser.isSet(options.analyse) && !exportPaths.isEmpty())
        return failure(
            QStringLiteral("--%1 and --%2: only one of them").arg(qt(Options::analyse), qt(Options::exportFile)));
    if (exportPaths.size() > 1)
        return failure(QStringLiteral("--%1: given %2 times (one file at a time)")
                           .arg(qt(Options::exportFile))
                           .arg(exportPaths.size()));
    // The analysis is the same in every language: the fields as the user's own format writes them.
    if (parser.isSet(options.analyse)) {
        // A fresh state, filled with the fields alone: result.opening has them in the format of
        // the language asked for, which would make the report depend on it.
        OpeningState asTheUserWrites;
        // The outcome is not looked at, because the same values were already read without error
        // for result.opening.
        readFields(parser, separators, asTheUserWrites);
        // The texts are written and read back with the same separators; with different ones a
        // decimal comma could be misread.
        std::string report = locusReport(analyseLocus(diagramReadings(openingTexts(asTheUserWrites), separators)));
        // The winding's part is added only for one in slots, q above 0; the ideal winding has
        // none.
        if (result.opening.views.winding.isSet())
            report += windingReport(result.opening.views.winding);
        return {CommandLine::Action::Print, {}, qt(report), {}, {}};
    }
    // Kept apart from the window's zoom, since an export may ask for its own.
    ZoomRequest exportScale;
    for (const QString &text : parser.values(options.exportZoom)) {
        const Options::Reading reading = Options::readExportZoom(text.toStdString(), exportScale);
        if (!reading.ok())
            return failure(QStringLiteral("--%1 %2: %3").arg(qt(Options::exportZoom), shown(text), qt(reading.error)));
    }
    // A scale with no file to apply it to is refused, not ignored.
    if (exportScale.asked && exportPaths.isEmpty())
        return failure(QStringLiteral("--%1: only with --%2").arg(qt(Options::exportZoom), qt(Options::exportFile)));
    if (!exportPaths.isEmpty()) {
        // More than one path was refused above, so the last is the only one.
        const QString path = exportPaths.constLast();
        // The format comes from the path alone. An empty path, as from an option ending in "=", is
        // refused along with an unknown extension.
        const std::optional<Options::ExportFormat> format = Options::exportFormat(path.toStdString());
        if (path.isEmpty() || !format)
            return failure(QStringLiteral("--%1 %2: unknown extension (%3)")
                               .arg(qt(Options::exportFile), shown(path), qt(Options::exportAccepted)));
        // Set only now that nothing more can be refused.
        result.action = CommandLine::Action::Export;
        result.exportPath = path;
        // With no scale asked for, formats other than GIF keep the zoom read for the window.
        result.exportFormat = *format;
        // A GIF at zoom 1 unless a scale is asked for: a pass of every view at the window's zoom 4
        // would be hundreds of megabytes to make and tens to keep.
        if (exportScale.asked)
            result.opening.zoom = exportScale;
        else if (*format == Options::ExportFormat::Gif)
            result.opening.zoom = ZoomRequest{};
    }
    return result;
}

// Rewrites "--platform=offscreen" as "--platform" and "offscreen" and copies the rest, our own
// options included. The strings are copies, so pointers taken into them hold as long as the
// returned vector is left unchanged.
std::vector<std::string> qtArguments(std::span<const char *const> arguments)
{
    std::vector<std::string> forQt;
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Once "--" is met this stays false, so it and everything after it are copied as they are.
        options = options && argument != "--";
        const std::size_t equals = argument.find('=');
        // Without "=" there is nothing to split: "--style fusion" is already in two arguments.
        if (!options || i == 0 || !argument.starts_with('-') || equals == std::string_view::npos) {
            forQt.emplace_back(argument);
            continue;
        }
        // The "=" cannot come before the end of the dashes, so the subtraction below never wraps.
        // In "--platform=offscreen" it stands at 10, and the name is the 10 - 2 = 8 characters
        // "platform".
        const std::size_t dashes = argument.starts_with("--") ? 2 : 1;
        const std::string_view name = argument.substr(dashes, equals - dashes);
        // Qt reads "-qmljsdebugger=..." only as one argument.
        const bool split = name != "qmljsdebugger"
            && std::find(std::begin(qtOptionsWithValue), std::end(qtOptionsWithValue), name)
                != std::end(qtOptionsWithValue);
        // Our own options, such as "--zoom=2", stay whole.
        if (!split) {
            forQt.emplace_back(argument);
            continue;
        }
        // Split at the first "=" only, so "--title=a=b" gives "--title" and "a=b". The dashes stay
        // as typed.
        forQt.emplace_back(argument.substr(0, equals));
        forQt.emplace_back(argument.substr(equals + 1));
    }
    return forQt;
}

// Takes the number format from the user's own settings; the overload above lets a caller give
// another.
CommandLine readCommandLine(const QStringList &arguments)
{
    return readCommandLine(arguments, NumberSeparators::ofUser());
}
