// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandStatus.h"
#include "layout/VornelikLayout.h"
#include "options/Options.h"
#include "text/Catalogue.h"
#include "text/CatalogueData.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Every catalogue against the program's own: each message there, with the same placeholders in
// each of its forms, and as many forms as its language has plural forms where a message counts;
// every text the program shows is a message; the plural rules, decimals too.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs its namesake once for each row
    // added there, so the two must agree on the names and types of the columns.
    void everyCatalogueIsComplete_data();
    void everyCatalogueIsComplete();
    void everyTextShownIsAMessage();
    void pluralsFollowTheLanguage_data();
    void pluralsFollowTheLanguage();
    void placeholdersAreFilledByName();
    void commandsAreSaidInTheLanguage_data();
    void commandsAreSaidInTheLanguage();
};

namespace {

using CatalogueData::Language;

// Collects the names between braces into a set, so neither their order nor a repeat counts:
// "{frame}: {speed}" and "{speed} ({frame})" both give frame and speed. A name is lower-case ASCII
// letters only; anything else in braces is not seen as a placeholder.
QSet<QString> placeholders(std::string_view text)
{
    QSet<QString> names;
    // Static, so the pattern is compiled on the first call only; the completeness test comes here
    // for the key and for every form of every message.
    static const QRegularExpression placeholder(QStringLiteral("\\{([a-z]+)\\}"));
    for (const QRegularExpressionMatch &match :
         placeholder.globalMatch(QString::fromUtf8(text.data(), qsizetype(text.size()))))
        names.insert(match.captured(1));
    return names;
}

// Index 0 is the program's own catalogue, which the others are held against. The index is not
// checked here, so it must be below all().size().
const Language &language(int index)
{
    return CatalogueData::all()[std::size_t(index)];
}

} // namespace

void CatalogueTest::everyCatalogueIsComplete_data()
{
    QTest::addColumn<int>("index");
    // The own catalogue gets a row too, and so is compared with itself: that row is where its
    // texts are held against its keys. The code is copied into a std::string because newRow needs
    // a terminated string.
    for (std::size_t i = 0; i < CatalogueData::all().size(); ++i)
        QTest::newRow(std::string(CatalogueData::all()[i].code).c_str()) << int(i);
}

void CatalogueTest::everyCatalogueIsComplete()
{
    QFETCH(int, index);
    const Language &own = language(0);
    const Language &other = language(index);
    // The rest of the test takes index 0 as the Croatian catalogue, whose texts are also the keys.
    // Another order of the catalogues must stop here rather than give misleading failures below.
    QCOMPARE(own.code, std::string_view("hr"));
    QVERIFY(!other.name.empty());
    // The loop indexes both lists with the same i. QCOMPARE leaves the function when it fails, so
    // a shorter catalogue is never read beyond its end.
    QCOMPARE(other.messages.size(), own.messages.size());
    for (std::size_t i = 0; i < own.messages.size(); ++i) {
        const CatalogueData::Message &ours = own.messages[i];
        const CatalogueData::Message &theirs = other.messages[i];
        const QString key = QString::fromUtf8(ours.key.data(), qsizetype(ours.key.size()));
        // Messages must stand in the same order in each catalogue, not merely all be there: the
        // same position has to hold the same key.
        QVERIFY2(theirs.key == ours.key, qPrintable(key));
        // Whether a message counts is decided by the Croatian entry alone: more than one form
        // means that it does. A translation must then have its own language's number of forms, and
        // exactly one form otherwise.
        const bool counted = ours.formCount > 1;
        QCOMPARE(theirs.formCount, counted ? other.pluralForms : 1);
        const QSet<QString> wanted = placeholders(ours.key);
        for (int form = 0; form < theirs.formCount; ++form) {
            // The forms of all messages of a language lie in one array; a message owns formCount
            // entries in a row, starting at firstForm.
            const std::string_view text = other.forms[theirs.firstForm + form];
            QVERIFY2(!text.empty(), qPrintable(key));
            QSet<QString> found = placeholders(text);
            // A form may say the number in words and leave {count} out, so count is taken as
            // found. As the sets must be equal, a counted key without {count} still fails.
            if (counted)
                found.insert(QStringLiteral("count"));
            // Equality catches both mistakes: a placeholder lost in translation, which would drop
            // a value, and one misspelt or added, which the key does not have.
            QVERIFY2(found == wanted, qPrintable(key));
        }
        // The program's own language says each message as it is written.
        if (index == 0 && !counted)
            QVERIFY2(own.forms[ours.firstForm] == ours.key, qPrintable(key));
    }
}

void CatalogueTest::everyTextShownIsAMessage()
{
    using namespace VornelikLayout;
    std::vector<std::string_view> shown{diagramName};
    // A label with an empty caption shows no text and needs no message; the test looks at the
    // caption's first character, so the caption must not be null.
    for (const LabelSpec &entry : labels()) {
        if (*entry.caption)
            shown.push_back(entry.caption);
    }
    for (const ViewLabelSpec &entry : viewLabels())
        shown.push_back(entry.caption);
    for (const ButtonSpec &entry : buttons())
        shown.push_back(entry.caption);
    for (const MenuItemSpec &entry : menuItems())
        shown.push_back(entry.caption);
    for (const AnimationCommandSpec &entry : animationCommands())
        shown.push_back(entry.caption);
    for (const ViewSwitchSpec &entry : viewSwitches())
        shown.push_back(entry.caption);
    for (const RotorPushSpec &entry : rotorPushes()) {
        shown.push_back(entry.caption);
        shown.push_back(entry.spokenName);
    }
    // These captions stand alone, outside the tables walked above, so a new one is checked only
    // once it is added to this list by hand.
    shown.push_back(polePairsCaption);
    shown.push_back(savePictureCaption);
    shown.push_back(saveAnimationCaption);
    shown.push_back(projectorCaption);
    shown.push_back(savePagePictureCaption);
    shown.push_back(savePageAnimationCaption);
    shown.push_back(animationProgressCaption);
    shown.push_back(cancelSavingCaption);
    shown.push_back(animationNotSaved);
    shown.push_back(goToAngleCaption);
    shown.push_back(goToAnglePrompt);
    shown.push_back(angleSliderName);
    shown.push_back(windingCaption);
    shown.push_back(windingSlotsCaption);
    shown.push_back(idealWindingChoice);
    shown.push_back(windingSlotsChoice);
    shown.push_back(coilPitchCaption);
    shown.push_back(coilPitchChoice);
    shown.push_back(harmonicAloneCaption);
    shown.push_back(everyHarmonicChoice);
    shown.push_back(harmonicAloneChoice);
    shown.push_back(frameSpeedCaption);
    for (const FrameSpeedSpec &entry : frameSpeeds())
        shown.push_back(entry.caption);
    // Texts with placeholders are looked up before they are filled, so they stand here exactly as
    // their keys do, braces, spaces and degree sign included.
    shown.push_back("{frame}: {speed}");
    shown.push_back("{given}: samo uz {option}");
    shown.push_back("Korak natrag: {angle}°");
    shown.push_back("Kut: {angle}°");
    for (const Options::ClassicCase &entry : Options::classicCases())
        shown.push_back(entry.name);
    for (std::string_view text : shown)
        QVERIFY2(Catalogue::isKnown(text), std::string(text).c_str());
}

// Each row gives a count as its language writes it, decimal separator included, and the whole
// sentence expected, built by putting the counted noun into the language's frame.
void CatalogueTest::pluralsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("sentence");
    const QString hr = QStringLiteral("Prolaz animacije traje %1 struje.");
    const QString en = QStringLiteral("A pass of the animation lasts %1 of the current.");
    QTest::newRow("hr 1") << "hr" << "1" << hr.arg("1 periodu");
    QTest::newRow("hr 2") << "hr" << "2" << hr.arg("2 periode");
    QTest::newRow("hr 5") << "hr" << "5" << hr.arg("5 perioda");
    QTest::newRow("hr 11") << "hr" << "11" << hr.arg("11 perioda");
    // 21 takes the form of 1, while 11 above takes that of 5: the last digit decides, except in
    // the teens.
    QTest::newRow("hr 21") << "hr" << "21" << hr.arg("21 periodu");
    QTest::newRow("hr 0") << "hr" << "0" << hr.arg("0 perioda");
    QTest::newRow("hr 2,5") << "hr" << "2,5" << hr.arg("2,5 perioda");
    // In Croatian the last digit after the comma decides: 1,1 goes with 1 and 1,2 with 2, while
    // 2,5 and 0,25 end in 5 and go with 5.
    QTest::newRow("hr 1,1") << "hr" << "1,1" << hr.arg("1,1 periodu");
    QTest::newRow("hr 0,25") << "hr" << "0,25" << hr.arg("0,25 perioda");
    QTest::newRow("hr 1,2") << "hr" << "1,2" << hr.arg("1,2 periode");
    QTest::newRow("en 1") << "en" << "1" << en.arg("1 period");
    QTest::newRow("en 2") << "en" << "2" << en.arg("2 periods");
    QTest::newRow("en 1.5") << "en" << "1.5" << en.arg("1.5 periods");
    QTest::newRow("en 0") << "en" << "0" << en.arg("0 periods");
    const QString de = QStringLiteral("Ein Durchlauf der Animation dauert %1 des Stroms.");
    QTest::newRow("de 1") << "de" << "1" << de.arg("1 Periode");
    QTest::newRow("de 2,5") << "de" << "2,5" << de.arg("2,5 Perioden");
    const QString es = QStringLiteral("Una pasada de la animación dura %1 de la corriente.");
    QTest::newRow("es 1") << "es" << "1" << es.arg("1 periodo");
    // The same half is singular in French below, so one rule for decimals would not do for both
    // languages.
    QTest::newRow("es 0,5") << "es" << "0,5" << es.arg("0,5 periodos");
    // French counts 0 and 1 singular, and a decimal by its whole part.
    const QString fr = QStringLiteral("Un passage de l'animation dure %1 du courant.");
    QTest::newRow("fr 0") << "fr" << "0" << fr.arg("0 période");
    QTest::newRow("fr 1") << "fr" << "1" << fr.arg("1 période");
    QTest::newRow("fr 2") << "fr" << "2" << fr.arg("2 périodes");
    QTest::newRow("fr 1,5") << "fr" << "1,5" << fr.arg("1,5 période");
    QTest::newRow("fr 0,25") << "fr" << "0,25" << fr.arg("0,25 période");
    QTest::newRow("fr 2,5") << "fr" << "2,5" << fr.arg("2,5 périodes");
}

void CatalogueTest::pluralsFollowTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, count);
    QFETCH(QString, sentence);
    QVERIFY(Catalogue::choose(code.toStdString()));
    // The key is the Croatian sentence in its form for one, with {count} in place of the number,
    // whichever language is chosen.
    const std::string text = Catalogue::trCounted("Prolaz animacije traje {count} periodu struje.", count.toStdString());
    // The chosen language is shared by the whole program. It is put back before the comparison
    // because a failing QCOMPARE returns at once and would leave the next test in another
    // language.
    Catalogue::choose("hr");
    QCOMPARE(QString::fromStdString(text), sentence);
}

void CatalogueTest::placeholdersAreFilledByName()
{
    // An unknown code is refused and changes nothing: Croatian stays chosen. This counts on the
    // tests before having put Croatian back.
    QVERIFY(!Catalogue::choose("xx"));
    QVERIFY(Catalogue::chosen() == "hr");
    QCOMPARE(QString::fromStdString(Catalogue::tr("Vrijednost u polju „{caption}“ nije u dopuštenom rasponu.",
                                                  {{"caption", "Amplituda faze 2"}})),
             QStringLiteral("Vrijednost u polju „Amplituda faze 2“ nije u dopuštenom rasponu."));
    QVERIFY(Catalogue::choose("en"));
    QCOMPARE(QString::fromStdString(Catalogue::tr("Vrijednost u polju „{caption}“ nije u dopuštenom rasponu.",
                                                  {{"caption", "Phase 2 amplitude"}})),
             QStringLiteral("The value in the field “Phase 2 amplitude” is out of range."));
    // A text that is no message stays as it is.
    QCOMPARE(QString::fromStdString(Catalogue::tr("nije poruka")), QStringLiteral("nije poruka"));
    Catalogue::choose("hr");
}

void CatalogueTest::commandsAreSaidInTheLanguage_data()
{
    // The four texts of a row stand in the order in which the test calls the commands. Between
    // languages the decimal separator changes with the words, 1234.5 or 1234,5, and French sets a
    // space before the colon.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("said");
    // The rotor turned on with the cross-section, a step, a push, and the projector off.
    QTest::newRow("hr") << "hr"
                        << QStringList{"Presjek stroja: uključeno; Rotor (kavezni): uključeno", "Korak: 91°",
                                       "Rotor gurnut: n = 1234,5 min⁻¹", "Projektor: isključeno"};
    QTest::newRow("en") << "en"
                        << QStringList{"Machine cross-section: on; Rotor (squirrel cage): on", "Step: 91°",
                                       "Rotor pushed: n = 1234.5 min⁻¹", "Projector: off"};
    QTest::newRow("de") << "de"
                        << QStringList{"Querschnitt der Maschine: ein; Käfigläufer: ein", "Schritt: 91°",
                                       "Läufer angestoßen: n = 1234,5 min⁻¹", "Beamer: aus"};
    QTest::newRow("fr") << "fr"
                        << QStringList{"Coupe de la machine : activé; Rotor (à cage d'écureuil) : activé", "Pas à pas : 91°",
                                       "Rotor poussé : n = 1234,5 min⁻¹", "Projecteur : désactivé"};
}

// A screen reader hears what a command did in the window's language, its numbers as it writes them.
void CatalogueTest::commandsAreSaidInTheLanguage()
{
    QFETCH(QString, code);
    QFETCH(QStringList, said);
    QVERIFY(Catalogue::choose(code.toStdString()));
    // All four are said while the language is still chosen and compared after it is put back. The
    // first call gets the views before and after: the wave is on in both, so only the
    // cross-section and the rotor are told.
    const QStringList heard{
        QString::fromStdString(CommandStatus::views({.wave = true}, {.wave = true, .crossSection = true, .rotor = true})),
        QString::fromStdString(CommandStatus::stepped(91)),
        QString::fromStdString(CommandStatus::pushed({.revolutions = 1234.5, .slipPercent = 59})),
        QString::fromStdString(CommandStatus::projector(false))};
    Catalogue::choose("hr");
    QCOMPARE(heard, said);
    // With the same views before and after there is nothing to say, and the text is empty rather
    // than a list of what is on.
    QVERIFY(CommandStatus::views({.wave = true}, {.wave = true}).empty());
}

QTEST_GUILESS_MAIN(CatalogueTest)
#include "tst_Catalogue.moc"
