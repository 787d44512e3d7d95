// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/NumberRules.h"
#include "commandline/CommandLine.h"
#include "text/Catalogue.h"
#include "layout/VornelikLayout.h"
#include "options/Options.h"

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <map>
#include <set>

// The command line as a table of argument lists, in the locale the test runs in: what the
// program prints, the status it ends with, and the texts its fields open with.
class CommandLineTest : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void angles_data();
    void angles();
    void winding_data();
    void winding();
    void harmonicAlone_data();
    void harmonicAlone();
    void frameSpeed_data();
    void frameSpeed();
    void zoomAndStart_data();
    void zoomAndStart();
    void argumentsAsTyped_data();
    void argumentsAsTyped();
    void desktopActionsOpenTheirCases_data();
    void desktopActionsOpenTheirCases();
    void languages_data();
    void languages();
    void theDesktopsLanguage_data();
    void theDesktopsLanguage();
    void views_data();
    void views();
    void crossSection_data();
    void crossSection();
    void rotor_data();
    void rotor();
    void exportFile_data();
    void exportFile();
    void theExportsScale_data();
    void theExportsScale();
    void theWindowsOptionsOpenItAsItStands_data();
    void theWindowsOptionsOpenItAsItStands();
    void qtTakesTheFormItReads_data();
    void qtTakesTheFormItReads();
    void everyViewIsNamedFromItsRow();
};

// Both types are used as test columns, so Qt's meta-type system has to know them before the first
// QFETCH.
Q_DECLARE_METATYPE(ViewSwitches)
Q_DECLARE_METATYPE(FrameSpeed)

namespace {

// Field texts of a row, in field order, written with "." where the user's decimal separator
// goes; an empty one keeps the field's start text.
QStringList texts(std::initializer_list<const char *> list)
{
    // The nine places are, in order: duljina, the three amplitudes, the phase shifts of 2 and 3,
    // the space shifts of 2 and 3, and brzina. This is the order of Field, whose values index
    // fieldTexts.
    QStringList result;
    for (const char *text : list)
        result << QString::fromUtf8(text);
    return result;
}

// Nine empty texts, one for each field: no option gave a field, and all keep their start texts.
const QStringList unchanged(9);

// Gives the text up to its first line feed, or an empty text for an empty one. Errors are followed
// by a hint and --help by many lines, so the rows need to name just the line that matters.
QString firstLine(const QString &text)
{
    return text.section(u'\n', 0, 0);
}

// Puts the program's name in front, where readCommandLine expects it as in argv. The list is taken
// by value, so the caller's own stays as it was.
CommandLine read(QStringList arguments)
{
    arguments.prepend(QStringLiteral("vornelik"));
    return readCommandLine(arguments);
}

} // namespace

// A row with an empty line expects a window to open and has its fields compared; a row with a line
// expects text and no window, and its fields are not looked at.
void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("line"); // the first line printed, on standard output or error
    QTest::addColumn<QStringList>("fields");

    const QString usage = QStringLiteral("Usage: vornelik [options]");
    const QString version = QStringLiteral("vornelik " VORNELIK_VERSION);
    QTest::newRow("no options") << QStringList() << 0 << "" << unchanged;
    QTest::newRow("help") << QStringList{"--help"} << 0 << usage << unchanged;
    QTest::newRow("help, short") << QStringList{"-h"} << 0 << usage << unchanged;
    QTest::newRow("version") << QStringList{"--version"} << 0 << version << unchanged;
    QTest::newRow("version, short") << QStringList{"-v"} << 0 << version << unchanged;
    // 99 is out of range for --brzina and would end with status 2 alone; with --help anywhere on
    // the line the help is printed and the status is 0.
    QTest::newRow("help wins over a bad value") << QStringList{"--brzina", "99", "--help"} << 0 << usage << unchanged;

    // Both ends of each range are accepted, and between them this row and the next give all nine
    // fields.
    QTest::newRow("lower bounds")
        << QStringList{"--duljina", "0", "--amplituda-1", "0", "--amplituda-2", "0", "--amplituda-3", "0",
                       "--fazni-pomak-2", "-360", "--fazni-pomak-3", "-360", "--prostorni-pomak-2", "-360",
                       "--prostorni-pomak-3", "-360", "--brzina", "1"}
        << 0 << "" << texts({"0", "0", "0", "0", "-360", "-360", "-360", "-360", "1"});
    QTest::newRow("upper bounds")
        << QStringList{"--duljina", "5", "--amplituda-1", "10", "--amplituda-2", "10", "--amplituda-3", "10",
                       "--fazni-pomak-2", "360", "--fazni-pomak-3", "360", "--prostorni-pomak-2", "360",
                       "--prostorni-pomak-3", "360", "--brzina", "10"}
        << 0 << "" << texts({"5", "10", "10", "10", "360", "360", "360", "360", "10"});
    // The field gets the number written anew, not the argument as typed: 2.50 opens as 2.5.
    QTest::newRow("fractions in the user's format")
        << QStringList{"--amplituda-1", "7.5", "--duljina", "0.0625", "--brzina", "2.50"} << 0 << ""
        << texts({"0.0625", "7.5", "", "", "", "", "", "", "2.5"});
    // The plus sign and the exponent are gone from the field: -0.5e1 is -0.5 × 10 and opens as -5,
    // 1.2E2 as 120.
    QTest::newRow("signs and exponents")
        << QStringList{"--fazni-pomak-2", "+120", "--fazni-pomak-3", "-0.5e1", "--prostorni-pomak-2", "1.2E2"} << 0
        << "" << texts({"", "", "", "", "120", "-5", "120", "", ""});
    QTest::newRow("the last of a repeated option") << QStringList{"--brzina", "3", "--brzina", "4"} << 0 << ""
                                                   << texts({"", "", "", "", "", "", "", "", "4"});

    // The name is the beginning of three options, yet it is unknown: options cannot be shortened.
    QTest::newRow("unknown option") << QStringList{"--amplituda", "5"} << 2 << "vornelik: --amplituda: unknown option"
                                    << unchanged;
    QTest::newRow("unknown short option") << QStringList{"-x"} << 2 << "vornelik: -x: unknown option" << unchanged;
    QTest::newRow("stray argument") << QStringList{"5"} << 2 << "vornelik: 5: unexpected argument" << unchanged;
    QTest::newRow("missing value") << QStringList{"--brzina"} << 2
                                   << "vornelik: --brzina: missing value (accepted: 1 to 10)" << unchanged;
    QTest::newRow("letters") << QStringList{"--duljina", "abc"} << 2
                             << "vornelik: --duljina abc: not a number (accepted: 0 to 5)" << unchanged;
    // 1e999 overflows a double but is a number all the same, so the error speaks of the range, not
    // of something unreadable.
    QTest::newRow("too large for a double") << QStringList{"--amplituda-2", "1e999"} << 2
                                            << "vornelik: --amplituda-2 1e999: out of range (accepted: 0 to 10)"
                                            << unchanged;
    // The other end: 1e-400 underflows to 0 and is accepted. The negative one opens as 0 too,
    // without a minus sign.
    QTest::newRow("too small for a double is 0, as in the field")
        << QStringList{"--duljina", "1e-400", "--fazni-pomak-2", "-1e-400"} << 0 << ""
        << texts({"0", "", "", "", "0", "", "", "", ""});
    // Written in the shortest way such a number would get an exponent, 1.5e-05; the field gets
    // plain digits, here and in the next row.
    QTest::newRow("a small value in positional digits") << QStringList{"--amplituda-1", "0.000015"} << 0 << ""
                                                        << texts({"", "0.000015", "", "", "", "", "", "", ""});
    QTest::newRow("a value with many digits") << QStringList{"--amplituda-1", "1.25e-7"} << 0 << ""
                                              << texts({"", "0.000000125", "", "", "", "", "", "", ""});
    // The last occurrence gives the value, but a bad one before it is still an error: the 1 that
    // follows does not hide the abc.
    QTest::newRow("every occurrence is checked") << QStringList{"--duljina", "abc", "--duljina", "1"} << 2
                                                 << "vornelik: --duljina abc: not a number (accepted: 0 to 5)"
                                                 << unchanged;
    QTest::newRow("an earlier value out of range") << QStringList{"--brzina", "99", "--brzina", "3"} << 2
                                                   << "vornelik: --brzina 99: out of range (accepted: 1 to 10)"
                                                   << unchanged;
    QTest::newRow("an earlier zoom") << QStringList{"--zoom", "bogus", "--zoom", "2"} << 2
                                     << "vornelik: --zoom bogus: not a number (accepted: 1 to 4, or fit)" << unchanged;
    QTest::newRow("a zoom too large for a double") << QStringList{"--zoom", "1e400"} << 2
                                                   << "vornelik: --zoom 1e400: out of range (accepted: 1 to 4, or fit)"
                                                   << unchanged;
    // A raw line feed would break the message in two and firstLine would return just its
    // beginning; written as \x0A, the whole error stays on one line.
    QTest::newRow("a line feed stays on the error line") << QStringList{"--duljina", "1\n2"} << 2
                                                         << "vornelik: --duljina 1\\x0A2: not a number (accepted: 0 to 5)"
                                                         << unchanged;
    // U+202E turns the direction of the text after it, so a terminal would show the rest of the
    // message reversed. The error shows its code instead.
    QTest::newRow("a right-to-left override is shown, not obeyed")
        << QStringList{"--duljina", QString::fromUtf8("\u202E5.1")} << 2
        << "vornelik: --duljina \\u202E5.1: not a number (accepted: 0 to 5)" << unchanged;
    QTest::newRow("a value to an option that takes none") << QStringList{"--help=1"} << 2
                                                          << "vornelik: --help: takes no value" << unchanged;
    // Qt's options are passed over together with their values, with one dash or two and with the
    // value apart or after "=". Otherwise offscreen or 640x480 would be reported as a stray
    // argument.
    QTest::newRow("Qt's own options are Qt's")
        << QStringList{"-platform", "offscreen", "--duljina", "3", "-style=fusion", "-reverse", "--qwindowgeometry",
                       "640x480", "-qwindowtitle", "Predavanje"}
        << 0 << "" << texts({"3", "", "", "", "", "", "", "", ""});
    // NaN compares false with both ends of a range, so a range check alone would let it through;
    // it has to be refused as no number.
    QTest::newRow("nan") << QStringList{"--amplituda-3", "nan"} << 2
                         << "vornelik: --amplituda-3 nan: not a number (accepted: 0 to 10)" << unchanged;
    QTest::newRow("infinity") << QStringList{"--fazni-pomak-2", "-inf"} << 2
                              << "vornelik: --fazni-pomak-2 -inf: not a number (accepted: -360 to 360)" << unchanged;
    QTest::newRow("hexadecimal") << QStringList{"--brzina", "0x5"} << 2
                                 << "vornelik: --brzina 0x5: not a number (accepted: 1 to 10)" << unchanged;
    // Arguments are written with a point in every locale, also where the fields themselves show a
    // comma, so that a command works the same for each user.
    QTest::newRow("decimal comma") << QStringList{"--duljina", "2,5"} << 2
                                   << "vornelik: --duljina 2,5: not a number (accepted: 0 to 5)" << unchanged;
    QTest::newRow("two signs") << QStringList{"--fazni-pomak-3", "+-5"} << 2
                               << "vornelik: --fazni-pomak-3 +-5: not a number (accepted: -360 to 360)" << unchanged;
    // An empty value is shown as two quotation marks, so the message does not seem to have lost a
    // word.
    QTest::newRow("empty value") << QStringList{"--duljina", ""} << 2
                                 << "vornelik: --duljina \"\": not a number (accepted: 0 to 5)" << unchanged;
    QTest::newRow("above a range") << QStringList{"--duljina", "5.001"} << 2
                                   << "vornelik: --duljina 5.001: out of range (accepted: 0 to 5)" << unchanged;
    QTest::newRow("below a range") << QStringList{"--amplituda-1", "-0.5"} << 2
                                   << "vornelik: --amplituda-1 -0.5: out of range (accepted: 0 to 10)" << unchanged;
    QTest::newRow("beyond a shift") << QStringList{"--prostorni-pomak-3", "360.5"} << 2
                                    << "vornelik: --prostorni-pomak-3 360.5: out of range (accepted: -360 to 360)"
                                    << unchanged;
    QTest::newRow("display speed below 1") << QStringList{"--brzina", "0.9"} << 2
                                           << "vornelik: --brzina 0.9: out of range (accepted: 1 to 10)" << unchanged;
    QTest::newRow("zoom below 1") << QStringList{"--zoom", "0.5"} << 2
                                  << "vornelik: --zoom 0.5: out of range (accepted: 1 to 4, or fit)" << unchanged;
    QTest::newRow("zoom above 4") << QStringList{"--zoom", "4.01"} << 2
                                  << "vornelik: --zoom 4.01: out of range (accepted: 1 to 4, or fit)" << unchanged;
    QTest::newRow("zoom in words") << QStringList{"--zoom", "big"} << 2
                                   << "vornelik: --zoom big: not a number (accepted: 1 to 4, or fit)" << unchanged;
    QTest::newRow("zoom without a value") << QStringList{"--zoom"} << 2
                                          << "vornelik: --zoom: missing value (accepted: 1 to 4, or fit)" << unchanged;
    QTest::newRow("no pole pairs") << QStringList{"--parovi-polova", "0"} << 2
                                   << "vornelik: --parovi-polova 0: out of range (accepted: 1 to 4)" << unchanged;
    QTest::newRow("five pole pairs") << QStringList{"--presjek", "--parovi-polova", "5"} << 2
                                     << "vornelik: --parovi-polova 5: out of range (accepted: 1 to 4)" << unchanged;
    QTest::newRow("pole pairs in words") << QStringList{"--parovi-polova", "two"} << 2
                                         << "vornelik: --parovi-polova two: not a number (accepted: 1 to 4)"
                                         << unchanged;
    // 2.5 is within 1 to 4, so neither the range error nor the one for words fits; whole numbers
    // have a message of their own.
    QTest::newRow("half a pole pair") << QStringList{"--parovi-polova", "2.5"} << 2
                                      << "vornelik: --parovi-polova 2.5: not a whole number (accepted: 1 to 4)"
                                      << unchanged;
    QTest::newRow("pole pairs without a value") << QStringList{"--parovi-polova"} << 2
                                                << "vornelik: --parovi-polova: missing value (accepted: 1 to 4)"
                                                << unchanged;
}

// Checks the status and the first line for each row, and goes on to the fields only where the
// window would open.
void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, line);
    QFETCH(QStringList, fields);

    const CommandLine commandLine = read(arguments);
    QCOMPARE(commandLine.exitStatus(), status);
    QCOMPARE(firstLine(commandLine.text), line);
    // With status 2 the hint is the whole rest of the output: exactly one line after the error,
    // line feed included.
    if (status == 2)
        QCOMPARE(commandLine.text.section(u'\n', 1), QStringLiteral("Try 'vornelik --help' for more information.\n"));
    // Something was printed, so no window opens and there are no fields to compare.
    if (!line.isEmpty())
        return;

    QCOMPARE(commandLine.action, CommandLine::Action::OpenWindow);
    // Rows are written with a point; the texts expected take the separator of the locale the test
    // runs in, so the same table serves every locale.
    const QString decimal = QLocale::system().decimalPoint();
    for (int i = 0; i < fields.size(); ++i) {
        const std::optional<std::string> &text = commandLine.opening.fieldTexts[std::size_t(i)];
        // An empty text in the row means that the option was not given: the optional must have no
        // value, rather than hold an empty text or the start text.
        if (fields[i].isEmpty()) {
            QVERIFY2(!text, qPrintable(QStringLiteral("field %1").arg(i)));
            continue;
        }
        QVERIFY(text);
        QCOMPARE(QString::fromStdString(*text), QString(fields[i]).replace(u'.', decimal));
        // The field's own rules read the text back as the number given.
        QCOMPARE(StrictNumber(*text), fields[i].toDouble());
    }
}

// An angle opens the pass there: within the pass the fields open with, whichever option comes
// first; a fraction is kept, the module drawing the whole degree before it.
void CommandLineTest::angles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line, or empty
    // -1 can stand for no angle because an accepted one is 0 or more.
    QTest::addColumn<double>("angle");  // −1 for none
    QTest::newRow("none") << QStringList{} << "" << -1.0;
    QTest::newRow("a right angle") << QStringList{"--kut", "90"} << "" << 90.0;
    QTest::newRow("the pass's start") << QStringList{"--kut", "0"} << "" << 0.0;
    QTest::newRow("a fraction") << QStringList{"--kut", "37.5"} << "" << 37.5;
    // Half a period is 0.5 × 360 = 180 degrees, and the end itself is accepted. --duljina comes
    // second, so the angle can be checked only after all options are read.
    QTest::newRow("the end of a shorter pass, given after it")
        << QStringList{"--kut", "180", "--duljina", "0.5"} << "" << 180.0;
    // The pass opens at 2 periods, so without --duljina the limit is 2 × 360 = 720.
    QTest::newRow("beyond the pass")
        << QStringList{"--kut", "721"} << "vornelik: --kut 721: out of range (accepted: 0 to 720)" << -1.0;
    QTest::newRow("beyond a shorter pass, given before it")
        << QStringList{"--duljina", "0.5", "--kut", "200"} << "vornelik: --kut 200: out of range (accepted: 0 to 180)"
        << -1.0;
    QTest::newRow("before the pass")
        << QStringList{"--kut", "-5"} << "vornelik: --kut -5: out of range (accepted: 0 to 720)" << -1.0;
    QTest::newRow("in words") << QStringList{"--kut", "pola"}
                              << "vornelik: --kut pola: not a number (accepted: 0 to 720)" << -1.0;
    QTest::newRow("in a comma's format") << QStringList{"--kut", "37,5"}
                                         << "vornelik: --kut 37,5: not a number (accepted: 0 to 720)" << -1.0;
    // With no value to check, the message gives the range as a rule instead of a number of
    // degrees.
    QTest::newRow("without a value")
        << QStringList{"--kut"} << "vornelik: --kut: missing value (accepted: 0 to 360 times the pass's periods)"
        << -1.0;
}

void CommandLineTest::angles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(double, angle);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(firstLine(commandLine.text), error);
    if (!error.isEmpty())
        return;
    // An angle of 0 must count as given: it is the optional that tells it from none, not its
    // value.
    QCOMPARE(commandLine.opening.angle.has_value(), angle >= 0);
    if (angle >= 0)
        QCOMPARE(*commandLine.opening.angle, angle);
}

// A winding in slots and its coils' pitch, whichever comes first; the full pitch unless given.
void CommandLineTest::winding_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line, or empty
    QTest::addColumn<int>("q");
    // Rows with an error leave q and pitch at 0, and the test returns before it reads them.
    QTest::addColumn<int>("pitch");
    QTest::newRow("none") << QStringList{} << "" << 0 << 0;
    // The full pitch is three times the slots: 2 gives 6, which is also the widest that --korak
    // accepts with --utori 2.
    QTest::newRow("full pitch") << QStringList{"--utori", "2"} << "" << 2 << 6;
    // The pitch's limit depends on the slots, so --korak can be judged only after the whole line
    // is read, as this order shows.
    QTest::newRow("short pitch, given first") << QStringList{"--korak", "5", "--utori", "2"} << "" << 2 << 5;
    QTest::newRow("the most") << QStringList{"--utori", "4", "--korak", "1"} << "" << 4 << 1;
    QTest::newRow("too many slots") << QStringList{"--utori", "5"}
                                    << "vornelik: --utori 5: out of range (accepted: 1 to 4)" << 0 << 0;
    QTest::newRow("half a slot") << QStringList{"--utori", "1.5"}
                                 << "vornelik: --utori 1.5: not a whole number (accepted: 1 to 4)" << 0 << 0;
    QTest::newRow("wider than full pitch") << QStringList{"--utori", "2", "--korak", "7"}
                                           << "vornelik: --korak 7: out of range (accepted: 1 to 6)" << 0 << 0;
    // 5 would be a valid pitch for 2 slots; without --utori there are no coils it could belong to.
    QTest::newRow("a pitch without a winding") << QStringList{"--korak", "5"}
                                               << "vornelik: --korak 5: only with utori" << 0 << 0;
    QTest::newRow("no pitch") << QStringList{"--utori", "2", "--korak", "0"}
                              << "vornelik: --korak 0: out of range (accepted: 1 to 6)" << 0 << 0;
}

void CommandLineTest::winding()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, q);
    QFETCH(int, pitch);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(firstLine(commandLine.text), error);
    if (!error.isEmpty())
        return;
    // Without a winding both numbers are 0, which is how an ideal winding is told from one in
    // slots.
    QCOMPARE(commandLine.opening.views.winding, (WindingLayout{q, pitch}));
    // The analysis adds the winding's factors, and only where it is set.
    const QString analysis = read(arguments + QStringList{"--analyse"}).text;
    // The line feed in front ties the name to the beginning of a line.
    QCOMPARE(analysis.contains(QStringLiteral("\nwinding-factor-1: ")), q > 0);
    // The figures are given for one row, 2 slots and pitch 5. Each winding factor is the product
    // of the two before it, sign included: for 7, -0.259 × 0.259 = -0.067; for 13 both are
    // negative and the product is 0.933. Being the end of the text, they also fix the order of the
    // lines.
    if (arguments == QStringList{"--korak", "5", "--utori", "2"})
        QVERIFY(analysis.endsWith(QStringLiteral("winding-factor-1: 0.933\n"
                                                 "distribution-factor-5: 0.259\npitch-factor-5: 0.259\n"
                                                 "winding-factor-5: 0.067\ndistribution-factor-7: -0.259\n"
                                                 "pitch-factor-7: 0.259\nwinding-factor-7: -0.067\n"
                                                 "distribution-factor-11: -0.966\npitch-factor-11: 0.966\n"
                                                 "winding-factor-11: -0.933\ndistribution-factor-13: -0.966\n"
                                                 "pitch-factor-13: -0.966\nwinding-factor-13: 0.933\n")));
}

// One space harmonic shown alone: odd, within the views' harmonics, and only with a winding; the
// window's own options keep it, for an export of what it shows.
void CommandLineTest::harmonicAlone_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line, or empty
    // 0 stands for no harmonic alone, which is also what rows with an error carry.
    QTest::addColumn<int>("harmonic");
    QTest::newRow("none") << QStringList{"--utori", "2"} << "" << 0;
    QTest::newRow("the fifth") << QStringList{"--utori", "2", "--korak", "5", "--harmonik", "5"} << "" << 5;
    // 25 is the highest accepted. Given before --utori it is still valid, so the need for a
    // winding is checked after reading the whole line.
    QTest::newRow("given before the winding") << QStringList{"--harmonik", "25", "--utori", "1"} << "" << 25;
    QTest::newRow("the fundamental") << QStringList{"--utori", "3", "--harmonik", "1"} << "" << 1;
    // 4 is within 1 to 25, and 27 in the next row is odd: the two conditions are checked apart and
    // have different messages.
    QTest::newRow("even") << QStringList{"--utori", "2", "--harmonik", "4"}
                          << "vornelik: --harmonik 4: not odd (accepted: odd, 1 to 25)" << 0;
    QTest::newRow("beyond the strip") << QStringList{"--utori", "2", "--harmonik", "27"}
                                      << "vornelik: --harmonik 27: out of range (accepted: odd, 1 to 25)" << 0;
    QTest::newRow("a fraction") << QStringList{"--utori", "2", "--harmonik", "5.5"}
                                << "vornelik: --harmonik 5.5: not a whole number (accepted: odd, 1 to 25)" << 0;
    // Another view does not do in place of the winding: --val is accepted here and the harmonic
    // still refused.
    QTest::newRow("without a winding") << QStringList{"--val", "--harmonik", "5"}
                                       << "vornelik: --harmonik 5: only with utori" << 0;
    QTest::newRow("missing") << QStringList{"--utori", "2", "--harmonik"}
                             << "vornelik: --harmonik: missing value (accepted: odd, 1 to 25)" << 0;
}

void CommandLineTest::harmonicAlone()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, harmonic);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(firstLine(commandLine.text), error);
    if (!error.isEmpty())
        return;
    QCOMPARE(commandLine.opening.views.harmonicAlone, harmonic);
    // The way back: the views are written as options and read once more. The options must carry
    // the winding along with the harmonic, for the harmonic is refused without it.
    QStringList again;
    for (const std::string &option : Options::optionsFor(fieldStartTexts(), NumberSeparators{}, commandLine.opening.views,
                                                         1, {}, false))
        again << QString::fromStdString(option);
    QCOMPARE(read(again).opening.views.harmonicAlone, harmonic);
    // Where no harmonic is shown alone its option is left out, not written as 0, which would be
    // out of range.
    QCOMPARE(again.contains(QStringLiteral("--harmonik")), harmonic > 0);
}

// How the reference frames' d-q frame turns: by its name, the rotor's only with the rotor; the
// window's own options keep any but the default.
void CommandLineTest::frameSpeed_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line, or empty
    QTest::addColumn<FrameSpeed>("speed");
    QTest::newRow("the default") << QStringList{"--okviri"} << "" << FrameSpeed::Forward;
    QTest::newRow("backward") << QStringList{"--okviri", "--okvir", "natrag"} << "" << FrameSpeed::Backward;
    // --okvir may stand before the --okviri it belongs to.
    QTest::newRow("standing") << QStringList{"--okvir", "miruje", "--okviri"} << "" << FrameSpeed::Zero;
    QTest::newRow("with the rotor") << QStringList{"--okviri", "--rotor", "--okvir", "rotor"} << "" << FrameSpeed::Rotor;
    // The name is known, but nothing turns without a rotor in view; hence a message other than
    // that for an unknown frame in the next row.
    QTest::newRow("the rotor's without it") << QStringList{"--okviri", "--okvir", "rotor"}
                                            << "vornelik: --okvir rotor: only with rotor" << FrameSpeed::Forward;
    QTest::newRow("an unknown frame") << QStringList{"--okviri", "--okvir", "park"}
                                      << "vornelik: --okvir park: unknown frame (accepted: naprijed, natrag, rotor, miruje)"
                                      << FrameSpeed::Forward;
    QTest::newRow("missing") << QStringList{"--okviri", "--okvir"}
                             << "vornelik: --okvir: missing value (accepted: naprijed, natrag, rotor, miruje)"
                             << FrameSpeed::Forward;
}

void CommandLineTest::frameSpeed()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(FrameSpeed, speed);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(firstLine(commandLine.text), error);
    if (!error.isEmpty())
        return;
    // Each row that reaches this line has --okviri among its arguments.
    QVERIFY(commandLine.opening.views.frames);
    QCOMPARE(commandLine.opening.views.frameSpeed, speed);
    QStringList again;
    for (const std::string &option : Options::optionsFor(fieldStartTexts(), NumberSeparators{}, commandLine.opening.views,
                                                         1, {}, false))
        again << QString::fromStdString(option);
    QCOMPARE(read(again).opening.views.frameSpeed, speed);
    // contains compares whole entries, so --okviri in the list is not taken for --okvir. The
    // default, Forward, is left out of the options.
    QCOMPARE(again.contains(QStringLiteral("--okvir")), speed != FrameSpeed::Forward);
}

// Without --zoom the factor is 1, and with fit it stays 1 while the flag is set: whoever reads the
// zoom must look at fit first.
void CommandLineTest::zoomAndStart_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("start");

    QTest::newRow("neither") << QStringList() << false << 1.0 << false;
    QTest::newRow("start") << QStringList{"--start"} << false << 1.0 << true;
    QTest::newRow("smallest zoom") << QStringList{"--zoom", "1"} << false << 1.0 << false;
    QTest::newRow("largest zoom") << QStringList{"--zoom", "4"} << false << 4.0 << false;
    QTest::newRow("fractional zoom") << QStringList{"--zoom", "2.5"} << false << 2.5 << false;
    QTest::newRow("fit and start") << QStringList{"--zoom", "fit", "--start"} << true << 1.0 << true;
}

void CommandLineTest::zoomAndStart()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fit);
    QFETCH(double, factor);
    QFETCH(bool, start);

    const CommandLine commandLine = read(arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::OpenWindow);
    QCOMPARE(commandLine.opening.zoom.fit, fit);
    QCOMPARE(commandLine.opening.zoom.factor, factor);
    QCOMPARE(commandLine.opening.start, start);
}

namespace {

// The fields each of the desktop entry's classic cases opens with; the others keep their start texts.
using Case = std::map<Field, double>;

// The keys are the names of the actions. An empty case means that its command gives no field,
// whatever other options it has. A field is listed when the command gives it, even at the value it
// would have anyway. Amplituda_0 is phase 1, which the option calls --amplituda-1.
const std::map<QString, Case> classicCases{
    {"simetricni", {}},
    {"obrnuti-redoslijed", {{Field::Fazni_pomak_2, 240}, {Field::Fazni_pomak_3, 120}}},
    {"nejednake-amplitude", {{Field::Amplituda_0, 10}, {Field::Amplituda_1, 6}, {Field::Amplituda_2, 3}}},
    {"jedna-faza", {{Field::Amplituda_0, 10}, {Field::Amplituda_1, 0}, {Field::Amplituda_2, 0}}},
    {"dvofazni",
     {{Field::Amplituda_0, 10},
      {Field::Amplituda_1, 10},
      {Field::Amplituda_2, 0},
      {Field::Fazni_pomak_2, 90},
      {Field::Prostorni_pomak_2, 90}}},
    {"cetveropolni", {}},
};

// The desktop entry's groups, each a map of its keys.
std::map<QString, std::map<QString, QString>> desktopEntryGroups()
{
    QFile file(QStringLiteral(DESKTOP_ENTRY));
    // Without the entry no row could be made, so the run is ended here rather than pass with an
    // empty table.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the desktop entry");
    std::map<QString, std::map<QString, QString>> groups;
    QString group;
    // A line in brackets opens a group and each key after it belongs there: "[Desktop Entry]" has
    // 15 characters, of which the 13 in the middle are kept. A value is everything after the first
    // "=", so an Exec line may hold options written with "=". Lines with neither are passed over.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            group = line.mid(1, line.size() - 2);
        else if (line.contains(u'='))
            groups[group][line.section(u'=', 0, 0)] = line.section(u'=', 1);
    }
    return groups;
}

} // namespace

// The rows expect a locale whose encoding is UTF-8. Bytes that form a character come through as
// that character, the others as a backslash, x and two hexadecimal digits.
void CommandLineTest::argumentsAsTyped_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QByteArray("--duljina") << "--duljina";
    QTest::newRow("Croatian letters") << QByteArray("đš\xE2\x88\x92") << QString::fromUtf8("đš\u2212");
    QTest::newRow("a Latin-1 byte") << QByteArray("caf\xE9") << "caf\\xE9";
    QTest::newRow("a lone continuation byte") << QByteArray("7\x80.5") << "7\\x80.5";
    // 0xC4 begins a character of two bytes; alone at the end it is not dropped but shown.
    QTest::newRow("a truncated character") << QByteArray("\xC4") << "\\xC4";
}

// What the locale's encoding cannot read is shown byte by byte, and such a value is no number.
void CommandLineTest::argumentsAsTyped()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(argumentText(bytes), text);
    const CommandLine commandLine = read({"--duljina", argumentText(bytes)});
    // Plain decoding puts a replacement character where a byte cannot be read, so the texts differ
    // in just those rows. They must end in an error: "7\x80.5" may not be read as 7.5 by leaving
    // the byte out.
    if (text != QString::fromUtf8(bytes))
        QCOMPARE(firstLine(commandLine.text),
                 QStringLiteral("vornelik: --duljina %1: not a number (accepted: 0 to 5)").arg(text));
}

void CommandLineTest::desktopActionsOpenTheirCases_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("exec");

    const auto groups = desktopEntryGroups();
    // The list in the entry closes with a semicolon, which would give an empty last name if empty
    // parts were kept.
    QStringList listed = groups.at("Desktop Entry").at("Actions").split(u';', Qt::SkipEmptyParts);
    QStringList known;
    for (const auto &[action, values] : classicCases)
        known << action;
    // The map hands out its keys in order, so the listed names are sorted to compare. An action
    // without a case fails here, and so does a case without an action.
    listed.sort();
    QCOMPARE(listed, known);
    // at throws where an action is listed but has no group or no Exec line of its own.
    for (const QString &action : listed)
        QTest::newRow(qPrintable(action)) << action << groups.at("Desktop Action " + action).at("Exec");
}

void CommandLineTest::desktopActionsOpenTheirCases()
{
    QFETCH(QString, action);
    QFETCH(QString, exec);

    // Splits the command as a shell would, quotation marks included. The program's name is then
    // checked and taken off, since read puts it in front again.
    QStringList arguments = QProcess::splitCommand(exec);
    QCOMPARE(arguments.takeFirst(), QStringLiteral("vornelik"));
    const CommandLine commandLine = read(arguments);
    QVERIFY2(commandLine.text.isEmpty(), qPrintable(commandLine.text));
    QCOMPARE(commandLine.action, CommandLine::Action::OpenWindow);
    // Whatever the case, the desktop's actions open fitted to the screen and already running.
    QVERIFY(commandLine.opening.zoom.fit);
    QVERIFY(commandLine.opening.start);
    const Case &wanted = classicCases.at(action);
    for (int i = 0; i < 9; ++i) {
        const std::optional<std::string> &text = commandLine.opening.fieldTexts[std::size_t(i)];
        const auto value = wanted.find(Field(i));
        // The comparison holds both ways: a field of the case must be given, and one outside it
        // must not be, even with its start text.
        QCOMPARE(bool(text), value != wanted.end());
        if (text)
            QCOMPARE(StrictNumber(*text), value->second);
    }
}

void CommandLineTest::languages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("amplitude"); // as the field of phase 1 opens, empty for its start text
    // An empty language means that none was asked for, not that Croatian was.
    QTest::newRow("the program's own") << QStringList() << "" << "" << "";
    QTest::newRow("English, numbers with a point")
        << QStringList{"--language", "en", "--amplituda-1", "7.5"} << "" << "en" << "7.5";
    // The amplitude is read before the language is known, yet it opens with a comma, so the field
    // texts are written after the whole line is read.
    QTest::newRow("Croatian asked for, numbers with a comma")
        << QStringList{"--amplituda-1", "7.5", "--language", "hr"} << "" << "hr" << "7,5";
    QTest::newRow("German, numbers with a comma")
        << QStringList{"--language", "de", "--amplituda-1", "7.5"} << "" << "de" << "7,5";
    QTest::newRow("unknown") << QStringList{"--language", "it"}
                             << "vornelik: --language it: unknown language (accepted: hr, en, de, es, fr)" << "" << "";
    QTest::newRow("missing") << QStringList{"--language"} << "vornelik: --language: missing value (accepted: hr, en, de, es, fr)"
                             << "" << "";
}

void CommandLineTest::languages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, language);
    QFETCH(QString, amplitude);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(firstLine(commandLine.text), error);
    QCOMPARE(commandLine.exitStatus(), error.isEmpty() ? 0 : 2);
    QCOMPARE(QString::fromStdString(commandLine.opening.language), language);
    const std::optional<std::string> &text = commandLine.opening.fieldTexts[std::size_t(Field::Amplituda_0)];
    // A field without a text gives an empty string here, which is how the rows write the start
    // text.
    QCOMPARE(text ? QString::fromStdString(*text) : QString(), amplitude);
    // What the terminal gets is the same in every language.
    const QStringList analysed = QStringList{"--analyse", "--amplituda-2", "6.25", "--fazni-pomak-3", "200"};
    // Takes the option and the code after it and leaves the amplitude out; for the row without
    // arguments the list stays empty. What is left differs from the plain analysis in the language
    // alone.
    const QStringList languageAlone = arguments.mid(arguments.indexOf(QStringLiteral("--language")), 2);
    // The analysis has a fraction, 6.25, among its inputs, so a language that changed the decimal
    // separator would show.
    if (error.isEmpty())
        QCOMPARE(read(languageAlone + analysed).text, read(analysed).text);
}

void CommandLineTest::theDesktopsLanguage_data()
{
    // These rows concern the name of a locale: the language is what stands before "_", "-", "." or
    // "@". One that is not among the catalogues gives an empty text.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::newRow("British English") << "en_GB.UTF-8" << "en";
    QTest::newRow("a bare code") << "en" << "en";
    QTest::newRow("Croatian") << "hr_HR" << "hr";
    QTest::newRow("a browser's tag") << "hr-HR" << "hr";
    QTest::newRow("with a modifier") << "en_US@euro" << "en";
    QTest::newRow("Austrian German") << "de_AT.UTF-8" << "de";
    QTest::newRow("a Mexican browser") << "es-MX" << "es";
    QTest::newRow("Swiss French") << "fr_CH" << "fr";
    QTest::newRow("one Vornelik does not have") << "it_IT.UTF-8" << "";
    QTest::newRow("the plain C locale") << "C.UTF-8" << "";
    QTest::newRow("none") << "" << "";
}

// The desktop entry's actions open in the desktop's language where Vornelik has it, else in
// Croatian, with the numbers in that language's format.
void CommandLineTest::theDesktopsLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(QString::fromStdString(Options::languageOfLocale(locale.toStdString())), language);
    // This part does not depend on the row: "system" takes the language of the locale the test
    // runs in. It is accepted even where Vornelik lacks that language, which an explicit code is
    // not.
    const CommandLine commandLine = read({"--language", "system", "--amplituda-1", "7.5"});
    QCOMPARE(commandLine.exitStatus(), 0);
    const std::string desktops = Options::languageOfLocale(QLocale::system().name().toStdString());
    QCOMPARE(commandLine.opening.language, desktops);
    // The decimal point can be expected only where the desktop's language is English, so elsewhere
    // the field is not compared.
    if (desktops == "en")
        QCOMPARE(*commandLine.opening.fieldTexts[std::size_t(Field::Amplituda_0)], std::string("7.5"));
}

void CommandLineTest::views_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("components");
    QTest::addColumn<bool>("wave");
    QTest::newRow("none") << QStringList() << "" << false << false;
    QTest::newRow("components") << QStringList{"--komponente"} << "" << true << false;
    // A switch given twice stays on; the second does not turn it off again.
    QTest::newRow("wave, twice") << QStringList{"--val", "--start", "--val"} << "" << false << true;
    QTest::newRow("both") << QStringList{"--val", "--komponente"} << "" << true << true;
    QTest::newRow("no value taken") << QStringList{"--val=1"} << "vornelik: --val: takes no value" << false << false;
}

void CommandLineTest::crossSection_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("polePairs");
    QTest::newRow("neither") << QStringList() << false << 1;
    QTest::newRow("the view") << QStringList{"--presjek"} << true << 1;
    QTest::newRow("four poles") << QStringList{"--presjek", "--parovi-polova", "2"} << true << 2;
    QTest::newRow("eight poles, the value attached") << QStringList{"--parovi-polova=4", "--presjek"} << true << 4;
    // The number of pole pairs does not turn the cross-section on, and of two given the last one
    // counts.
    QTest::newRow("the last counts") << QStringList{"--parovi-polova", "3", "--parovi-polova", "1"} << false << 1;
}

void CommandLineTest::crossSection()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, shown);
    QFETCH(int, polePairs);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::OpenWindow);
    QCOMPARE(commandLine.opening.views.crossSection, shown);
    QCOMPARE(commandLine.opening.views.polePairs, polePairs);
}

void CommandLineTest::rotor_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("crossSection");
    QTest::addColumn<bool>("rotor");
    QTest::newRow("the cross-section alone") << QStringList{"--presjek"} << true << false;
    // The rotor is drawn within the cross-section, so its option turns on both.
    QTest::newRow("the rotor takes the cross-section") << QStringList{"--rotor"} << true << true;
    QTest::newRow("with four poles") << QStringList{"--rotor", "--parovi-polova", "2", "--presjek"} << true << true;
}

void CommandLineTest::rotor()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, crossSection);
    QFETCH(bool, rotor);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(commandLine.action, CommandLine::Action::OpenWindow);
    QCOMPARE(commandLine.opening.views.crossSection, crossSection);
    QCOMPARE(commandLine.opening.views.rotor, rotor);
    QCOMPARE(firstLine(read({"--rotor=1"}).text), QStringLiteral("vornelik: --rotor: takes no value"));
}

void CommandLineTest::exportFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line, or empty
    QTest::addColumn<int>("format");    // 0 PNG, 1 GIF, 2 SVG
    QTest::newRow("a picture") << QStringList{"--export", "krug.png"} << "" << 0;
    QTest::newRow("in vectors") << QStringList{"--export", "krug.svg"} << "" << 2;
    // The extension is matched in either case, while the path keeps the letters as typed.
    QTest::newRow("an animation, in capitals, with views") << QStringList{"--rotor", "--export=Prolaz.GIF"} << "" << 1;
    // The dot belongs to the folder, not to the file: the name "slika" has no extension, and
    // "2/slika" must not be taken for one.
    QTest::newRow("a folder with a dot") << QStringList{"--export", "v1.2/slika"}
                                         << "vornelik: --export v1.2/slika: unknown extension (accepted: .png, .svg, .gif)"
                                         << 0;
    QTest::newRow("another format") << QStringList{"--export", "slika.bmp"}
                                    << "vornelik: --export slika.bmp: unknown extension (accepted: .png, .svg, .gif)" << 0;
    QTest::newRow("no name") << QStringList{"--export="}
                             << "vornelik: --export \"\": unknown extension (accepted: .png, .svg, .gif)" << 0;
    // Which one was meant cannot be known: nothing is written rather than one of them.
    QTest::newRow("two files") << QStringList{"--export", "a.png", "--export", "b.svg"}
                               << "vornelik: --export: given 2 times (one file at a time)" << 0;
    // Each of the two asks for another kind of output, so neither is preferred; the line is
    // refused.
    QTest::newRow("the analysis and a file") << QStringList{"--analyse", "--export", "x.png"}
                                             << "vornelik: --analyse and --export: only one of them" << 0;
}

// What --export writes is chosen by the name's extension, before anything is drawn.
void CommandLineTest::exportFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, format);
    const CommandLine commandLine = read(arguments);
    // A refused file is a wrong command line like any other: status 2, with nothing exported.
    if (!error.isEmpty()) {
        QCOMPARE(commandLine.action, CommandLine::Action::Fail);
        QCOMPARE(commandLine.exitStatus(), 2);
        QCOMPARE(firstLine(commandLine.text), error);
        return;
    }
    QCOMPARE(commandLine.action, CommandLine::Action::Export);
    QCOMPARE(int(commandLine.exportFormat), format);
    // The path is what follows the last "=" of the last argument, or all of it where there is
    // none, so one line serves both ways of writing the option.
    QCOMPARE(commandLine.exportPath, arguments.constLast().section(u'=', -1));
}

void CommandLineTest::theExportsScale_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error"); // the first line, or empty
    QTest::addColumn<double>("zoom");
    // The window's zoom of 4 is passed over for an animation, whose size would otherwise grow with
    // it in every frame.
    QTest::newRow("a GIF at 1 whatever the window's zoom") << QStringList{"--zoom", "4", "--export", "p.gif"} << ""
                                                           << 1.0;
    QTest::newRow("a GIF at a scale asked for") << QStringList{"--zoom", "4", "--export-zoom", "2", "--export", "p.gif"}
                                                << "" << 2.0;
    QTest::newRow("a PNG at the window's zoom") << QStringList{"--zoom", "3", "--export", "p.png"} << "" << 3.0;
    QTest::newRow("a PNG at a scale asked for") << QStringList{"--export-zoom", "1.5", "--export", "p.png"} << ""
                                                << 1.5;
    // The option alone would have no effect, so it is refused rather than ignored.
    QTest::newRow("no file to scale") << QStringList{"--export-zoom", "2"}
                                      << "vornelik: --export-zoom: only with --export" << 0.0;
    QTest::newRow("a scale too large") << QStringList{"--export-zoom", "5", "--export", "p.gif"}
                                       << "vornelik: --export-zoom 5: out of range (accepted: 1 to 4)" << 0.0;
    // fit depends on a screen, which a file does not have; --zoom's special word is not accepted
    // here.
    QTest::newRow("no fit for a file") << QStringList{"--export-zoom", "fit", "--export", "p.gif"}
                                       << "vornelik: --export-zoom fit: not a number (accepted: 1 to 4)" << 0.0;
    QTest::newRow("no scale given") << QStringList{"--export", "p.gif", "--export-zoom"}
                                    << "vornelik: --export-zoom: missing value (accepted: 1 to 4)" << 0.0;
}

// A GIF of a pass is made at zoom 1 unless --export-zoom asks for more; a picture keeps --zoom's.
void CommandLineTest::theExportsScale()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(double, zoom);
    const CommandLine commandLine = read(arguments);
    if (!error.isEmpty()) {
        QCOMPARE(commandLine.action, CommandLine::Action::Fail);
        QCOMPARE(firstLine(commandLine.text), error);
        return;
    }
    QCOMPARE(commandLine.action, CommandLine::Action::Export);
    QCOMPARE(commandLine.opening.zoom.fit, false);
    // A zoom nobody asked for counts as 1, the scale a file is then drawn at.
    QCOMPARE(commandLine.opening.zoom.asked ? commandLine.opening.zoom.factor : 1.0, zoom);
}

void CommandLineTest::theWindowsOptionsOpenItAsItStands_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<ViewSwitches>("views");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("projector");
    const QStringList start{"2", "10", "10", "10", "120", "240", "120", "240", "1"};
    QTest::newRow("as it opens") << start << false << ViewSwitches{} << 1.0 << "" << false;
    QStringList typed = start;
    typed[1] = "7,5";
    typed[4] = "-12,25";
    // The texts have commas, while the language asked for writes a point. The options in between
    // must therefore carry the numbers in a form that depends on neither.
    QTest::newRow("decimal commas, every view, enlarged")
        << typed << true << ViewSwitches{true, true, true, true, 3} << 1.3 << "en" << true;
}

// What "Spremi animaciju…" hands the program it starts: read back, the window as it stands.
void CommandLineTest::theWindowsOptionsOpenItAsItStands()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, comma);
    QFETCH(ViewSwitches, views);
    QFETCH(double, zoom);
    QFETCH(QString, language);
    QFETCH(bool, projector);
    // The decimal separator comes first, the one that groups thousands second.
    const NumberSeparators separators = comma ? NumberSeparators{",", "."} : NumberSeparators{".", ","};
    FieldTexts texts;
    for (qsizetype i = 0; i < fields.size(); ++i)
        texts[std::size_t(i)] = fields[i].toStdString();
    QStringList arguments;
    for (const std::string &option :
         Options::optionsFor(texts, separators, views, zoom, language.toStdString(), projector))
        arguments << QString::fromStdString(option);
    const CommandLine commandLine = read(arguments);
    QVERIFY2(commandLine.text.isEmpty(), qPrintable(commandLine.text));
    // The fields take the language's number format where one is asked for, else the user's.
    const NumberSeparators fieldFormat = language.isEmpty() ? NumberSeparators::ofUser()
                                                       : Catalogue::numberFormatOf(language.toStdString());
    // Values are compared, not texts: "7,5" goes in and "7.5" may come out, and each is read by
    // its own format as 7.5.
    for (std::size_t i = 0; i < texts.size(); ++i)
        QCOMPARE(StrictNumber(*commandLine.opening.fieldTexts[i], fieldFormat), StrictNumber(texts[i], separators));
    QVERIFY(commandLine.opening.views == views);
    QCOMPARE(commandLine.opening.zoom.factor, zoom);
    QCOMPARE(QString::fromStdString(commandLine.opening.language), language);
    QCOMPARE(commandLine.opening.projector, projector);
}

void CommandLineTest::views()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(bool, components);
    QFETCH(bool, wave);
    const CommandLine commandLine = read(arguments);
    QCOMPARE(firstLine(commandLine.text), error);
    // The views are compared in the row with an error too: a refused --val=1 leaves the wave off.
    QCOMPARE(commandLine.opening.views.components, components);
    QCOMPARE(commandLine.opening.views.wave, wave);
}

void CommandLineTest::qtTakesTheFormItReads_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("forQt");
    // Qt reads the value of such an option as the next argument, so the attached form is split in
    // two before Qt sees it. A second dash is kept.
    QTest::newRow("one dash and =") << QStringList{"vornelik", "-platform=offscreen"}
                                    << QStringList{"vornelik", "-platform", "offscreen"};
    QTest::newRow("two dashes and =") << QStringList{"vornelik", "--platform=offscreen", "--start"}
                                      << QStringList{"vornelik", "--platform", "offscreen", "--start"};
    // The cut is made at the first "=", so the title keeps its own.
    QTest::newRow("a value with =") << QStringList{"vornelik", "-qwindowtitle=a=b"}
                                    << QStringList{"vornelik", "-qwindowtitle", "a=b"};
    QTest::newRow("the style either way") << QStringList{"vornelik", "-style=Fusion"}
                                          << QStringList{"vornelik", "-style", "Fusion"};
    // The program's own options are left as typed, since it reads the attached form itself.
    QTest::newRow("ours and the separate form stay")
        << QStringList{"vornelik", "--duljina=3", "-platform", "xcb", "--zoom=fit"}
        << QStringList{"vornelik", "--duljina=3", "-platform", "xcb", "--zoom=fit"};
    QTest::newRow("the QML debugger's one form") << QStringList{"vornelik", "-qmljsdebugger=port:1234"}
                                                 << QStringList{"vornelik", "-qmljsdebugger=port:1234"};
    // After "--" nothing is an option any more, even if it looks like one of Qt's.
    QTest::newRow("after --") << QStringList{"vornelik", "--", "-platform=offscreen"}
                              << QStringList{"vornelik", "--", "-platform=offscreen"};
}

void CommandLineTest::qtTakesTheFormItReads()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, forQt);
    // The pointers handed to qtArguments point into these byte arrays, so the arrays are filled
    // first and must outlive the call.
    std::vector<QByteArray> bytes;
    std::vector<const char *> arguments;
    for (const QString &argument : given)
        bytes.push_back(argument.toUtf8());
    for (const QByteArray &argument : bytes)
        arguments.push_back(argument.constData());
    QStringList result;
    for (const std::string &argument : qtArguments(arguments))
        result << QString::fromStdString(argument);
    QCOMPARE(result, forQt);
    // What the program reads of them is the same either way.
    QCOMPARE(read(given.mid(1)).text, read(forQt.mid(1)).text);
}

// A view is one row of the view table: its option, its address parameter, its key, its caption and
// its meaning in --help agree with the row, and the manual names its option and its key.
void CommandLineTest::everyViewIsNamedFromItsRow()
{
    using namespace VornelikLayout;
    QFile manual(QStringLiteral(MAN_PAGE));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString manualText = QString::fromUtf8(manual.readAll());
    const QString help = readCommandLine({"vornelik", "--help"}).text;
    // Starts with the keys of the commands that are not views, so that a view cannot take one of
    // them unnoticed.
    std::set<int> keys{projectorKey};
    for (const AnimationCommandSpec &entry : animationCommands())
        keys.insert(entry.functionKey);
    for (const RotorPushSpec &entry : rotorPushes())
        keys.insert(entry.functionKey);
    for (const ViewSwitchSpec &entry : viewSwitches()) {
        const QString option = QString::fromUtf8(entry.option.data(), qsizetype(entry.option.size()));
        // From no view at all, setShown turns on the one of this row along with what it needs, as
        // the rotor needs the cross-section. The option and the address are then held against the
        // result as a whole, so neither may turn on more or less.
        ViewSwitches alone;
        setShown(alone, entry.view, true);
        QVERIFY2(isShown(alone, entry.view), qPrintable(option));
        // The command line and the address turn on that view, with what it is shown within.
        QCOMPARE(readCommandLine({"vornelik", "--" + option}).opening.views, alone);
        const Options::QueryReading reading = Options::readQuery("?" + std::string(entry.option), NumberSeparators{});
        QVERIFY2(reading.error.empty(), reading.error.c_str());
        QCOMPARE(reading.opening.views, alone);
        // The other way round: the address written for these views has to name the option that it
        // was read from.
        QVERIFY(Options::queryFor(fieldStartTexts(), NumberSeparators{}, alone, 1, {}, false).find(entry.option)
                != std::string::npos);
        // --help tells it by its meaning, the manual by its option and its key, which no other
        // command has.
        QVERIFY2(help.contains("--" + option), qPrintable(option));
        // simplified turns line breaks and indentation into single spaces, so the wrapping of the
        // help does not matter. The first 40 bytes of the meaning are looked for, so each meaning
        // must be at least that long.
        QVERIFY2(help.simplified().contains(QString::fromUtf8(entry.meaning.data(), 40)), qPrintable(option));
        // The manual's source writes each hyphen as a backslash and a hyphen, those within the
        // option's name as well as the two in front.
        QVERIFY2(manualText.contains(".B \\-\\-" + QString(option).replace("-", "\\-")), qPrintable(option));
        QVERIFY2(manualText.contains(QStringLiteral(".B F%1").arg(entry.functionKey)), qPrintable(option));
        // insert reports false when the key is already there. As each view's key is added in turn,
        // this finds a clash with another view as well as with the other commands.
        QVERIFY2(keys.insert(entry.functionKey).second, qPrintable(option));
        QVERIFY(Catalogue::isKnown(entry.caption));
    }
}

// Reading a command line needs no window, so the test runs without a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_CommandLine.moc"
