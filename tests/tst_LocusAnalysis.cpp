// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingWindow.h"
#include "analysis/LocusAnalysis.h"
#include "analysis/LocusWords.h"
#include "views/Description.h"
#include "app/FieldCheck.h"
#include "app/Module1.h"
#include "numbers/NumberRules.h"
#include "frame/crtanje.h"
#include "text/Catalogue.h"

#include <QRandomGenerator>
#include <QTest>

#include <complex>
#include <numbers>

// Checks the analysis of the resultant's locus at three levels: the numbers from analyseLocus, the
// Croatian sentences and terminal report made from them, and the points that crtanje plots into a
// RecordingWindow. Field texts go through diagramReadings to analyseLocus, or straight into
// describeDiagram, which range-checks them first. The tests of words and report mostly build a
// Locus by hand, so that rounding edges can be hit exactly. The drawing tests run a Module1 on a
// recording window and compare its recorded calls with the analysis of the same texts. The
// metatype declarations let these types travel through the test tables as QVariant values.
Q_DECLARE_METATYPE(LocusShape)
Q_DECLARE_METATYPE(Rotation)
Q_DECLARE_METATYPE(FieldTexts)

// The locus of the resultant against closed forms, in words, and against what the frame
// routine really draws.
class LocusAnalysisTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test; one whose name ends in _data is instead called
    // first to fill the table, and its partner then runs once per row.
    void closedForms_data();
    void closedForms();
    void symmetricalComponents_data();
    void symmetricalComponents();
    void words_data();
    void words();
    void fieldOutOfRangeIsNamed();
    void theRotorIsToldAsItRuns_data();
    void theRotorIsToldAsItRuns();
    void viewsSayEachFactOnce_data();
    void viewsSayEachFactOnce();
    void aWindingTellsItsLargestHarmonic_data();
    void aWindingTellsItsLargestHarmonic();
    void reportForTheTerminal();
    void drawnTipsLieOnTheAnalysedEllipse();
    void theDiagramReadsADecimalAsTheGraphDoes_data();
    void theDiagramReadsADecimalAsTheGraphDoes();
};

namespace {

// Radians in one degree; the standard trigonometric functions take radians, while fields and Locus
// angles are in degrees.
constexpr double degree = std::numbers::pi / 180;

// Field texts: amplitudes 1–3, time shifts 2–3, spatial shifts 2–3; the rest as at start.
FieldTexts texts(const QString &a1, const QString &a2, const QString &a3, const QString &t2, const QString &t3,
                 const QString &s2, const QString &s3)
{
    // Starting from the start texts keeps the fields not set here at usable values, so a row's
    // outcome depends on the seven arguments alone.
    FieldTexts result = fieldStartTexts();
    // The enumerator's number is the index into the array, so FieldTexts has to stay in the order
    // of Field.
    result[std::size_t(Field::Amplituda_0)] = a1.toStdString();
    result[std::size_t(Field::Amplituda_1)] = a2.toStdString();
    result[std::size_t(Field::Amplituda_2)] = a3.toStdString();
    result[std::size_t(Field::Fazni_pomak_2)] = t2.toStdString();
    result[std::size_t(Field::Fazni_pomak_3)] = t3.toStdString();
    result[std::size_t(Field::Prostorni_pomak_2)] = s2.toStdString();
    result[std::size_t(Field::Prostorni_pomak_3)] = s3.toStdString();
    return result;
}

// The decimal separator comes first, the grouping one second: "9,5" is nine and a half under comma
// and 95 under point.
const NumberSeparators comma{",", "."};
const NumberSeparators point{".", ","};

} // namespace

void LocusAnalysisTest::closedForms_data()
{
    // The expected axis is in degrees from the axis of phase A. Circles and empty loci have no
    // distinct axis, and their rows expect 0.
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<LocusShape>("shape");
    QTest::addColumn<double>("major");
    QTest::addColumn<double>("minor");
    QTest::addColumn<double>("majorAxis");
    QTest::addColumn<Rotation>("rotation");

    const auto ccw = Rotation::CounterClockwise;
    const auto cw = Rotation::Clockwise;
    // Each phase gives half its amplitude to a component in either direction. Forward, the angles
    // are spatial minus time shift, here all 0, so 3 × 10 / 2 = 15; backward they are the sums 0,
    // 240 and 480, which cancel. Only one component remains, hence a circle.
    QTest::newRow("symmetric set") << texts("10", "10", "10", "120", "240", "120", "240") << LocusShape::Circle
                                   << 15.0 << 15.0 << 0.0 << ccw;
    // Swapping the time shifts makes the sums 0, 360 and 360, so the component turning the other
    // way adds up to 15 and the differences cancel.
    QTest::newRow("reversed sequence") << texts("10", "10", "10", "240", "120", "120", "240") << LocusShape::Circle
                                       << 15.0 << 15.0 << 0.0 << cw;
    // Negating both kinds of shift leaves each difference at 0, so the sense of rotation stays as
    // in the first row.
    QTest::newRow("symmetric, negative shifts") << texts("10", "10", "10", "-120", "-240", "-120", "-240")
                                                << LocusShape::Circle << 15.0 << 15.0 << 0.0 << ccw;
    QTest::newRow("symmetric, amplitude 5") << texts("5", "5", "5", "120", "240", "120", "240") << LocusShape::Circle
                                            << 7.5 << 7.5 << 0.0 << ccw;
    // A lone phase splits into two equal components of 5: the half-axes are 5 + 5 = 10 and 5 - 5 =
    // 0, and a line has no sense of rotation.
    QTest::newRow("one phase only") << texts("10", "0", "0", "120", "240", "120", "240") << LocusShape::Line << 10.0
                                    << 0.0 << 0.0 << Rotation::None;
    // The line lies along the winding's own axis, so its angle is the spatial shift of 120; the
    // time shift does not move it.
    QTest::newRow("phase 2 alone") << texts("0", "4", "0", "120", "240", "120", "240") << LocusShape::Line << 4.0
                                   << 0.0 << 120.0 << Rotation::None;
    // Two windings at 90° with currents 90° apart: the differences are 0, giving (10 + 10) / 2 =
    // 10, and the sums 0 and 180 cancel.
    QTest::newRow("two-phase winding") << texts("10", "10", "0", "90", "240", "90", "240") << LocusShape::Circle
                                       << 10.0 << 10.0 << 0.0 << ccw;
    // Forward gives (10 + 10) / 2 = 10. Backward, two vectors at 240° and 120° add up to length
    // 10, halved to 5. The half-axes are 10 + 5 = 15 and 10 - 5 = 5.
    QTest::newRow("phase 1 missing: 15 × 5") << texts("0", "10", "10", "120", "240", "120", "240")
                                             << LocusShape::Ellipse << 15.0 << 5.0 << 90.0 << ccw;
    // Forward gives 15. The backward angles 0, 180 and 360 leave one vector of 10, halved to 5, so
    // the half-axes are 20 and 10.
    QTest::newRow("shifts 90 and 180: 10 × 20") << texts("10", "10", "10", "90", "180", "90", "180")
                                                << LocusShape::Ellipse << 20.0 << 10.0 << 0.0 << ccw;
    // With no shifts the three phases act as one winding of amplitude 30, which pulsates along the
    // axis of phase A.
    QTest::newRow("all shifts 0: pulsating") << texts("10", "10", "10", "0", "0", "0", "0") << LocusShape::Line
                                             << 30.0 << 0.0 << 0.0 << Rotation::None;
    // Equal currents in three windings 120° apart cancel at every instant, although no amplitude
    // is 0.
    QTest::newRow("currents in phase") << texts("10", "10", "10", "0", "0", "120", "240") << LocusShape::None << 0.0
                                       << 0.0 << 0.0 << Rotation::None;
    // Here the windings coincide and the currents, 120° apart in time, sum to 0.
    QTest::newRow("windings on one axis") << texts("10", "10", "10", "120", "240", "0", "0") << LocusShape::None
                                          << 0.0 << 0.0 << 0.0 << Rotation::None;
    QTest::newRow("all amplitudes 0") << texts("0", "0", "0", "120", "240", "120", "240") << LocusShape::None << 0.0
                                      << 0.0 << 0.0 << Rotation::None;
    // Nothing is measured against the amplitudes: tiny ones still turn a field.
    QTest::newRow("tiny amplitudes") << texts("1e-12", "1e-12", "1e-12", "120", "240", "120", "240")
                                     << LocusShape::Circle << 1.5e-12 << 1.5e-12 << 0.0 << ccw;
    // A whole turn in either direction must count as no shift, so this has to give the same empty
    // locus as the row of currents in phase. The shape is compared exactly, so a rounding residue
    // from the turn must not pass for a field.
    QTest::newRow("shift 360 is shift 0") << texts("10", "10", "10", "360", "-360", "120", "240")
                                          << LocusShape::None << 0.0 << 0.0 << 0.0 << Rotation::None;
    // Blanks within the digits are skipped when a field is read: "1 0" is 10 and "12 0" is 120.
    QTest::newRow("blanks inside a number") << texts("1 0", "10", "10", "12 0", "240", "120", "240")
                                            << LocusShape::Circle << 15.0 << 15.0 << 0.0 << ccw;
}

void LocusAnalysisTest::closedForms()
{
    QFETCH(FieldTexts, fields);
    QFETCH(LocusShape, shape);
    QFETCH(double, major);
    QFETCH(double, minor);
    QFETCH(double, majorAxis);
    QFETCH(Rotation, rotation);

    // The analysis starts from field texts, not numbers, so reading them is under test as well.
    const Locus locus = analyseLocus(diagramReadings(fields));
    QCOMPARE(locus.shape, shape);
    // The tolerance is absolute. For the row of tiny amplitudes, 1.5e-12 lies far below it, so
    // there the exact comparisons of shape and rotation do the real checking.
    QVERIFY2(std::abs(locus.major - major) < 1e-9, qPrintable(QString::number(locus.major, 'g', 17)));
    QVERIFY2(std::abs(locus.minor - minor) < 1e-9, qPrintable(QString::number(locus.minor, 'g', 17)));
    // The difference is not folded at 180°: an axis returned as 179.9999 where 0 is expected
    // fails, although the two directions nearly coincide.
    QVERIFY2(std::abs(locus.majorAxis - majorAxis) < 1e-6, qPrintable(QString::number(locus.majorAxis, 'g', 17)));
    QCOMPARE(locus.rotation, rotation);
    // The half-axes are the sum and the difference of the component radii, so the radii follow
    // from the expected values: 15 and 5 give (15 + 5) / 2 = 10 forward and (15 - 5) / 2 = 5
    // backward.
    QVERIFY(std::abs(locus.forward - (major + minor) / 2) < 1e-9);
    QVERIFY(std::abs(locus.backward - (major - minor) / 2) < 1e-9);
}

void LocusAnalysisTest::symmetricalComponents_data()
{
    // Amplitudes hold phases 1 to 3; shifts hold only phases 2 and 3, as phase 1 is the time
    // reference.
    QTest::addColumn<QList<double>>("amplitudes");
    QTest::addColumn<QList<double>>("shifts");

    QTest::newRow("10, 6, 3") << QList<double>{10, 6, 3} << QList<double>{120, 240};
    QTest::newRow("8, 4, 9, shifted") << QList<double>{8, 4, 9} << QList<double>{100, 250};
    // Worked through, positive is about 2.76 and negative about 9.48, so forward must be 9.48 and
    // the rotation clockwise. This row tells "the larger" apart from "the positive sequence".
    QTest::newRow("mostly negative sequence") << QList<double>{3, 9, 7} << QList<double>{230, 110};
    QTest::newRow("two phases") << QList<double>{10, 5, 0} << QList<double>{-45, 0};
}

// Windings 120° apart: the two rotating circles are 1.5 times the symmetrical components of the
// currents, the larger one the forward, and the locus turns with the larger.
void LocusAnalysisTest::symmetricalComponents()
{
    QFETCH(QList<double>, amplitudes);
    QFETCH(QList<double>, shifts);

    using Phasor = std::complex<double>;
    // The operator that turns a phasor by 120°; h * h turns it by 240°.
    const Phasor h = std::polar(1.0, 120 * degree);
    const Phasor i1 = amplitudes[0];
    // The minus sign makes a positive time shift a lag. With shifts of 120 and 240, h * i2 and h *
    // h * i3 then line up with i1 in the positive sequence.
    const Phasor i2 = std::polar(amplitudes[1], -shifts[0] * degree);
    const Phasor i3 = std::polar(amplitudes[2], -shifts[1] * degree);
    const double positive = 1.5 * std::abs((i1 + h * i2 + h * h * i3) / 3.0);
    const double negative = 1.5 * std::abs((i1 + h * h * i2 + h * i3) / 3.0);

    // The spatial shifts are fixed at 120 and 240 because the symmetrical-component formula holds
    // only for that winding. The inputs are whole numbers, so no decimal separator plays a part.
    const Locus locus = analyseLocus(diagramReadings(texts(
        QString::number(amplitudes[0]), QString::number(amplitudes[1]), QString::number(amplitudes[2]),
        QString::number(shifts[0]), QString::number(shifts[1]), QStringLiteral("120"), QStringLiteral("240"))));
    // Forward and backward are ordered by size, not by a fixed sense of rotation; the sense is
    // reported separately in rotation.
    QVERIFY(std::abs(locus.forward - std::max(positive, negative)) < 1e-9);
    QVERIFY(std::abs(locus.backward - std::min(positive, negative)) < 1e-9);
    QCOMPARE(locus.rotation, positive > negative ? Rotation::CounterClockwise : Rotation::Clockwise);
}

void LocusAnalysisTest::words_data()
{
    QTest::addColumn<Locus>("locus");
    QTest::addColumn<QString>("withComma");
    QTest::addColumn<QString>("withPoint");

    const auto ccw = Rotation::CounterClockwise;
    const auto cw = Rotation::Clockwise;
    // The members are given in the order shape, major, minor, majorAxis, rotation, forward,
    // backward. They are set by hand and need not agree with each other, since only the wording is
    // tested.
    QTest::newRow("circle") << Locus{LocusShape::Circle, 15, 15, 0, ccw, 15, 0}
                            << "Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke "
                               "na satu."
                            << "Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke "
                               "na satu.";
    QTest::newRow("ellipse")
        << Locus{LocusShape::Ellipse, 15, 5, 0, cw, 10, 5}
        << "Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 15 i malom poluosi 5, velika os pod kutom 0° "
           "prema osi faze A, vrti se u smjeru kazaljke na satu. Direktna komponenta 10, inverzna komponenta 5."
        << "Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 15 i malom poluosi 5, velika os pod kutom 0° "
           "prema osi faze A, vrti se u smjeru kazaljke na satu. Direktna komponenta 10, inverzna komponenta 5.";
    // The sentence gives the full length of the line, twice the major half-axis: 2 × 10 = 20.
    QTest::newRow("line") << Locus{LocusShape::Line, 10, 0, 0, Rotation::None, 5, 5}
                          << "Hodograf rezultantnog protjecanja: dužina duljine 20 pod kutom 0° prema osi faze A "
                             "(pulsirajuće protjecanje). Direktna i inverzna komponenta jednake su, 5."
                          << "Hodograf rezultantnog protjecanja: dužina duljine 20 pod kutom 0° prema osi faze A "
                             "(pulsirajuće protjecanje). Direktna i inverzna komponenta jednake su, 5.";
    QTest::newRow("none") << Locus{} << "Rezultantno protjecanje jednako je nuli."
                          << "Rezultantno protjecanje jednako je nuli.";
    // Trailing zeros are dropped, so 6.5 does not become 6,50. The halves here go up: 29.995 reads
    // 30 and 0.005 reads 0,01.
    QTest::newRow("two decimals at most")
        << Locus{LocusShape::Ellipse, 12.3456, 1.0 / 3, 29.995, ccw, 6.5, 0.005}
        << "Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 12,35 i malom poluosi 0,33, velika os pod "
           "kutom 30° prema osi faze A, vrti se suprotno od kazaljke na satu. Direktna komponenta 6,5, inverzna "
           "komponenta 0,01."
        << "Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 12.35 i malom poluosi 0.33, velika os pod "
           "kutom 30° prema osi faze A, vrti se suprotno od kazaljke na satu. Direktna komponenta 6.5, inverzna "
           "komponenta 0.01.";
    // Both half-axes round to 15, so telling an ellipse would contradict its own figures. The axis
    // and the components go unmentioned, as for any circle.
    QTest::newRow("half-axes that read alike are a circle")
        << Locus{LocusShape::Ellipse, 15.0015, 14.9985, 90, ccw, 15, 0.0015}
        << "Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke na satu."
        << "Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke na satu.";
    // The line's length is 2 × 7.07 = 14.14, and the rotation of the ellipse is dropped. On its
    // own the backward 3.5345 would read 3.53, yet one figure, 3.54, has to stand for both
    // components.
    QTest::newRow("a minor half-axis that reads 0 is a line")
        << Locus{LocusShape::Ellipse, 7.07, 0.001, 45, ccw, 3.5355, 3.5345}
        << "Hodograf rezultantnog protjecanja: dužina duljine 14,14 pod kutom 45° prema osi faze A (pulsirajuće "
           "protjecanje). Direktna i inverzna komponenta jednake su, 3,54."
        << "Hodograf rezultantnog protjecanja: dužina duljine 14.14 pod kutom 45° prema osi faze A (pulsirajuće "
           "protjecanje). Direktna i inverzna komponenta jednake su, 3.54.";
    // The shape is chosen after rounding: 0.0015 reads 0, so the circle is told as no field at
    // all.
    QTest::newRow("a radius that reads 0 is nothing")
        << Locus{LocusShape::Circle, 0.0015, 0.0015, 0, ccw, 0.0015, 0}
        << "Rezultantno protjecanje jednako je nuli." << "Rezultantno protjecanje jednako je nuli.";
    // 179.999 rounds to 180, which for an undirected axis is the same as 0, so the fold has to
    // come after the rounding.
    QTest::newRow("an axis just short of 180° reads as 0°")
        << Locus{LocusShape::Line, 10.5, 0, 179.999, Rotation::None, 5.25, 5.25}
        << "Hodograf rezultantnog protjecanja: dužina duljine 21 pod kutom 0° prema osi faze A (pulsirajuće "
           "protjecanje). Direktna i inverzna komponenta jednake su, 5,25."
        << "Hodograf rezultantnog protjecanja: dužina duljine 21 pod kutom 0° prema osi faze A (pulsirajuće "
           "protjecanje). Direktna i inverzna komponenta jednake su, 5.25.";
}

void LocusAnalysisTest::words()
{
    // The same Locus is worded with both separators, so a decimal separator fixed in the text
    // fails in one of the two comparisons.
    QFETCH(Locus, locus);
    QFETCH(QString, withComma);
    QFETCH(QString, withPoint);
    QCOMPARE(QString::fromStdString(describeLocus(locus, comma)), withComma);
    QCOMPARE(QString::fromStdString(describeLocus(locus, point)), withPoint);
}

// The first field out of range, in the check's order, is named by its caption, though the
// diagram would read it; with all in range the locus is told.
void LocusAnalysisTest::fieldOutOfRangeIsNamed()
{
    // Numbered captions show in the message which index was picked, so a field named by the wrong
    // index is noticed.
    FieldTexts captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = QStringLiteral("Polje %1").arg(i).toStdString();
    captions[std::size_t(Field::Amplituda_1)] = "Amplituda faze 2";
    FieldTexts fields = fieldStartTexts();
    QCOMPARE(QString::fromStdString(describeDiagram(fields, captions, point)),
             QStringLiteral("Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke "
                            "na satu."));
    // "9,5" is 95 where "," groups digits, and nine and a half where it is the decimal separator.
    fields[std::size_t(Field::Amplituda_1)] = "9,5";
    QCOMPARE(QString::fromStdString(describeDiagram(fields, captions, point)),
             QStringLiteral("Vrijednost u polju „Amplituda faze 2“ nije u dopuštenom rasponu."));
    // Now two fields are bad, as an empty text is out of range too. With point the amplitude is
    // still 95 and is named first; with comma it is a valid 9.5, so the check goes on to Brzina,
    // index 8.
    fields[std::size_t(Field::Brzina)] = std::string();
    QCOMPARE(QString::fromStdString(describeDiagram(fields, captions, point)),
             QStringLiteral("Vrijednost u polju „Amplituda faze 2“ nije u dopuštenom rasponu."));
    QCOMPARE(QString::fromStdString(describeDiagram(fields, captions, comma)),
             QStringLiteral("Vrijednost u polju „Polje 8“ nije u dopuštenom rasponu."));
}

void LocusAnalysisTest::theRotorIsToldAsItRuns_data()
{
    // Speed is a fraction of synchronous speed, which at 50 Hz is 3000 / polePairs turns a minute;
    // its sign gives the sense, negative being clockwise.
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<double>("speed");
    QTest::addColumn<int>("polePairs");
    QTest::addColumn<QString>("heard");
    const FieldTexts balanced = fieldStartTexts();
    // Speed 0 does not mean "miruje" here: the field turns and pulls the rotor, so it is told as
    // running up, with a slip of 100 %.
    QTest::newRow("balanced, at rest: it is pulled") << balanced << 0.0 << 1
                                                     << "Rotor se zalijeće: n = 0 min⁻¹ pri 50 Hz, klizanje 100 %.";
    QTest::newRow("balanced, nearly up") << balanced << 0.99 << 1
                                         << "Rotor se zalijeće: n = 2970 min⁻¹ pri 50 Hz, klizanje 1 %.";
    // 0.99255 × 3000 = 2977.65, told as 2978, and the slip of 0.745 % is told as 0,7. This close
    // to the settled speed the rotor is told as turning, no longer as running up.
    QTest::newRow("balanced, where the load holds it") << balanced << 0.99255 << 1
                                                       << "Rotor se vrti: n = 2978 min⁻¹ pri 50 Hz, klizanje 0,7 %.";
    QTest::newRow("reversed, four poles, half way")
        << texts("10", "10", "10", "240", "120", "120", "240") << -0.5 << 2
        << "Rotor se zalijeće: n = -750 min⁻¹ pri 50 Hz, klizanje 50 %.";
    // A lone phase makes a pulsating field with no sense of rotation, so a rotor at rest stays
    // there and neither speed nor slip is told.
    QTest::newRow("a single phase, at rest") << texts("10", "0", "0", "120", "240", "120", "240") << 0.0 << 1
                                             << "Rotor miruje.";
    // Without a field the rotor is told as slowing down, yet speed and slip are still given: 0.2 ×
    // 3000 = 600 and 1 - 0.2 = 80 %.
    QTest::newRow("no current, coasting") << texts("0", "0", "0", "120", "240", "120", "240") << 0.2 << 1
                                          << "Rotor usporava: n = 600 min⁻¹ pri 50 Hz, klizanje 80 %.";
}

// The rotor's sentence comes last, after the cross-section's, and only while the rotor is on.
void LocusAnalysisTest::theRotorIsToldAsItRuns()
{
    QFETCH(FieldTexts, fields);
    QFETCH(double, speed);
    QFETCH(int, polePairs);
    QFETCH(QString, heard);
    // Empty captions will do, since every field in these rows is in range and no caption is looked
    // up for a message.
    const FieldTexts captions;
    const Rotor::State rotor{speed, 0};
    const ViewSwitches views{.crossSection = true, .rotor = true, .polePairs = polePairs};
    // The leading blank in the check below makes the expected text a whole sentence at the end,
    // not the tail of a longer one.
    const QString told = QString::fromStdString(describeDiagram(fields, captions, comma, views, 0, false, rotor));
    QVERIFY2(told.endsWith(QStringLiteral(" ") + heard), qPrintable(told));
    QVERIFY(told.contains(QStringLiteral("Presjek stroja")));
    // The same running rotor state is passed again, so only the switch can account for the
    // sentence being absent.
    const QString without = QString::fromStdString(
        describeDiagram(fields, captions, comma, {.crossSection = true, .polePairs = polePairs}, 0, false, rotor));
    QVERIFY(!without.contains(QStringLiteral("Rotor")));
}

void LocusAnalysisTest::viewsSayEachFactOnce_data()
{
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<QString>("heard");
    // The length of 20 and the components of 5 come from the locus sentence. The views add what is
    // new, the opposite senses and the crests, without giving the components' size again.
    QTest::newRow("a single phase: a standing wave, both crests")
        << texts("10", "0", "0", "120", "240", "120", "240")
        << QStringLiteral("Hodograf rezultantnog protjecanja: dužina duljine 20 pod kutom 0° prema osi faze A "
                          "(pulsirajuće protjecanje). Direktna i inverzna komponenta jednake su, 5. Direktna i "
                          "inverzna komponenta vrte se u suprotnim smjerovima i zbrajaju u pulsirajuću rezultantu. Val "
                          "protjecanja u zračnom rasporu stoji: tjemena su mu pod kutovima 0° i 180° prema osi faze "
                          "A, a visina pulsira do 10.");
    // The winding sits at 300°, but a line has no direction, so its axis is told as 300 - 180 =
    // 120. The standing wave has crests at both ends, 120° and 300°.
    QTest::newRow("phase 2 alone, its axis at 300")
        << texts("0", "8", "0", "120", "240", "300", "240")
        << QStringLiteral("Hodograf rezultantnog protjecanja: dužina duljine 16 pod kutom 120° prema osi faze A "
                          "(pulsirajuće protjecanje). Direktna i inverzna komponenta jednake su, 4. Direktna i "
                          "inverzna komponenta vrte se u suprotnim smjerovima i zbrajaju u pulsirajuću rezultantu. Val "
                          "protjecanja u zračnom rasporu stoji: tjemena su mu pod kutovima 120° i 300° prema osi faze "
                          "A, a visina pulsira do 8.");
    // The radii 10 and 5 appear once. The wave's height swings between the half-axes, 10 - 5 = 5
    // and 10 + 5 = 15, and peaks on the major axis.
    QTest::newRow("unequal amplitudes: the radii once")
        << texts("0", "10", "10", "120", "240", "120", "240")
        << QStringLiteral("Hodograf rezultantnog protjecanja: elipsa s velikom poluosi 15 i malom poluosi 5, velika "
                          "os pod kutom 90° prema osi faze A, vrti se suprotno od kazaljke na satu. Direktna "
                          "komponenta 10, inverzna komponenta 5. Direktna komponenta vrti se suprotno od kazaljke na "
                          "satu, a inverzna u suprotnom smjeru. Val protjecanja u zračnom rasporu putuje suprotno od "
                          "kazaljke na satu i pulsira: visina mu se mijenja od 5 do 15, najveća pod kutom 90° prema "
                          "osi faze A.");
    QTest::newRow("symmetric: the radius once")
        << fieldStartTexts()
        << QStringLiteral("Hodograf rezultantnog protjecanja: kružnica polumjera 15, vrti se suprotno od kazaljke na "
                          "satu. Inverzna komponenta jednaka je nuli: rezultanta je sama direktna komponenta. Val "
                          "protjecanja u zračnom rasporu putuje suprotno od kazaljke na satu stalne visine 15, "
                          "tjemenom uvijek u smjeru rezultante.");
}

void LocusAnalysisTest::viewsSayEachFactOnce()
{
    QFETCH(FieldTexts, fields);
    QFETCH(QString, heard);
    FieldTexts captions;
    // The whole text is compared, so a repeated fact, a missing sentence or a changed order fails
    // alike.
    QCOMPARE(QString::fromStdString(describeDiagram(fields, captions, point, {true, true})), heard);
}

void LocusAnalysisTest::aWindingTellsItsLargestHarmonic_data()
{
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<QString>("heard");
    // The factor is the distribution factor times the pitch factor: sin 30° / (2 sin 15°) = 0.966
    // and sin 75° = 0.966, giving 0.933.
    const QString winding = "Namot u utorima: q = 2, korak svitka 5/6, faktor namota osnovnog harmonika 0,933.";
    // A balanced set: the 11th, k_w11/(11·k_w1) = 1/11 of the fundamental, turning backward.
    QTest::newRow("balanced") << fieldStartTexts()
                              << winding + " Najjači viši harmonik, 11., iznosi 9,1 % osnovnog i okreće se unatrag "
                                           "brzinom 1/11.";
    // One phase: the 3rd, |k_w3|/(3·k_w1) = 0,5/2,8, standing still and pulsating.
    QTest::newRow("one phase") << texts("10", "0", "0", "120", "240", "120", "240")
                               << winding + " Najjači viši harmonik, 3., iznosi 17,9 % osnovnog i pulsira.";
}

// The sentence follows the views' others, only with a winding in slots and a view that shows it.
void LocusAnalysisTest::aWindingTellsItsLargestHarmonic()
{
    QFETCH(FieldTexts, fields);
    QFETCH(QString, heard);
    const FieldTexts captions;
    ViewSwitches views{.wave = true};
    // Two slots per pole and phase, and a coil spanning 5 of the 3 × 2 = 6 slots in a pole pitch,
    // told as 5/6.
    views.winding = {2, 5};
    const QString told = QString::fromStdString(describeDiagram(fields, captions, comma, views, 30));
    QVERIFY2(told.endsWith(QStringLiteral(" ") + heard), qPrintable(told));
    // Each condition is removed in turn: first the view goes and the winding stays, then the view
    // is on without a winding.
    views.wave = false;
    QVERIFY(!QString::fromStdString(describeDiagram(fields, captions, comma, views, 30)).contains("Namot"));
    QVERIFY(!QString::fromStdString(describeDiagram(fields, captions, comma, {.wave = true}, 30)).contains("Namot"));
}

void LocusAnalysisTest::reportForTheTerminal()
{
    QCOMPARE(QString::fromStdString(locusReport(Locus{LocusShape::Ellipse, 15, 5, 0, Rotation::Clockwise, 10, 5})),
             QStringLiteral("shape: ellipse\nmajor: 15\nminor: 5\nmajor-axis: 0\nrotation: clockwise\nforward: "
                            "10\nbackward: 5\n"));
    // The report prints up to six significant digits: 10 / 3 appears as 3.33333 and whole numbers
    // carry no trailing zeros.
    QCOMPARE(QString::fromStdString(
                 locusReport(Locus{LocusShape::Circle, 10.0 / 3, 10.0 / 3, 0, Rotation::CounterClockwise, 10.0 / 3, 0})),
             QStringLiteral("shape: circle\nmajor: 3.33333\nminor: 3.33333\nmajor-axis: 0\nrotation: "
                            "counterclockwise\nforward: 3.33333\nbackward: 0\n"));
    // The shape as the six digits print it, an axis folded after rounding, and nothing below the
    // last printed digit.
    QCOMPARE(QString::fromStdString(locusReport(Locus{LocusShape::Ellipse, 15, 15 - 1e-6, 120, Rotation::Clockwise,
                                                      15 - 5e-7, 5e-7})),
             QStringLiteral("shape: circle\nmajor: 15\nminor: 15\nmajor-axis: 0\nrotation: clockwise\nforward: "
                            "15\nbackward: 0\n"));
    // The minor half-axis of 1e-6 lies below the last printed digit of 10, so the shape becomes a
    // line and the clockwise sense is reported as none. The axis first rounds to 180 and is then
    // folded to 0.
    QCOMPARE(QString::fromStdString(locusReport(Locus{LocusShape::Ellipse, 10, 1e-6, 179.9999999, Rotation::Clockwise,
                                                      5, 5})),
             QStringLiteral("shape: line\nmajor: 10\nminor: 0\nmajor-axis: 0\nrotation: none\nforward: "
                            "5\nbackward: 5\n"));
    // Rounding residue in the axis must print as 0, not as 5.11591e-13.
    QCOMPARE(QString::fromStdString(locusReport(Locus{LocusShape::Line, 10, 0, 5.11591e-13, Rotation::None, 5, 5})),
             QStringLiteral("shape: line\nmajor: 10\nminor: 0\nmajor-axis: 0\nrotation: none\nforward: "
                            "5\nbackward: 5\n"));
    QCOMPARE(QString::fromStdString(locusReport(Locus{})),
             QStringLiteral("shape: none\nmajor: 0\nminor: 0\nmajor-axis: 0\nrotation: "
                                                  "none\nforward: 0\nbackward: 0\n"));
}

// For random fields, every resultant tip of a revolution that the frame routine draws lies on
// the analysed ellipse within half a twip, and successive tips turn in the stated sense.
void LocusAnalysisTest::drawnTipsLieOnTheAnalysedEllipse()
{
    // The fixed seed gives the same sets on each run, so the set number in a failure message can
    // be reproduced.
    QRandomGenerator random(11);
    for (int set = 0; set < 40; ++set) {
        // Each set gets a fresh window and module, so no state carries over from the previous one.
        // The handlers are connected before startUp runs.
        RecordingWindow window;
        Module1 module{window};
        window.handlers = &module;
        module.startUp();
        for (Field field : {Field::Amplituda_0, Field::Amplituda_1, Field::Amplituda_2})
            window.field(field) = QString::number(random.bounded(10.0), 'f', 3);
        // Shifts run from -360 up to 360, so negative angles and nearly whole turns are covered
        // too.
        for (Field field : {Field::Fazni_pomak_2, Field::Fazni_pomak_3, Field::Prostorni_pomak_2,
                            Field::Prostorni_pomak_3})
            window.field(field) = QString::number(random.bounded(720.0) - 360, 'f', 2);
        if (set % 10 == 0) // now and then a line: one phase alone
            window.field(Field::Amplituda_1) = window.field(Field::Amplituda_2) = QStringLiteral("0");
        // The analysis reads the rounded texts held by the window, not the random numbers behind
        // them, so both sides start from identical input.
        FieldTexts drawn;
        for (std::size_t i = 0; i < drawn.size(); ++i)
            drawn[i] = window.fields[i].toStdString();
        const Locus locus = analyseLocus(diagramReadings(drawn));
        const QString which = QStringLiteral("set %1: %2").arg(set).arg(QStringList(window.fields.begin(), window.fields.end()).join(u' '));

        // The tips in amplitude units, y upward, in the frame of the major axis.
        const double toMajor = (locus.majorAxis + 90) * degree;
        QList<QPointF> tips;
        for (int angle = 0; angle < 360; ++angle) {
            module.state.angle = angle;
            // Cleared before each frame, so that the first PSet found afterwards belongs to this
            // angle and not to an earlier one.
            window.calls.clear();
            crtanje(module.state, window);
            // The resultant's tip is taken as the first point the frame plots, so the test depends
            // on the drawing order; constFirst needs at least one such call.
            const RecordingWindow::Call dot = window.callsOf(RecordingWindow::Call::PSet).constFirst();
            // The diagram is centred at (6960, 6500) with 125 twips to a unit of amplitude. Window
            // y grows downward, hence the swapped subtraction: a dot at y1 = 4625 gives (6500 -
            // 4625) / 125 = 15.
            const double x = (dot.x1 - 6960) / 125.0;
            const double y = (6500 - dot.y1) / 125.0;
            // Rotating the coordinates puts the major axis on x. The 90° added to majorAxis
            // reflects that the diagram draws the axis of phase A straight up.
            tips.append(QPointF(x * std::cos(toMajor) + y * std::sin(toMajor), -x * std::sin(toMajor) + y * std::cos(toMajor)));
        }
        // Half a twip in amplitude units is 0.5 / 125 = 0.004.
        const double halfTwip = 0.5 / 125;
        for (const QPointF &tip : tips) {
            QPointF nearest;
            // A line or an empty locus has a minor half-axis of 0, by which the branch below would
            // divide. The nearest point is found by clamping to the segment from -major to major.
            if (locus.shape == LocusShape::Line || locus.shape == LocusShape::None) {
                nearest = QPointF(std::clamp(tip.x(), -locus.major, locus.major), 0);
            } else {
                // This takes the ellipse point with the same parametric angle, not the truly
                // nearest one. Its distance is at least as great as the smallest, so passing here
                // proves the tip is within the limit.
                const double t = std::atan2(tip.y() / locus.minor, tip.x() / locus.major);
                nearest = QPointF(locus.major * std::cos(t), locus.minor * std::sin(t));
            }
            QVERIFY2(std::hypot(tip.x() - nearest.x(), tip.y() - nearest.y()) < halfTwip, qPrintable(which));
        }
        for (int i = 0; i < tips.size(); ++i) {
            const QPointF a = tips[i];
            // The modulo pairs the last tip with the first, so the step that closes the revolution
            // is checked as well.
            const QPointF b = tips[(i + 1) % tips.size()];
            // Positive when b lies counterclockwise from a: (1, 0) and (0, 1) give 1. This holds
            // because y was turned upward beforehand; with window coordinates the sign would be
            // reversed.
            const double cross = a.x() * b.y() - a.y() * b.x();
            // The comparisons are strict, so two equal neighbouring tips fail for a turning locus.
            // On a line the cross product only has to stay near 0, with a limit that grows with
            // its length: 0.04 for a major half-axis of 10.
            if (locus.rotation == Rotation::CounterClockwise)
                QVERIFY2(cross > 0, qPrintable(which));
            else if (locus.rotation == Rotation::Clockwise)
                QVERIFY2(cross < 0, qPrintable(which));
            else
                QVERIFY2(std::abs(cross) < halfTwip * locus.major, qPrintable(which));
        }
    }
}

void LocusAnalysisTest::theDiagramReadsADecimalAsTheGraphDoes_data()
{
    QTest::addColumn<QString>("language");
    // Rows come from the catalogue, so an added language is tested without a change here. The
    // std::string copy supplies the terminating null that newRow needs and a string_view does not
    // promise.
    for (std::string_view code : Catalogue::languages())
        QTest::newRow(std::string(code).c_str()) << QString::fromUtf8(code.data(), qsizetype(code.size()));
}

// In each language's number format, as the fields show it: "7,5" (or "7.5") is seven and a half
// to the check, the graph and the diagram alike, and the analysis of the locus agrees with them.
void LocusAnalysisTest::theDiagramReadsADecimalAsTheGraphDoes()
{
    QFETCH(QString, language);
    const NumberSeparators separators = Catalogue::numberFormatOf(language.toStdString());
    // The user's separators outlive this method, so the old ones are kept for restoring.
    // CheckFields and crtanje take no separators as arguments, hence the detour through setUser.
    const NumberSeparators before = NumberSeparators::ofUser();
    NumberSeparators::setUser(separators);
    RecordingWindow window;
    Module1 module(window);
    window.handlers = &module;
    module.startUp();
    // NumberText writes the value with the language's own separator, so the fields hold what a
    // user of that language would see.
    window.field(Field::Amplituda_0) = QString::fromStdString(NumberText(7.5, separators));
    window.field(Field::Amplituda_1) = QString::fromStdString(NumberText(7.5, separators));
    window.field(Field::Amplituda_2) = QString::fromStdString(NumberText(7.5, separators));
    QVERIFY(CheckFields(window));
    // At 90 the phase-1 current is at its peak, so the vector and the chord checked below show the
    // full amplitude.
    module.state.angle = 90;
    crtanje(module.state, window);
    const QList<RecordingWindow::Call> drawing = window.drawing();
    // Restored before the comparisons below, since a failing QCOMPARE returns at once and would
    // leave the language's separators set for later tests.
    NumberSeparators::setUser(before);
    // Read correctly, the vector ends at 6500 - 937.5 = 5562.5; with the separator taken as
    // grouping, 75 would put it at -2875. The indices 4 and 9 rest on the order in which the frame
    // draws.
    QCOMPARE(drawing[4].y2, 6500.0f - 7.5f * 125); // the diagram's phase-1 vector
    QCOMPARE(drawing[9].y1, 2000.0f - 7.5f * 100); // the graph's phase-1 chord
    FieldTexts fields = fieldStartTexts();
    for (Field field : {Field::Amplituda_0, Field::Amplituda_1, Field::Amplituda_2})
        fields[std::size_t(field)] = NumberText(7.5, separators);
    // The separators are passed explicitly, as the user's setting has already been put back. A
    // balanced set gives 1.5 × 7.5 = 11.25 for both half-axes.
    const Locus locus = analyseLocus(diagramReadings(fields, separators));
    QVERIFY(std::abs(locus.major - 11.25) < 1e-9 && std::abs(locus.minor - 11.25) < 1e-9);
}

// The GUI-less main is enough because the window only records drawing calls. The moc output is
// included after it because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(LocusAnalysisTest)
#include "tst_LocusAnalysis.moc"
