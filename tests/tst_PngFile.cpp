// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/PngFile.h"

#include <QImage>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

// The PNG files the program writes, read back by Qt's decoder (libpng's), which shares nothing
// with the encoder: every pixel as it was given, for pictures that compress well and badly.
class PngFileTest : public QObject
{
    Q_OBJECT

private slots:
    void checksums();
    void decodesToThePixelsGiven_data();
    void decodesToThePixelsGiven();
};

namespace {

using Pixels = std::vector<std::uint8_t>;

// Rows run top to bottom with three bytes a pixel and no padding between them; a kind that matches
// no name gives the drawing.
Pixels picture(int width, int height, const char *kind)
{
    Pixels rgb(std::size_t(width) * std::size_t(height) * 3);
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t *pixel = rgb.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
            // Wrapped so that == compares the text; on the bare pointers it would compare
            // addresses.
            const QByteArray k(kind);
            if (k == "flat") {
                pixel[0] = 0xFF, pixel[1] = 0xE0, pixel[2] = 0xC0;
            } else if (k == "noise") {
                pixel[0] = std::uint8_t(random.bounded(256)), pixel[1] = std::uint8_t(random.bounded(256)),
                pixel[2] = std::uint8_t(random.bounded(256));
            } else if (k == "gradient") {
                // The casts wrap at 256: column 299 gives a red of 43.
                pixel[0] = std::uint8_t(x), pixel[1] = std::uint8_t(y), pixel[2] = std::uint8_t(x + y);
            } else { // a drawing: lines and dots on a background
                // The first term draws slanted lines, two columns left for each row down: (97, 0)
                // and (95, 1) both lie on one.
                const bool drawn = (x + 2 * y) % 97 == 0 || (x * x + y * y) % 211 == 0;
                pixel[0] = drawn ? 0 : 0xFF, pixel[1] = drawn ? 0x80 : 0xE0, pixel[2] = drawn ? 0 : 0xC0;
            }
        }
    }
    return rgb;
}

} // namespace

void PngFileTest::checksums()
{
    const QByteArray digits("123456789"), word("Wikipedia");
    // The span only points into the array, so the array must outlive it.
    const auto bytes = [](const QByteArray &text) {
        return std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t *>(text.data()), std::size_t(text.size()));
    };
    QCOMPARE(crc32(bytes(digits)), 0xCBF43926u);
    // The low half is one plus the sum of the bytes: 1 + 919 = 920, or 0x398.
    QCOMPARE(adler32(bytes(word)), 0x11E60398u);
}

void PngFileTest::decodesToThePixelsGiven_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<double>("largestShare"); // of the file against the raw pixels
    // Three raw bytes allow a file of 3 * 100 + 100 = 400 bytes, as the format's fixed parts
    // outweigh the pixel.
    QTest::newRow("one pixel") << 1 << 1 << QByteArray("flat") << 100.0;
    QTest::newRow("a window's background") << 1280 << 1000 << QByteArray("flat") << 0.01;
    QTest::newRow("a drawing") << 753 << 561 << QByteArray("drawing") << 0.1;
    QTest::newRow("a gradient") << 300 << 200 << QByteArray("gradient") << 0.5;
    QTest::newRow("noise, which does not compress") << 97 << 89 << QByteArray("noise") << 1.2;
    // A row takes 36000 bytes, more than deflate's window of 32768, so a match cannot reach back
    // to the row above.
    QTest::newRow("rows longer than the window") << 12000 << 3 << QByteArray("drawing") << 0.2;
}

void PngFileTest::decodesToThePixelsGiven()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, kind);
    QFETCH(double, largestShare);
    const Pixels rgb = picture(width, height, kind.constData());
    const std::string file = pngFile(rgb, width, height);
    QVERIFY(file.size() <= largestShare * double(rgb.size()) + 100);
    QImage image;
    QVERIFY(image.loadFromData(reinterpret_cast<const uchar *>(file.data()), qsizetype(file.size()), "PNG"));
    QCOMPARE(image.size(), QSize(width, height));
    // Puts the decoded pixels in the byte order of the given ones, red first.
    image = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *given = rgb.data() + std::size_t(y) * std::size_t(width) * 3;
        // Compared row by row because QImage pads its rows to four bytes: 97 pixels take 291
        // bytes, stored as 292.
        QVERIFY2(std::equal(given, given + std::size_t(width) * 3, image.constScanLine(y)), qPrintable(QString::number(y)));
    }
}

QTEST_GUILESS_MAIN(PngFileTest)
#include "tst_PngFile.moc"
