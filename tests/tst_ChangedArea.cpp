// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/ChangedArea.h"

#include <QTest>

#include <algorithm>
#include <vector>

class ChangedAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void joinsOnlyWhatIsWorthIt_data();
    void joinsOnlyWhatIsWorthIt();
    void aJoinReachesNoWidgetThatNeitherReaches_data();
    void aJoinReachesNoWidgetThatNeitherReaches();
};

// QFETCH and addColumn need the type known to Qt's meta-type system; the declaration must stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(std::vector<Rect>)

namespace {

// Tells whether a pixel lies in at least one rectangle. right() and bottom() are the first column
// and row outside, so rectangles that touch do not share a pixel.
bool covers(const std::vector<Rect> &rects, int x, int y)
{
    for (const Rect &r : rects) {
        if (x >= r.left && x < r.right() && y >= r.top && y < r.bottom())
            return true;
    }
    return false;
}

} // namespace

void ChangedAreaTest::joinsOnlyWhatIsWorthIt_data()
{
    QTest::addColumn<std::vector<Rect>>("added");
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("nothing") << std::vector<Rect>{} << 0;
    // One has no width and the other no height; neither may leave anything to repaint.
    QTest::newRow("empty rectangles are left out") << std::vector<Rect>{{5, 5, 0, 10}, {5, 5, 10, 0}} << 0;
    QTest::newRow("one inside another") << std::vector<Rect>{{0, 0, 100, 100}, {10, 10, 5, 5}} << 1;
    QTest::newRow("the same twice") << std::vector<Rect>{{3, 4, 50, 60}, {3, 4, 50, 60}} << 1;
    QTest::newRow("overlapping") << std::vector<Rect>{{0, 0, 100, 100}, {50, 50, 100, 100}} << 1;
    // The three cover 1200 pixels and the box around them is 50 by 50, 2500 pixels: 1300 more for
    // two rectangles fewer.
    QTest::newRow("small neighbours") << std::vector<Rect>{{0, 0, 20, 20}, {30, 0, 20, 20}, {0, 30, 20, 20}} << 1;
    // A vector in the diagram and one in the far corner of a large window: the box between
    // them would repaint most of the window.
    QTest::newRow("far apart") << std::vector<Rect>{{100, 500, 150, 150}, {1500, 50, 150, 150}} << 2;
    // Little area does not make a join cheap: the lines have 4000 pixels together, the box around
    // both 1000 by 502.
    QTest::newRow("two long lines apart") << std::vector<Rect>{{0, 0, 1000, 2}, {0, 500, 1000, 2}} << 2;
    QTest::newRow("a chain, far from a third")
        << std::vector<Rect>{{0, 0, 40, 40}, {40, 0, 40, 40}, {80, 0, 40, 40}, {2000, 2000, 40, 40}} << 2;
}

void ChangedAreaTest::joinsOnlyWhatIsWorthIt()
{
    QFETCH(std::vector<Rect>, added);
    QFETCH(int, expectedCount);

    ChangedArea area;
    for (const Rect &rect : added)
        area.add(rect);
    QCOMPARE(area.isEmpty(), expectedCount == 0);
    // Taking hands the rectangles over and leaves the area empty, so the second take below must
    // give nothing.
    const std::vector<Rect> taken = area.take();
    QCOMPARE(int(taken.size()), expectedCount);
    QVERIFY(area.isEmpty());
    QVERIFY(area.take().empty());

    // Every pixel added is repainted.
    for (const Rect &rect : added) {
        for (int y = rect.top; y < rect.bottom(); ++y) {
            for (int x = rect.left; x < rect.right(); ++x)
                QVERIFY2(covers(taken, x, y), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
    // What is repainted beyond them stays within a rectangle's cost for each join.
    long repainted = 0;
    for (const Rect &rect : taken)
        repainted += long(rect.width) * rect.height;
    long addedPixels = 0;
    for (const Rect &rect : added)
        addedPixels += rect.isEmpty() ? 0 : long(rect.width) * rect.height;
    // Each join makes one rectangle fewer, so the joins are the non-empty rectangles added less
    // those taken: for the chain, 4 - 2 = 2.
    const long joins = long(std::count_if(added.begin(), added.end(), [](Rect r) { return !r.isEmpty(); })) - expectedCount;
    // Overlaps count twice in addedPixels, which only widens the limit; each join may add at most
    // rectangleCost pixels to it.
    QVERIFY(repainted <= addedPixels + joins * ChangedArea::rectangleCost);
}

void ChangedAreaTest::aJoinReachesNoWidgetThatNeitherReaches_data()
{
    QTest::addColumn<std::vector<Rect>>("added");
    QTest::addColumn<std::vector<Rect>>("keepOut");
    QTest::addColumn<int>("expectedCount");

    // Two plots' chords a short caption apart: cheap to join, but the join would paint the
    // caption between them again.
    const std::vector<Rect> chords{{500, 100, 3, 80}, {500, 210, 3, 80}};
    // The chords cover rows 100 to 179 and 210 to 289, the caption rows 185 to 204. A join would
    // add just 90 pixels, but it would cross the caption, so two rectangles stay.
    QTest::newRow("a caption between two plots") << chords << std::vector<Rect>{{450, 185, 200, 20}} << 2;
    QTest::newRow("a caption beside them") << chords << std::vector<Rect>{{600, 185, 200, 20}} << 1;
    // This caption begins at row 170, within the first chord, and is painted again in either case;
    // the join is allowed.
    QTest::newRow("a caption one of them reaches")
        << chords << std::vector<Rect>{{450, 170, 200, 20}} << 1;
    QTest::newRow("a caption far away") << chords << std::vector<Rect>{{10, 10, 50, 20}} << 1;
}

void ChangedAreaTest::aJoinReachesNoWidgetThatNeitherReaches()
{
    QFETCH(std::vector<Rect>, added);
    QFETCH(std::vector<Rect>, keepOut);
    QFETCH(int, expectedCount);

    ChangedArea area;
    for (const Rect &rect : added)
        area.add(rect);
    // The rectangles to keep clear of are given when the area is taken, not when rectangles are
    // added.
    const std::vector<Rect> taken = area.take(keepOut);
    QCOMPARE(int(taken.size()), expectedCount);
    for (const Rect &rect : added) {
        for (int y = rect.top; y < rect.bottom(); ++y) {
            for (int x = rect.left; x < rect.right(); ++x)
                QVERIFY(covers(taken, x, y));
        }
    }
    // A widget that no rectangle added reaches is not repainted.
    for (const Rect &out : keepOut) {
        const bool reached = std::any_of(added.begin(), added.end(), [&](const Rect &r) { return !r.intersected(out).isEmpty(); });
        const bool repainted = std::any_of(taken.begin(), taken.end(), [&](const Rect &r) { return !r.intersected(out).isEmpty(); });
        // The comparison holds both ways: a join may not reach a widget that was clear, and a
        // widget that was reached must still be repainted.
        QCOMPARE(repainted, reached);
    }
}

QTEST_APPLESS_MAIN(ChangedAreaTest)
#include "tst_ChangedArea.moc"
