// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/GifFile.h"
#include "frame/Pacing.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTest>

#include <vector>

// The animated GIFs the program writes, read back frame by frame by Qt's decoder, which shares
// nothing with the encoder: every frame shows the pixels given, where the palette holds their
// colours, and the nearest colour it holds where it cannot.
class GifFileTest : public QObject
{
    Q_OBJECT

private slots:
    void framesDecodeToThePixelsGiven_data();
    void framesDecodeToThePixelsGiven();
    void aFrameThatChangesNothingLengthensTheLast();
    void theCodesWidenAndClearAsADecoderExpects();
    void picturesKeepTheAnimationsPace_data();
    void picturesKeepTheAnimationsPace();
};

namespace {

using Pixels = std::vector<std::uint8_t>;

struct Animation
{
    int width = 0, height = 0;
    std::vector<Pixels> frames;
};

void put(Pixels &rgb, int width, int x, int y, QRgb colour)
{
    std::uint8_t *pixel = rgb.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    pixel[0] = std::uint8_t(qRed(colour)), pixel[1] = std::uint8_t(qGreen(colour)), pixel[2] = std::uint8_t(qBlue(colour));
}

// A pass as the program draws one: a background, and each frame a dot more on a circle and a
// vector turning, in a few colours.
Animation pass(int frames)
{
    Animation animation{120, 90, {}};
    Pixels rgb(std::size_t(animation.width * animation.height) * 3);
    for (int y = 0; y < animation.height; ++y)
        for (int x = 0; x < animation.width; ++x)
            put(rgb, animation.width, x, y, 0xFFE0C0);
    for (int frame = 0; frame < frames; ++frame) {
        const double angle = 6.283185307 * frame / frames;
        Pixels shown = rgb;
        put(rgb, animation.width, 60 + int(35 * std::cos(angle)), 45 - int(35 * std::sin(angle)), 0x000000);
        shown = rgb;
        for (int r = 0; r < 30; ++r)
            put(shown, animation.width, 60 + int(r * std::cos(angle)), 45 - int(r * std::sin(angle)), 0x008000);
        animation.frames.push_back(shown);
    }
    return animation;
}

// More colours than a palette holds: a gradient, whose neighbours differ by one step.
Animation gradient()
{
    Animation animation{64, 64, {}};
    Pixels rgb(std::size_t(64 * 64) * 3);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            put(rgb, 64, x, y, qRgb(x * 4, y * 4, 128));
    animation.frames.push_back(rgb);
    return animation;
}

// Noise of a few colours, which makes the dictionary fill and clear many times.
Animation noise()
{
    Animation animation{300, 200, {}};
    QRandomGenerator random(3);
    const QRgb colours[] = {0xFFE0C0, 0x000000, 0x0000FF, 0xFF0000, 0x008000, 0xC8C8C8};
    for (int frame = 0; frame < 2; ++frame) {
        Pixels rgb(std::size_t(300 * 200) * 3);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                put(rgb, 300, x, y, colours[random.bounded(6)]);
        animation.frames.push_back(rgb);
    }
    return animation;
}

QList<QImage> decoded(const std::string &file)
{
    QByteArray bytes(file.data(), qsizetype(file.size()));
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        frames.append(frame.convertToFormat(QImage::Format_RGB32));
    return frames;
}

int distance(QRgb a, QRgb b)
{
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

} // namespace

Q_DECLARE_METATYPE(Animation)

void GifFileTest::framesDecodeToThePixelsGiven_data()
{
    QTest::addColumn<Animation>("animation");
    QTest::addColumn<int>("nearest"); // the largest squared distance a pixel's colour may move
    QTest::newRow("a pass of dots and a turning vector") << pass(40) << 0;
    // Half a step of the even grid the many colours fall back on, 51 / 2 in each channel.
    QTest::newRow("4096 colours in one frame") << gradient() << 3 * 26 * 26;
    QTest::newRow("noise, the dictionary full and cleared") << noise() << 0;
}

void GifFileTest::framesDecodeToThePixelsGiven()
{
    QFETCH(Animation, animation);
    QFETCH(int, nearest);
    GifAnimation gif(animation.width, animation.height);
    gif.addColours(animation.frames.back());
    for (const Pixels &frame : animation.frames)
        gif.addFrame(frame, 3);
    const std::string file = gif.file();
    QVERIFY(file.starts_with("GIF89a"));
    QVERIFY(file.ends_with(";"));
    const QList<QImage> frames = decoded(file);
    QCOMPARE(frames.size(), qsizetype(animation.frames.size()));
    for (qsizetype f = 0; f < frames.size(); ++f) {
        QCOMPARE(frames[f].size(), QSize(animation.width, animation.height));
        const Pixels &given = animation.frames[std::size_t(f)];
        int worst = 0;
        for (int y = 0; y < animation.height; ++y) {
            for (int x = 0; x < animation.width; ++x) {
                const std::uint8_t *pixel = given.data() + (std::size_t(y) * std::size_t(animation.width) + std::size_t(x)) * 3;
                worst = std::max(worst, distance(frames[f].pixel(x, y), qRgb(pixel[0], pixel[1], pixel[2])));
            }
        }
        QVERIFY2(worst <= nearest, qPrintable(QStringLiteral("frame %1: %2").arg(f).arg(worst)));
    }
    // Only what changed: a pass's frames cost a few bytes each beside the first.
    if (animation.frames.size() == 40)
        QVERIFY(file.size() < 40 * 100 + 2000);
}

// The delay says how long a frame stays; one that changes nothing adds to the last, which a
// player then shows that much longer.
void GifFileTest::aFrameThatChangesNothingLengthensTheLast()
{
    const Animation animation = pass(3);
    GifAnimation gif(animation.width, animation.height);
    gif.addFrame(animation.frames[0], 3);
    gif.addFrame(animation.frames[1], 4);
    gif.addFrame(animation.frames[1], 3);
    gif.addFrame(animation.frames[2], 1); // too short for players: 2
    QCOMPARE(gif.frames(), 3);
    const std::string file = gif.file();
    std::vector<int> delays;
    for (std::size_t at = file.find("\x21\xF9\x04"); at != std::string::npos; at = file.find("\x21\xF9\x04", at + 1))
        delays.push_back(std::uint8_t(file[at + 4]) | std::uint8_t(file[at + 5]) << 8);
    QCOMPARE(delays, (std::vector<int>{3, 7, 2}));
    QCOMPARE(decoded(file).size(), 3);
    QVERIFY(file.find("NETSCAPE2.0") != std::string::npos);
}

// A hand-worked stream: four symbols of two bits, then codes of 3 bits widened to 4 as the
// decoder's dictionary reaches 8 entries.
void GifFileTest::theCodesWidenAndClearAsADecoderExpects()
{
    const std::vector<std::uint8_t> indices{1, 1, 1, 1, 1, 2, 2, 2, 2, 2};
    // Codes: clear 4, then 1, 6 (11), 6, 2, 9 (22), 9, end 5; 3 bits until code 8 is added,
    // after the fourth code, then 4.
    std::vector<std::pair<int, int>> codes{{4, 3}, {1, 3}, {6, 3}, {6, 3}, {2, 4}, {9, 4}, {9, 4}, {5, 4}};
    std::vector<std::uint8_t> packed;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const auto &[code, size] : codes) {
        buffer |= std::uint32_t(code) << bits;
        bits += size;
        for (; bits >= 8; bits -= 8, buffer >>= 8)
            packed.push_back(std::uint8_t(buffer & 0xFF));
    }
    if (bits > 0)
        packed.push_back(std::uint8_t(buffer));
    std::string wanted(1, char(packed.size()));
    wanted.append(packed.begin(), packed.end());
    wanted += '\0';
    QCOMPARE(QByteArray::fromStdString(gifLzw(indices, 2)).toHex(), QByteArray::fromStdString(wanted).toHex());
}

void GifFileTest::picturesKeepTheAnimationsPace_data()
{
    QTest::addColumn<int>("pausefactor");
    QTest::addColumn<int>("step");
    QTest::addColumn<QList<int>>("delays");
    // At 60 Hz a frame lasts 1/60 s, too short for a GIF: two frames a picture, 1/30 s, which
    // hundredths give as 3, 4, 3 and so on.
    QTest::newRow("speed 1") << 0 << 2 << QList<int>{3, 4, 3, 3, 4, 3};
    // 9 ms of pause: the refresh still sets the pace.
    QTest::newRow("speed 2") << 3 << 2 << QList<int>{3, 4, 3, 3, 4, 3};
    // 18 ms: two frames, 36 ms.
    QTest::newRow("speed 3") << 6 << 2 << QList<int>{4, 3, 4, 3, 4, 4};
    // 81 ms: a picture a frame.
    QTest::newRow("speed 10") << 27 << 1 << QList<int>{8, 8, 8, 8, 9, 8};
}

void GifFileTest::picturesKeepTheAnimationsPace()
{
    QFETCH(int, pausefactor);
    QFETCH(int, step);
    QFETCH(QList<int>, delays);
    const std::chrono::nanoseconds period = framePeriod(pausefactor, std::chrono::nanoseconds(16'666'667));
    const GifPacing pacing(period);
    QCOMPARE(pacing.step, step);
    QList<int> first;
    long long total = 0;
    for (int picture = 0; picture < 600; ++picture) {
        const int delay = pacing.hundredths(picture);
        QVERIFY(delay >= 2);
        if (picture < delays.size())
            first.append(delay);
        total += delay;
    }
    QCOMPARE(first, delays);
    // Over a long run, within a hundredth of the frames' own time.
    QVERIFY(std::abs(total * 1e7 - 600.0 * step * double(period.count())) <= 1e7);
}

QTEST_GUILESS_MAIN(GifFileTest)
#include "tst_GifFile.moc"
