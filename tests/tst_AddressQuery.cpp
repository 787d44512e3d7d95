// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbers/NumberRules.h"
#include "options/Options.h"
#include "commandline/CommandLine.h"
#include "text/Catalogue.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// The page's address read as its command line: the same options, names and ranges, "."
// decimals, each field text written in the user's format.
class AddressQueryTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot here as a test, except that a slot ending in _data first
    // fills the table for the slot of the same name without the ending. The test body then runs
    // once for each row. The pairs are found by name alone, so a renamed test needs its _data slot
    // renamed too.
    void angles_data();
    void angles();
    void winding_data();
    void winding();
    void harmonicAlone_data();
    void harmonicAlone();
    void frameSpeed_data();
    void frameSpeed();
    void reads_data();
    void reads();
    void views_data();
    void views();
    void crossSection_data();
    void crossSection();
    void rotor_data();
    void rotor();
    void projector_data();
    void projector();
    // This table and savedNames() stand apart, with another pair between them. That does no harm,
    // as they are matched by name and not by place.
    void savedNames_data();
    void theChosenTypeNamesTheFile_data();
    void theChosenTypeNamesTheFile();
    void savedNames();
    void savedNamesInEachLanguage();
    void anErrorIsSaidInThePagesLanguage_data();
    void anErrorIsSaidInThePagesLanguage();
    void theLanguageIsReadFirst_data();
    void theLanguageIsReadFirst();
    void thePagesQueryOpensItAsItStands_data();
    void thePagesQueryOpensItAsItStands();
    void theCasesNamesAreTheDesktopActions();
    void classicCasesShowTheDesktopActionsViews();
    void classicCasesAreTheDesktopActions_data();
    void classicCasesAreTheDesktopActions();
    void theDesktopActionsSpeakEveryLanguage_data();
    void theDesktopActionsSpeakEveryLanguage();
};

// The table cells travel as QVariant, and addColumn and QFETCH need a metatype for any type of the
// program's own. The declaration must stand at global scope, ahead of the first table that uses
// the type.
Q_DECLARE_METATYPE(ViewSwitches)
Q_DECLARE_METATYPE(FrameSpeed)

namespace {

// The user's format for these tests: a "7.5" in an address becomes the field text "7,5". The
// address itself keeps its "." whatever stands here. The last member is the typographic minus,
// which a typed field may hold, as "−12,25" does further down.
const NumberSeparators croatian{",", ".", "\u2212"};

// Puts an opening's nine optional texts into one string, so that a single comparison checks both
// the values and the field each one landed in. With duljina at 2 and amplituda-1 at 7.5 it gives
// "2 7,5 - - - - - - -".
QString fieldTexts(const OpeningState &opening)
{
    QStringList texts;
    for (const std::optional<std::string> &text : opening.fieldTexts)
        texts << (text ? QString::fromStdString(*text) : QStringLiteral("-"));
    return texts.join(u' ');
}

} // namespace

// "kut=" as "--kut" reads it, and said in the page's language when it is refused; a later
// "duljina" may shorten the pass under it.
void AddressQueryTest::angles_data()
{
    // The table holds each refusal twice: "error" is the English line, "spoken" the one in the
    // catalogue's current language, here Croatian. An accepted address leaves both empty. No angle
    // is written as −1, which cannot be mistaken for a reading because the accepted range starts
    // at 0.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<double>("angle"); // −1 for none
    QTest::newRow("a right angle") << "presjek&val&kut=90" << "" << "" << 90.0;
    // The upper limit is 360 degrees for each unit of duljina: 3 × 360 = 1080, and the end itself
    // is accepted.
    QTest::newRow("the end of a longer pass") << "duljina=3&kut=1080" << "" << "" << 1080.0;
    // With no duljina in the address the starting value 2 counts, so the limit is 2 × 360 = 720
    // and 800 is beyond it.
    QTest::newRow("beyond the pass") << "kut=800" << "kut=800: out of range (accepted: 0 to 720)"
                                     << "kut=800: izvan raspona (dopušteno: 0 do 720)" << -1.0;
    // Here 0.2 × 360 = 72, so 90 is refused although it would fit the starting pass. The angle can
    // therefore be judged only once the whole address has been read, not when its own parameter
    // comes by.
    QTest::newRow("a pass shortened after it") << "kut=90&duljina=0.2" << "kut=90: out of range (accepted: 0 to 72)"
                                               << "kut=90: izvan raspona (dopušteno: 0 do 72)" << -1.0;
    QTest::newRow("no number") << "kut=pola" << "kut=pola: not a number (accepted: 0 to 720)"
                               << "kut=pola: nije broj (dopušteno: 0 do 720)" << -1.0;
    QTest::newRow("no value") << "kut" << "kut: missing value (accepted: 0 to 720)"
                              << "kut: nedostaje vrijednost (dopušteno: 0 do 720)" << -1.0;
}

void AddressQueryTest::angles()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    QFETCH(QString, spoken);
    QFETCH(double, angle);
    // The spoken line comes out in Croatian because that is the catalogue's language at this
    // point. Tests that choose another one put "hr" back for this reason.
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.error), error);
    QCOMPARE(QString::fromStdString(reading.spokenError), spoken);
    // Compares presence first: a failed QCOMPARE returns from the test, so the dereference below
    // is not reached when an expected angle is missing.
    QCOMPARE(reading.opening.angle.has_value(), angle >= 0);
    if (angle >= 0)
        QCOMPARE(*reading.opening.angle, angle);
}

void AddressQueryTest::winding_data()
{
    // A refused row expects 0 and 0, the layout without a winding.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("spoken"); // the error line in Croatian, or empty
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("pitch");
    QTest::newRow("the issue's example") << "utori=2&korak=5" << "" << 2 << 5;
    // Both orders must give the same layout, so korak cannot be judged before utori is known.
    QTest::newRow("the pitch first") << "korak=5&utori=2" << "" << 2 << 5;
    // Without a korak the pitch is the full one, three times utori: 3 × 3 = 9.
    QTest::newRow("full pitch") << "val&utori=3" << "" << 3 << 9;
    // The limit for korak follows from utori, 3 × 2 = 6, even when utori comes later in the
    // address. So 9 is refused here, though it is the full pitch for utori=3.
    QTest::newRow("too wide for the winding given after it")
        << "korak=9&utori=2" << "korak=9: izvan raspona (dopušteno: 1 do 6)" << 0 << 0;
    QTest::newRow("no winding") << "korak=5" << "korak=5: samo uz utori" << 0 << 0;
    QTest::newRow("too many slots") << "utori=6" << "utori=6: izvan raspona (dopušteno: 1 do 4)" << 0 << 0;
}

void AddressQueryTest::harmonicAlone_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("spoken"); // the error line in Croatian, or empty
    // 0 stands for no single harmonic, which is also what a refused address leaves.
    QTest::addColumn<int>("harmonic");
    QTest::newRow("the fifth") << "val&utori=2&korak=5&harmonik=5" << "" << 5;
    QTest::newRow("before the winding") << "harmonik=7&utori=2" << "" << 7;
    // 6 lies between 1 and 25 but is even, so it gets a message of its own. In the next row 29 is
    // odd but too large and is called out of range. The accepted values are worded alike in both.
    QTest::newRow("even") << "utori=2&harmonik=6" << "harmonik=6: nije neparan (dopušteno: neparni od 1 do 25)" << 0;
    QTest::newRow("beyond the strip")
        << "utori=2&harmonik=29" << "harmonik=29: izvan raspona (dopušteno: neparni od 1 do 25)" << 0;
    QTest::newRow("a word") << "utori=2&harmonik=peti" << "harmonik=peti: nije broj (dopušteno: neparni od 1 do 25)" << 0;
    QTest::newRow("no value") << "utori=2&harmonik" << "harmonik: nedostaje vrijednost (dopušteno: neparni od 1 do 25)"
                              << 0;
    // The wave view alone is not enough: harmonik depends on utori, as korak does.
    QTest::newRow("no winding") << "val&harmonik=5" << "harmonik=5: samo uz utori" << 0;
}

// The page's own address, and so the animation it saves in a page of its own, keeps the harmonic.
void AddressQueryTest::harmonicAlone()
{
    QFETCH(QString, query);
    QFETCH(QString, spoken);
    QFETCH(int, harmonic);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.spokenError), spoken);
    // The English and the spoken line must come together: an error in one language with silence in
    // the other fails here.
    QCOMPARE(reading.error.empty(), spoken.isEmpty());
    QCOMPARE(reading.opening.views.harmonicAlone, harmonic);
    // Writes the reading back as an address and reads that again. The last three arguments are
    // zoom 1, no language and the projector off. Refused rows make the round trip too, and must
    // come back with 0.
    const std::string again = Options::queryFor(openingTexts(reading.opening), croatian, reading.opening.views, 1, "", false);
    QCOMPARE(Options::readQuery(again, croatian).opening.views.harmonicAlone, harmonic);
}

void AddressQueryTest::frameSpeed_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("spoken"); // the error line in Croatian, or empty
    QTest::addColumn<FrameSpeed>("speed");
    QTest::newRow("backward") << "okviri&okvir=natrag" << "" << FrameSpeed::Backward;
    // okvir=rotor stands before the rotor it depends on. The condition is checked against the
    // whole address, so the order does not matter.
    QTest::newRow("with the rotor, given first") << "okvir=rotor&okviri&rotor" << "" << FrameSpeed::Rotor;
    // Refused rows expect Forward, the speed of an opening in which none was chosen.
    QTest::newRow("the rotor's without it") << "okviri&okvir=rotor" << "okvir=rotor: samo uz rotor" << FrameSpeed::Forward;
    QTest::newRow("unknown") << "okviri&okvir=dq"
                             << "okvir=dq: nepoznat okvir (dopušteno: naprijed, natrag, rotor, miruje)" << FrameSpeed::Forward;
    QTest::newRow("no value") << "okviri&okvir"
                              << "okvir: nedostaje vrijednost (dopušteno: naprijed, natrag, rotor, miruje)"
                              << FrameSpeed::Forward;
}

void AddressQueryTest::frameSpeed()
{
    QFETCH(QString, query);
    QFETCH(QString, spoken);
    QFETCH(FrameSpeed, speed);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.spokenError), spoken);
    QCOMPARE(reading.error.empty(), spoken.isEmpty());
    QCOMPARE(reading.opening.views.frameSpeed, speed);
    // Each row switches okviri on, yet a refused one must end with the frames off: one bad
    // parameter discards the good ones read before it. That is why the absence of an error serves
    // as the expected value.
    QCOMPARE(reading.opening.views.frames, spoken.isEmpty());
    const std::string again = Options::queryFor(openingTexts(reading.opening), croatian, reading.opening.views, 1, "", false);
    QCOMPARE(Options::readQuery(again, croatian).opening.views.frameSpeed, speed);
}

void AddressQueryTest::winding()
{
    QFETCH(QString, query);
    QFETCH(QString, spoken);
    QFETCH(int, q);
    QFETCH(int, pitch);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.spokenError), spoken);
    QCOMPARE(reading.error.empty(), spoken.isEmpty());
    // The parentheses around the layout are needed: braces do not shield a comma from the
    // preprocessor, and without them QCOMPARE would be given three arguments.
    QCOMPARE(reading.opening.views.winding, (WindingLayout{q, pitch}));
    // A refused address leaves no winding, so there is nothing to carry through the round trip.
    if (q == 0)
        return;
    // The window's own address keeps it.
    const std::string again = Options::queryFor(openingTexts(reading.opening), croatian, reading.opening.views, 1, "", false);
    QCOMPARE(Options::readQuery(again, croatian).opening.views.winding, (WindingLayout{q, pitch}));
}

void AddressQueryTest::reads_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("texts"); // in a Croatian locale, "-" where the start text stays
    // 0 is free to stand for "fit", since a factor in an address is accepted from 1 to 4.
    QTest::addColumn<double>("zoom");   // 0 for fit
    QTest::addColumn<bool>("start");

    // Nine dashes, one for each field. Refused rows expect this together with zoom 1 and no start,
    // even where a valid parameter came first: "start&laser=1" must not start.
    const QString none = QStringLiteral("- - - - - - - - -");
    QTest::newRow("empty") << "" << "" << none << 1.0 << false;
    // The leading "?" may be left on, as the address bar shows it, and is not taken as part of the
    // first name.
    QTest::newRow("the issue's example") << "?duljina=2&amplituda-1=7.5&start&zoom=fit" << ""
                                         << "2 7,5 - - - - - - -" << 0.0 << true;
    // Gives each field a different value or sign from its neighbours, so that two swapped fields
    // would show. It also fixes their order: duljina, three amplitudes, two phase shifts, two
    // spatial shifts, brzina. Values at the ends of their ranges, such as 0 and 10 for the
    // amplitudes, are accepted.
    QTest::newRow("every field") << "duljina=5&amplituda-1=0&amplituda-2=10&amplituda-3=3.25&fazni-pomak-2=-360"
                                    "&fazni-pomak-3=360&prostorni-pomak-2=0.5&prostorni-pomak-3=-0.5&brzina=10"
                                 << "" << "5 0 10 3,25 -360 360 0,5 -0,5 10" << 1.0 << false;
    QTest::newRow("a zoom") << "zoom=2.5" << "" << none << 2.5 << false;
    // %64 is "d" and %31 is "1": names are decoded as well as values, and before the name is
    // looked up.
    QTest::newRow("percent-encoded") << "%64uljina=%31.5" << "" << "1,5 - - - - - - - -" << 1.0 << false;
    QTest::newRow("empty pieces") << "&&start&" << "" << none << 1.0 << true;
    QTest::newRow("the last counts") << "duljina=1&duljina=3" << "" << "3 - - - - - - - -" << 1.0 << false;
    // A later value replaces an earlier one but does not excuse it: "abc" is refused although a
    // good 1 follows.
    QTest::newRow("every value is checked") << "duljina=abc&duljina=1"
                                            << "duljina=abc: not a number (accepted: 0 to 5)" << none << 1.0 << false;
    QTest::newRow("unknown") << "start&laser=1" << "laser: unknown parameter" << none << 1.0 << false;
    QTest::newRow("out of range") << "amplituda-2=10.5" << "amplituda-2=10.5: out of range (accepted: 0 to 10)"
                                  << none << 1.0 << false;
    // %2C is a comma. The address refuses it even though the user's format writes decimals that
    // way, so a link means the same under any locale. The message shows the decoded text.
    QTest::newRow("comma decimals") << "amplituda-1=7%2C5" << "amplituda-1=7,5: not a number (accepted: 0 to 10)"
                                    << none << 1.0 << false;
    QTest::newRow("missing value") << "brzina" << "brzina: missing value (accepted: 1 to 10)" << none << 1.0 << false;
    // For a number, an empty value is the same as none, and the message leaves out the "=". A
    // switch differs: views_data() has "komponente=" turn its view on.
    QTest::newRow("empty value") << "brzina=" << "brzina: missing value (accepted: 1 to 10)" << none << 1.0 << false;
    QTest::newRow("a zoom too large") << "zoom=5" << "zoom=5: out of range (accepted: 1 to 4, or fit)" << none
                                      << 1.0 << false;
    QTest::newRow("start takes no such value")
        << "start=no" << "start=no: not a switch's value (accepted: none, 1, true, 0 or false)" << none << 1.0 << false;
    QTest::newRow("not on the page") << "analyse" << "analyse: unknown parameter" << none << 1.0 << false;
    QTest::newRow("html and script") << "duljina=%3Cscript%3Ealert(1)%3C/script%3E"
                                     << "duljina=<script>alert(1)</script>: not a number (accepted: 0 to 5)" << none
                                     << 1.0 << false;
    // Common number parsers, strtod among them, read "inf" as a value. Here it must be refused as
    // no number, not as one that is out of range.
    QTest::newRow("infinity") << "duljina=inf" << "duljina=inf: not a number (accepted: 0 to 5)" << none << 1.0
                              << false;

    // What a hostile or mangled address carries shows on one line, as it was typed.
    QTest::newRow("a NUL in a name") << "x%00y=1" << "x\\x00y: unknown parameter" << none << 1.0 << false;
    // The text must not end at the NUL. Cut there, "1" would be a valid duljina; kept whole, it is
    // refused and shown as \x00 followed by the typed 2.
    QTest::newRow("a NUL in a value") << "duljina=1%002" << "duljina=1\\x002: not a number (accepted: 0 to 5)"
                                      << none << 1.0 << false;
    QTest::newRow("a line break") << "duljina=1%0A2" << "duljina=1\\x0A2: not a number (accepted: 0 to 5)" << none
                                  << 1.0 << false;
    // E2 80 AE is U+202E, which would turn round the order in which the rest of the error line is
    // displayed. Written as an escape it stays visible and has no effect.
    QTest::newRow("a right-to-left override")
        << "duljina=%E2%80%AE5.1" << "duljina=\\u202E5.1: not a number (accepted: 0 to 5)" << none << 1.0 << false;
    QTest::newRow("an isolate and a zero-width space")
        << "%E2%81%A7laser%E2%80%8B" << "\\u2067laser\\u200B: unknown parameter" << none << 1.0 << false;
    QTest::newRow("a byte that is no UTF-8") << "laser%FF" << "laser\\xFF: unknown parameter" << none << 1.0 << false;
    // An empty name is shown as a pair of quotes, or the line would begin with a bare colon.
    QTest::newRow("an empty name") << "=5" << "\"\": unknown parameter" << none << 1.0 << false;
    // 5,000 ones are far beyond what a double can hold (about 1.8e308), yet the text is still a
    // number and so out of range. The message quotes its first 64 characters and an ellipsis,
    // which keeps the line short.
    QTest::newRow("5,000 digits") << "duljina=" + QString(5000, u'1')
                                  << "duljina=" + QString(64, u'1') + "…: out of range (accepted: 0 to 5)" << none
                                  << 1.0 << false;
    // C4 91 and C5 A1 are "đ" and "š". Escaping is for what cannot be seen or would disturb the
    // line, not for everything outside ASCII.
    QTest::newRow("Croatian letters stay") << "%C4%91%C5%A1=1" << "đš: unknown parameter" << none << 1.0 << false;

    // A link passed on by a platform gains its parameters, and still opens.
    QTest::newRow("tracking parameters")
        << "duljina=2&utm_source=chat&utm_medium=social&fbclid=IwAR0x&gclid=a&msclkid=b&mc_cid=c&mc_eid=d&igshid=e"
        << "" << "2 - - - - - - - -" << 1.0 << false;
    // The campaign names are passed over by their "utm_" beginning; "utm" without the underscore
    // is an unknown parameter like any other.
    QTest::newRow("only those") << "utm=1" << "utm: unknown parameter" << none << 1.0 << false;
    // Passing over a tracking parameter does not end the reading: the one after it is still
    // checked.
    QTest::newRow("a bad value beside them") << "fbclid=x&duljina=9"
                                             << "duljina=9: out of range (accepted: 0 to 5)" << none << 1.0 << false;
}

void AddressQueryTest::reads()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    QFETCH(QString, texts);
    QFETCH(double, zoom);
    QFETCH(bool, start);

    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.error), error);
    QCOMPARE(fieldTexts(reading.opening), texts);
    // For "fit" the factor is left unchecked, as the row has none to compare with; for the others
    // both the flag and the factor must agree.
    QCOMPARE(reading.opening.zoom.fit, zoom == 0.0);
    if (zoom != 0.0)
        QCOMPARE(reading.opening.zoom.factor, zoom);
    QCOMPARE(reading.opening.start, start);
}

void AddressQueryTest::views_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("components");
    QTest::addColumn<bool>("wave");
    QTest::newRow("none") << "start" << "" << false << false;
    QTest::newRow("both") << "komponente&val" << "" << true << true;
    // A form's link writes a ticked box with an empty value, and that counts as on, like the bare
    // name.
    QTest::newRow("as a checkbox's link leaves them") << "zoom=1&val&komponente=" << "" << true << true;
    QTest::newRow("no such value taken")
        << "komponente=da" << "komponente=da: not a switch's value (accepted: none, 1, true, 0 or false)" << false
        << false;
}

void AddressQueryTest::views()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    QFETCH(bool, components);
    QFETCH(bool, wave);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.error), error);
    QCOMPARE(reading.opening.views.components, components);
    QCOMPARE(reading.opening.views.wave, wave);
}

void AddressQueryTest::crossSection_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("shown");
    // 1 is both the value without the parameter and the one a refused address leaves.
    QTest::addColumn<int>("polePairs");
    QTest::newRow("off, one pole pair") << "start" << "" << false << 1;
    QTest::newRow("on") << "presjek" << "" << true << 1;
    QTest::newRow("four poles") << "presjek&parovi-polova=2" << "" << true << 2;
    // The number of pole pairs is kept even when the cross-section is not shown; neither parameter
    // switches the other.
    QTest::newRow("the pole pairs alone") << "parovi-polova=4" << "" << false << 4;
    QTest::newRow("the last counts") << "parovi-polova=3&parovi-polova=1" << "" << false << 1;
    QTest::newRow("none") << "parovi-polova=0" << "parovi-polova=0: out of range (accepted: 1 to 4)" << false << 1;
    QTest::newRow("too many") << "parovi-polova=5" << "parovi-polova=5: out of range (accepted: 1 to 4)" << false
                              << 1;
    // 1.5 lies within 1 to 4, so it needs a message other than "out of range". A word gets a third
    // one, since it is no number at all.
    QTest::newRow("half a pair") << "parovi-polova=1.5" << "parovi-polova=1.5: not a whole number (accepted: 1 to 4)"
                                 << false << 1;
    QTest::newRow("a word") << "parovi-polova=dva" << "parovi-polova=dva: not a number (accepted: 1 to 4)" << false
                            << 1;
    QTest::newRow("missing") << "presjek&parovi-polova" << "parovi-polova: missing value (accepted: 1 to 4)" << false
                             << 1;
    QTest::newRow("no such value taken")
        << "presjek=2" << "presjek=2: not a switch's value (accepted: none, 1, true, 0 or false)" << false << 1;
}

void AddressQueryTest::crossSection()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    QFETCH(bool, shown);
    QFETCH(int, polePairs);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.error), error);
    QCOMPARE(reading.opening.views.crossSection, shown);
    QCOMPARE(reading.opening.views.polePairs, polePairs);
}

void AddressQueryTest::rotor_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("crossSection");
    QTest::addColumn<bool>("rotor");
    QTest::newRow("the cross-section alone") << "presjek" << "" << true << false;
    // The rotor brings the cross-section with it, so the address need not name both.
    QTest::newRow("the rotor takes the cross-section") << "rotor" << "" << true << true;
    QTest::newRow("both, as the page writes them") << "start&presjek&rotor" << "" << true << true;
    QTest::newRow("on, as 1") << "rotor=1" << "" << true << true;
    QTest::newRow("on, as true") << "rotor=true" << "" << true << true;
    QTest::newRow("off, as 0") << "rotor=0" << "" << false << false;
    // This works one way only: switching the rotor off leaves a cross-section that was asked for
    // by itself.
    QTest::newRow("off, as false, the cross-section on") << "presjek&rotor=false" << "" << true << false;
    QTest::newRow("a value a switch does not take")
        << "rotor=da" << "rotor=da: not a switch's value (accepted: none, 1, true, 0 or false)" << false << false;
}

void AddressQueryTest::rotor()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    QFETCH(bool, crossSection);
    QFETCH(bool, rotor);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.error), error);
    QCOMPARE(reading.opening.views.crossSection, crossSection);
    QCOMPARE(reading.opening.views.rotor, rotor);
}

void AddressQueryTest::projector_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("on");
    QTest::newRow("without it") << "start&val" << "" << false;
    QTest::newRow("on") << "start&projektor" << "" << true;
    QTest::newRow("no such value taken")
        << "projektor=da" << "projektor=da: not a switch's value (accepted: none, 1, true, 0 or false)" << false;
}

void AddressQueryTest::projector()
{
    QFETCH(QString, query);
    QFETCH(QString, error);
    QFETCH(bool, on);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    QCOMPARE(QString::fromStdString(reading.error), error);
    // The projector is a member of the opening itself and not of its views, which is why queryFor
    // takes it as an argument of its own.
    QCOMPARE(reading.opening.projector, on);
}

void AddressQueryTest::savedNames_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    // An empty address leaves the fields at their starting texts, amplitudes of 10 and shifts of
    // 120 and 240, and these are the symmetrical case.
    QTest::newRow("the fields as they open") << "" << "vornelik-simetricni";
    // duljina and brzina take no part in choosing the name. Neither do the views, as the next row
    // shows with komponente.
    QTest::newRow("a longer, slower pass") << "duljina=5&brzina=3" << "vornelik-simetricni";
    QTest::newRow("unequal amplitudes, with views")
        << "komponente&amplituda-1=10&amplituda-2=6&amplituda-3=3" << "vornelik-nejednake-amplitude";
    QTest::newRow("a single phase") << "amplituda-2=0&amplituda-3=0" << "vornelik-jedna-faza";
    // The case is found by numbers, not by text: "240.0" matches 240. The two phase shifts are
    // those of the starting fields, exchanged.
    QTest::newRow("reversed, written otherwise") << "fazni-pomak-2=240.0&fazni-pomak-3=120" << "vornelik-obrnuti-redoslijed";
    // Amplitudes of 7, 10 and 10 belong to no classic case, so the name is the bare "vornelik".
    QTest::newRow("a case of its own") << "amplituda-1=7" << "vornelik";
}

// A saved file is named for the classic case whose currents and axes the fields hold.
void AddressQueryTest::savedNames()
{
    QFETCH(QString, query);
    QFETCH(QString, name);
    const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
    // openingTexts gives a complete set of field texts, also where the address named none; the row
    // with the empty query rests on that.
    QCOMPARE(QString::fromStdString(Options::savedName(openingTexts(reading.opening), croatian)), name);
}

// In another language, a case's file is named in it: "vornelik-single-phase" beside a German slide's
// "vornelik-einphasig".
void AddressQueryTest::savedNamesInEachLanguage()
{
    // Read once, before the loop: the fields hold numbers, which do not change with the language
    // chosen below.
    const Options::QueryReading reading = Options::readQuery("amplituda-2=0&amplituda-3=0", croatian);
    const std::pair<const char *, const char *> named[] = {{"hr", "vornelik-jedna-faza"},
                                                           {"en", "vornelik-single-phase"},
                                                           {"de", "vornelik-einphasig"},
                                                           {"es", "vornelik-monofasico"},
                                                           {"fr", "vornelik-monophase"}};
    for (const auto &[language, name] : named) {
        QVERIFY(Catalogue::choose(language));
        const std::string saved = Options::savedName(openingTexts(reading.opening), croatian);
        // The chosen language is shared by the whole process. It goes back to Croatian before the
        // comparison, because a failing QCOMPARE returns at once and would leave the later tests
        // in another language.
        Catalogue::choose("hr");
        QCOMPARE(QString::fromStdString(saved), QString::fromUtf8(name));
    }
}

void AddressQueryTest::theChosenTypeNamesTheFile_data()
{
    QTest::addColumn<QString>("given");
    // The number is an index into the list of extensions in the test body, so the two must keep
    // the same order.
    QTest::addColumn<int>("chosen"); // 0 PNG, 1 SVG
    QTest::addColumn<QString>("saved");
    QTest::newRow("SVG chosen, no extension") << "/home/n/folie" << 1 << "/home/n/folie.svg";
    QTest::newRow("PNG chosen, no extension") << "/home/n/folie" << 0 << "/home/n/folie.png";
    QTest::newRow("a name's own extension wins") << "/home/n/folie.png" << 1 << "/home/n/folie.png";
    // The extension is recognised whatever its case, and the name stays as typed.
    QTest::newRow("in capitals") << "/home/n/folie.SVG" << 0 << "/home/n/folie.SVG";
    // ".2" is not one of the offered extensions, so it belongs to the name and ".svg" is added
    // after it.
    QTest::newRow("a dot that is no extension") << "/home/n/v1.2" << 1 << "/home/n/v1.2.svg";
    // An empty name means that the dialog was left without a choice. It must stay empty; with an
    // extension added it would become a file called ".svg".
    QTest::newRow("cancelled") << "" << 1 << "";
}

// "Spremi sliku…" with a type chosen in the dialog and a name typed without an extension.
void AddressQueryTest::theChosenTypeNamesTheFile()
{
    QFETCH(QString, given);
    QFETCH(int, chosen);
    QFETCH(QString, saved);
    const std::string_view extensions[] = {".png", ".svg"};
    QCOMPARE(QString::fromStdString(Options::withChosenExtension(given.toStdString(), extensions, std::size_t(chosen))),
             saved);
}

void AddressQueryTest::anErrorIsSaidInThePagesLanguage_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("inCroatian");
    QTest::addColumn<QString>("inGerman");
    QTest::newRow("not a number") << "duljina=abc" << "duljina=abc: nije broj (dopušteno: 0 do 5)"
                                  << "duljina=abc: keine Zahl (zulässig: 0 bis 5)";
    QTest::newRow("out of range") << "amplituda-1=11" << "amplituda-1=11: izvan raspona (dopušteno: 0 do 10)"
                                  << "amplituda-1=11: außerhalb des Bereichs (zulässig: 0 bis 10)";
    QTest::newRow("a missing value") << "brzina" << "brzina: nedostaje vrijednost (dopušteno: 1 do 10)"
                                     << "brzina: Wert fehlt (zulässig: 1 bis 10)";
    // "fit" is what the user has to type, so it stays the same in each language while the words
    // around it are translated.
    QTest::newRow("a zoom") << "zoom=9" << "zoom=9: izvan raspona (dopušteno: 1 do 4 ili fit)"
                            << "zoom=9: außerhalb des Bereichs (zulässig: 1 bis 4 oder fit)";
    QTest::newRow("a missing zoom") << "zoom=" << "zoom: nedostaje vrijednost (dopušteno: 1 do 4 ili fit)"
                                    << "zoom: Wert fehlt (zulässig: 1 bis 4 oder fit)";
    QTest::newRow("half a pole pair") << "parovi-polova=1.5"
                                      << "parovi-polova=1.5: nije cijeli broj (dopušteno: 1 do 4)"
                                      << "parovi-polova=1.5: keine ganze Zahl (zulässig: 1 bis 4)";
    QTest::newRow("a switch") << "rotor=da"
                              << "rotor=da: nije vrijednost prekidača (dopušteno: ništa, 1, true, 0 ili false)"
                              << "rotor=da: kein Wert für einen Schalter (zulässig: keiner, 1, true, 0 oder false)";
    QTest::newRow("a language") << "lang=xx" << "lang=xx: nepoznat jezik (dopušteno: hr, en, de, es, fr)"
                                << "lang=xx: unbekannte Sprache (zulässig: hr, en, de, es, fr)";
    QTest::newRow("a missing language") << "lang" << "lang: nedostaje vrijednost (dopušteno: hr, en, de, es, fr)"
                                        << "lang: Wert fehlt (zulässig: hr, en, de, es, fr)";
    // An unknown parameter is reported by its name alone. Its value is left out, as there is no
    // range to judge it by.
    QTest::newRow("an unknown parameter") << "laser=1" << "laser: nepoznat parametar" << "laser: unbekannter Parameter";
}

// The page says a bad address in its own language; in English, word for word what the command
// line says.
void AddressQueryTest::anErrorIsSaidInThePagesLanguage()
{
    QFETCH(QString, query);
    QFETCH(QString, inCroatian);
    QFETCH(QString, inGerman);
    // Reads the query with another language chosen and restores Croatian before returning, so that
    // a failed comparison below cannot leave the wrong one behind. It also shows that readQuery
    // itself words the error: by the time spokenError is compared, the catalogue is Croatian
    // again.
    const auto said = [&](const char *language) {
        Catalogue::choose(language);
        const Options::QueryReading reading = Options::readQuery(query.toStdString(), croatian);
        Catalogue::choose("hr");
        return reading;
    };
    QCOMPARE(QString::fromStdString(said("hr").spokenError), inCroatian);
    QCOMPARE(QString::fromStdString(said("de").spokenError), inGerman);
    const Options::QueryReading english = said("en");
    // Without this, two empty strings would pass the comparison that follows.
    QVERIFY(!english.error.empty());
    QCOMPARE(QString::fromStdString(english.spokenError), QString::fromStdString(english.error));
}

void AddressQueryTest::theLanguageIsReadFirst_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("language");
    QTest::newRow("before an error") << "lang=en&amplituda-2=99" << "en";
    // The language is found even behind a parameter that will be refused; the search does not stop
    // at an error as the reading of the fields would.
    QTest::newRow("after it") << "foo=1&lang=de" << "de";
    QTest::newRow("the last counts") << "lang=de&lang=fr" << "fr";
    // Gives the same empty answer as an address without lang. The complaint about "xx" comes from
    // readQuery, not from here.
    QTest::newRow("an unknown one is none") << "lang=xx" << "";
    QTest::newRow("none asked") << "zoom=1&start" << "";
}

// "?lang=en&amplituda-2=99" is an English page with an English error line.
void AddressQueryTest::theLanguageIsReadFirst()
{
    QFETCH(QString, query);
    QFETCH(QString, language);
    // A step of its own because the language has to be chosen before readQuery runs: the error
    // line is worded during that call.
    QCOMPARE(QString::fromStdString(Options::queryLanguageOf(query.toStdString())), language);
}

void AddressQueryTest::thePagesQueryOpensItAsItStands_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<ViewSwitches>("views");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("projector");
    QTest::addColumn<QString>("error");
    // The texts the fields start with, in the order used throughout: duljina, amplitudes, phase
    // shifts, spatial shifts, brzina.
    const QStringList start{"2", "10", "10", "10", "120", "240", "120", "240", "1"};
    QTest::newRow("as it opens") << start << ViewSwitches{} << 1.0 << "" << false << "";
    QStringList typed = start;
    typed[1] = "7,5";
    // The two literals join into "−12,25", with the typographic minus of the separators above
    // instead of a hyphen.
    typed[4] = "\u2212" "12,25";
    typed[5] = "+240,0";
    // The switches are given by position, so a member put in among the first five would change
    // what these rows set.
    QTest::newRow("commas, signs; every view, enlarged")
        << typed << ViewSwitches{true, true, true, true, 3} << 1.3 << "hr" << true << "";
    // The text holds a whole second parameter. Unless queryFor encodes its "&" and "=", it would
    // read back as amplituda-2=6 and amplituda-3=0, both valid, and no error would appear.
    // Encoded, it returns as a single value and is refused. The other changed fields keep their
    // texts from the row above.
    typed[2] = "6&amplituda-3=0";
    QTest::newRow("a field's text that is no number, refused as typed")
        << typed << ViewSwitches{false, true, false, false, 1} << 0.55 << "en" << false
        << "amplituda-2=6&amplituda-3=0: not a number (accepted: 0 to 10)";
}

// What the page's "Spremi animaciju" opens its second page with: read back, the page as it
// stands; a field it could not read is refused there with what was typed.
void AddressQueryTest::thePagesQueryOpensItAsItStands()
{
    QFETCH(QStringList, fields);
    QFETCH(ViewSwitches, views);
    QFETCH(double, zoom);
    QFETCH(QString, language);
    QFETCH(bool, projector);
    QFETCH(QString, error);
    FieldTexts texts;
    // The texts go in by position: index 2 is amplituda-2, the field that the refused row's error
    // names.
    for (qsizetype i = 0; i < fields.size(); ++i)
        texts[std::size_t(i)] = fields[i].toStdString();
    const std::string query = Options::queryFor(texts, croatian, views, zoom, language.toStdString(), projector);
    const Options::QueryReading reading = Options::readQuery(query, croatian);
    QCOMPARE(QString::fromStdString(reading.error), error);
    // A refused reading carries no field texts, so the loop below would dereference empty
    // optionals.
    if (!error.isEmpty())
        return;
    // Compares numbers and not texts, since the spelling may change on the way: "+240,0" has to
    // come back as 240, not with its plus sign and its zero.
    for (std::size_t i = 0; i < texts.size(); ++i)
        QCOMPARE(StrictNumber(*reading.opening.fieldTexts[i], croatian), StrictNumber(texts[i], croatian));
    QVERIFY(reading.opening.views == views);
    QCOMPARE(reading.opening.zoom.factor, zoom);
    // The factor alone would not show that the page had come back fitted to its window.
    QVERIFY(!reading.opening.zoom.fit);
    QCOMPARE(QString::fromStdString(reading.opening.language), language);
    QCOMPARE(reading.opening.projector, projector);
}

// Compares the short names of the cases with the entry's list of actions as two sequences, so an
// action that is missing, added or moved fails the test. The next test pairs cases with actions by
// position and rests on this order.
void AddressQueryTest::theCasesNamesAreTheDesktopActions()
{
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList actions;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        // 8 is the length of "Actions=". Such a list usually ends in a semicolon, which would add
        // an empty last name if empty parts were kept.
        if (line.startsWith(QStringLiteral("Actions=")))
            actions = line.mid(8).split(u';', Qt::SkipEmptyParts);
    }
    QStringList slugs;
    // The slug is passed with its length, as a string view need not end in a NUL.
    for (const Options::ClassicCase &classic : Options::classicCases())
        slugs << QString::fromUtf8(classic.slug.data(), qsizetype(classic.slug.size()));
    QCOMPARE(slugs, actions);
}

// The one-phase and the unbalanced cases open with the components, on the page and the desktop.
void AddressQueryTest::classicCasesShowTheDesktopActionsViews()
{
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList execs;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        // The "--" leaves out an Exec line that starts the program without options. Dropping the 5
        // characters of "Exec=" keeps the program's name, which readCommandLine is given as the
        // first argument.
        if (line.startsWith(QStringLiteral("Exec=vornelik --")))
            execs << line.mid(5);
    }
    // Must hold before the loop, which uses the index of an Exec line to pick the case.
    QCOMPARE(execs.size(), int(Options::classicCases().size()));
    int withComponents = 0;
    for (qsizetype i = 0; i < execs.size(); ++i) {
        const Options::ClassicCase &link = Options::classicCases()[std::size_t(i)];
        const Options::QueryReading page = Options::readQuery(link.query, croatian);
        const CommandLine desktop = readCommandLine(QProcess::splitCommand(execs[i]), croatian);
        QVERIFY(page.opening.views == desktop.opening.views);
        withComponents += page.opening.views.components;
        // Recognises the two cases by their Croatian names, the form in which the list of cases
        // holds them.
        const bool teaches = QString::fromUtf8(link.name.data(), qsizetype(link.name.size())).contains(
            QRegularExpression(QStringLiteral("jedna faza|Nejednake")));
        QCOMPARE(page.opening.views.components, teaches);
    }
    // Guards the loop's own test: had both names been reworded and both views been lost, each
    // comparison of false with false would still pass, but the sum would be 0.
    QCOMPARE(withComponents, 2);
}

// Makes one row of each action group in the desktop entry. The row is added when the Exec line is
// met, with the last Name seen, so Name has to come before Exec within its group.
void AddressQueryTest::classicCasesAreTheDesktopActions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("exec");

    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString name;
    // The entry's main group has Name and Exec lines too. They are passed over because each "["
    // line sets this flag anew, and only an action's header sets it to true. Translated names do
    // not interfere, since "Name[de]=" does not begin with "Name=".
    bool inAction = false;
    int actions = 0;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inAction = line.startsWith(QStringLiteral("[Desktop Action "));
        else if (inAction && line.startsWith(QStringLiteral("Name=")))
            name = line.mid(5);
        else if (inAction && line.startsWith(QStringLiteral("Exec="))) {
            QTest::newRow(qPrintable(name)) << name << line.mid(5);
            ++actions;
        }
    }
    // A group that was not recognised would only mean fewer rows, and fewer rows cannot fail. The
    // count makes such a loss visible.
    QCOMPARE(actions, int(Options::classicCases().size()));
}

void AddressQueryTest::classicCasesAreTheDesktopActions()
{
    QFETCH(QString, name);
    QFETCH(QString, exec);

    const Options::ClassicCase *link = nullptr;
    for (const Options::ClassicCase &candidate : Options::classicCases()) {
        if (QString::fromUtf8(candidate.name.data(), qsizetype(candidate.name.size())) == name)
            link = &candidate;
    }
    // Names the action that has no case on the page, and returns before the null pointer is used.
    QVERIFY2(link, qPrintable(name));
    const Options::QueryReading page = Options::readQuery(link->query, croatian);
    // Splits the Exec line into arguments as a command, quotes included, so the test reads what a
    // launcher would pass on.
    const CommandLine desktop = readCommandLine(QProcess::splitCommand(exec), croatian);
    QVERIFY(page.error.empty());
    // The same options could also come with an action that opens no window; a desktop action has
    // to open one.
    QCOMPARE(desktop.action, CommandLine::Action::OpenWindow);
    // Fields left unnamed count as well: each must be "-" on both sides, so the page and the
    // desktop entry have to name the same fields.
    QCOMPARE(fieldTexts(page.opening), fieldTexts(desktop.opening));
    QCOMPARE(page.opening.zoom.fit, desktop.opening.zoom.fit);
    QCOMPARE(page.opening.start, desktop.opening.start);
}

void AddressQueryTest::theDesktopActionsSpeakEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (std::string_view code : Catalogue::languages()) {
        // Croatian is left out because its names stand in the plain "Name=" lines, which
        // classicCasesAreTheDesktopActions() looks up.
        if (code != "hr")
            QTest::newRow(std::string(code).c_str()) << QString::fromLatin1(code.data(), qsizetype(code.size()));
    }
}

// Each action of the desktop entry is named, in every language of the catalogue, as the page
// names its case.
void AddressQueryTest::theDesktopActionsSpeakEveryLanguage()
{
    QFETCH(QString, language);
    QFile entry(QStringLiteral(DESKTOP_ENTRY));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList names;
    // For German the key is "Name[de]=". Its own length is used to cut it off, as language codes
    // need not be equally long.
    const QString key = QStringLiteral("Name[%1]=").arg(language);
    bool inAction = false;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inAction = line.startsWith(QStringLiteral("[Desktop Action "));
        else if (inAction && line.startsWith(key))
            names << line.mid(key.size());
    }
    // Holds the chosen language for the rest of the function. The destructor puts Croatian back on
    // each way out, including the early return of a failed QCOMPARE, so the later tests are not
    // affected.
    struct Chosen
    {
        explicit Chosen(const QString &code) { Catalogue::choose(code.toStdString()); }
        ~Chosen() { Catalogue::choose("hr"); }
    } chosen(language);
    QStringList expected;
    // The names must be translated while the object above is alive. The case's Croatian name
    // serves as the key for the lookup.
    for (const Options::ClassicCase &classic : Options::classicCases())
        expected << QString::fromStdString(Catalogue::tr(classic.name));
    // Compares order and number too, so an action without a name in this language fails as a
    // missing element.
    QCOMPARE(names, expected);
}

// Runs the tests under QCoreApplication: reading addresses and files needs no display.
QTEST_GUILESS_MAIN(AddressQueryTest)
#include "tst_AddressQuery.moc"
