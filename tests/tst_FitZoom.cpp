// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OpenedWindow.h"
#include "analysis/DrawingExtent.h"
#include "window/Vornelik.h"

#include <QLineEdit>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <unistd.h>

// --zoom fit on a 1920 × 1080 screen fits what the fields draw, not only the controls; a zoom
// that does not fit is said on standard error, and the window opens all the same.
class FitZoomTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, and calls the slot ending in _data first to
    // build the rows for the test of the same name.
    void extentOfTheDrawing_data();
    void extentOfTheDrawing();
    void fitTakesTheDrawing_data();
    void fitTakesTheDrawing();
    void aZoomThatDoesNotFitIsSaid_data();
    void aZoomThatDoesNotFitIsSaid();
};

namespace {

// What the program writes on standard error while one of these lives.
class StandardError
{
public:
    StandardError()
    {
        m_file.open();
        // Text still buffered from before must leave by the old descriptor, or it would land in
        // the file and count as said.
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        // Redirecting the descriptor itself catches whatever the process writes to it, through C
        // streams or otherwise.
        dup2(m_file.handle(), STDERR_FILENO);
    }

    ~StandardError() { restore(); }

    QString said()
    {
        // Reading ends the capture: later messages go to the real standard error again. The
        // redirected descriptor shares its offset with the file, so the read has to go back to 0
        // first.
        restore();
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        // The flush must come while the descriptor still leads to the file, or the last buffered
        // text would miss it.
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        // Marks the restoring as done, so that the destructor after said() neither redirects again
        // nor closes a descriptor twice.
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

// The window a command line opens, with what it said on standard error meanwhile.
struct Opened
{
    // Members are initialised in this order, and the order matters: the capture starts, the window
    // is built under it, and only then is the text read.
    StandardError errors;
    OpenedWindow window;
    QString said;
    const QtWindowServices &services = window.services;

    explicit Opened(const QStringList &arguments) : window(arguments), said(errors.said()) {}

    // The zoom, a whole number of tenths, as the window shows it: a field's width, 492 twips at
    // zoom 1, rounded to the pixel.
    double zoom() const
    {
        // A field is 32.8 pixels wide at zoom 1. At 1.5 it is 49.2, shown as 49, and 49 / 32.8 =
        // 1.494 rounds back to 1.5. Half a pixel is an error of about 0.015, too small to reach
        // the next tenth.
        return std::round(services.window()->field(Field::Duljina)->width() / (492.0 / 15) * 10) / 10;
    }
};

FieldTexts texts(std::initializer_list<std::pair<Field, const char *>> changes)
{
    FieldTexts result = fieldStartTexts();
    for (const auto &[field, text] : changes)
        result[std::size_t(field)] = text;
    return result;
}

} // namespace

void FitZoomTest::extentOfTheDrawing_data()
{
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    QTest::newRow("the start texts: the layout") << fieldStartTexts() << 11292 << 8412;
    // Five periods are 1800 degrees at 8 twips each, from the graph's left edge at 4656: 19056,
    // past the layout's 11292.
    QTest::newRow("five periods: the graph") << texts({{Field::Duljina, "5"}}) << 4656 + 8 * 1800 << 8412;
    // With no shifts the three vectors share one axis and peak together: 3 × 1250 = 3750 twips
    // below the centre at 6500, which is 10250.
    QTest::newRow("three phases pulsating: 30 down") << texts({{Field::Fazni_pomak_2, "0"}, {Field::Fazni_pomak_3, "0"},
                                                               {Field::Prostorni_pomak_2, "0"},
                                                               {Field::Prostorni_pomak_3, "0"}})
                                                     << 11292 << 6500 + 30 * 125;
    QTest::newRow("a line across: 20 to the right") << texts({{Field::Amplituda_2, "0"}, {Field::Fazni_pomak_2, "0"},
                                                              {Field::Prostorni_pomak_2, "-90"},
                                                              {Field::Amplituda_1, "0"}, {Field::Amplituda_0, "0"}})
                                                    << 11292 << 8412;
    // Were it drawn, a length of 7 would reach 4656 + 8 × 2520 = 24816.
    QTest::newRow("a field the check refuses draws nothing") << texts({{Field::Duljina, "7"}}) << 11292 << 8412;
}

void FitZoomTest::extentOfTheDrawing()
{
    QFETCH(FieldTexts, fields);
    QFETCH(int, width);
    QFETCH(int, height);
    const Size extent = drawingExtent(fields);
    QCOMPARE(extent.width, width);
    QCOMPARE(extent.height, height);
}

void FitZoomTest::fitTakesTheDrawing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("widthTwips");  // what must show, right
    QTest::addColumn<int>("heightTwips"); // and down

    // At 15 twips a pixel this is 752.8 × 560.8 pixels at zoom 1, so on 1080 lines the height sets
    // the limit, below 1.93.
    QTest::newRow("the layout") << QStringList{} << 11292 << 8412;
    // Here the width decides: 1905.6 pixels at zoom 1.5, but 2032.6 at 1.6.
    QTest::newRow("five periods") << QStringList{"--duljina", "5"} << 19056 << 8412;
    QTest::newRow("a large locus") << QStringList{"--fazni-pomak-2", "0", "--fazni-pomak-3", "0", "--prostorni-pomak-2",
                                                  "0", "--prostorni-pomak-3", "0"}
                                   << 11292 << 10250;
}

void FitZoomTest::fitTakesTheDrawing()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, widthTwips);
    QFETCH(int, heightTwips);
    Opened opened(QStringList{"--zoom", "fit"} + arguments);
    QCOMPARE(opened.said, QString());
    const double zoom = opened.zoom();
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The picture fits, and two tenths more would not, whatever the menu bar and title bar take.
    QVERIFY2(widthTwips * zoom / 15 <= available.width() && heightTwips * zoom / 15 <= available.height(),
             qPrintable(QString::number(zoom)));
    const double more = zoom + 0.2;
    // With all 1080 lines available, the layout would pass at 1.8 but fail at 1.7, since 1.9 still
    // takes only 1065.5 pixels. From zoom 4 up this bound is not asked for.
    QVERIFY2(widthTwips * more / 15 > available.width() || heightTwips * more / 15 > available.height() || zoom >= 4,
             qPrintable(QString::number(zoom)));
}

void FitZoomTest::aZoomThatDoesNotFitIsSaid_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    QTest::newRow("a zoom that fits") << QStringList{"--zoom", "1.5"} << "";
    QTest::newRow("too large a zoom") << QStringList{"--zoom", "3"} << "vornelik: at zoom 3 the window needs";
    // The layout alone would fit at 1.6; the graph's 2032.6 pixels do not.
    QTest::newRow("a graph too long for a zoom") << QStringList{"--zoom", "1.6", "--duljina", "5"}
                                                 << "vornelik: at zoom 1.6 the window needs";
}

void FitZoomTest::aZoomThatDoesNotFitIsSaid()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    Opened opened(arguments);
    QVERIFY(opened.services.window());
    if (said.isEmpty()) {
        // startsWith accepts any message when the expected text is empty, so this case compares
        // the whole text and ends here.
        QCOMPARE(opened.said, QString());
        return;
    }
    QVERIFY2(opened.said.startsWith(said), qPrintable(opened.said));
    QVERIFY2(opened.said.endsWith(QStringLiteral("; the screen has 1920 × 1080\n")), qPrintable(opened.said));
    // One line break, already found at the end, means one message and nothing else beside it.
    QCOMPARE(opened.said.count(u'\n'), 1);
}

QTEST_MAIN(FitZoomTest)
#include "tst_FitZoom.moc"
