// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoHandlers.h"
#include "layout/VornelikLayout.h"
#include "text/Catalogue.h"
#include "window/DrawingSurface.h"
#include "window/Vornelik.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// The window in each language but its own at zoom 1: every caption fits the box and font of the
// layout, measured with the fonts the window draws it in; the Croatian window is the specified one.
class EnglishWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void croatianIsTheDefault();
    void aWindingsCaptionsFitTheirBoxes();
};

namespace {

// Whether a word-wrapped text fits the rectangle: no word wider than it, all lines within it.
QString overflow(const QFont &font, const QString &text, QSize box)
{
    const QFontMetrics metrics(font);
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > box.width())
            return QStringLiteral("the word \"%1\" is %2 px wide in %3").arg(word).arg(metrics.horizontalAdvance(word)).arg(box.width());
    }
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), QSize(box.width(), 10000)), Qt::TextWordWrap, text);
    if (needed.height() > box.height())
        return QStringLiteral("%1 px high in %2").arg(needed.height()).arg(box.height());
    return {};
}

} // namespace

void EnglishWindowTest::captionsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QStringList names;
    for (const VornelikLayout::LabelSpec &entry : VornelikLayout::labels()) {
        if (*entry.caption)
            names << QString::fromLatin1(entry.name);
    }
    for (const VornelikLayout::ViewLabelSpec &entry : VornelikLayout::viewLabels())
        names << QString::fromLatin1(entry.name);
    for (const VornelikLayout::ButtonSpec &entry : VornelikLayout::buttons())
        names << QString::fromLatin1(entry.name);
    // The phase labels, with the captions the animation gives them.
    names << "Label7(6)" << "Label7(7)" << "Label7(8)" << "Label7(9)" << "Label7(10)" << "Label7(11)";
    for (std::string_view code : Catalogue::languages()) {
        if (code == "hr")
            continue;
        const QString language = QString::fromLatin1(code.data(), qsizetype(code.size()));
        for (const QString &name : names)
            QTest::newRow(qPrintable(language + u' ' + name)) << language << name;
    }
}

void EnglishWindowTest::captionsFitTheirBoxes()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    struct Chosen
    {
        explicit Chosen(const QString &code) { Catalogue::choose(code.toStdString()); }
        ~Chosen() { Catalogue::choose("hr"); }
    } chosen(language);
    NoHandlers handlers;
    Vornelik window(handlers);
    const char *phaseCaptions[] = {"Faza A", "Faza B", "Faza C", "Os faze A", "Os faze B", "Os faze C"};
    for (int i = 0; i < 6; ++i)
        window.label(Label(i))->setText(QString::fromStdString(Catalogue::tr(phaseCaptions[i])));
    QWidget *widget = window.surface()->findChild<QWidget *>(name);
    QVERIFY(widget);
    // The views' captions that name the pole pairs, with each number of them; the wave's note
    // says nothing with one.
    QStringList texts;
    for (int polePairs = fewestPolePairs; polePairs <= mostPolePairs; ++polePairs) {
        window.showViews({.wave = true, .crossSection = true, .polePairs = polePairs}, {}, 0);
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        else if (auto *button = qobject_cast<QPushButton *>(widget))
            texts << button->text();
    }
    texts.removeAll(QString());
    QVERIFY(!texts.isEmpty());
    for (const QString &text : texts) {
        QVERIFY2(text.isSimpleText(), qPrintable(text));
        const QString problem = overflow(widget->font(), text, widget->size());
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(text, problem)));
    }
}

void EnglishWindowTest::croatianIsTheDefault()
{
    QVERIFY(Catalogue::chosen() == "hr");
    NoHandlers handlers;
    Vornelik window(handlers);
    for (const VornelikLayout::LabelSpec &entry : VornelikLayout::labels()) {
        auto *label = window.surface()->findChild<QLabel *>(QString::fromLatin1(entry.name));
        QCOMPARE(label->text(), QString::fromUtf8(entry.caption));
    }
}

// The harmonics' strip with every winding's factors, the longest numbers among them, in every
// language.
void EnglishWindowTest::aWindingsCaptionsFitTheirBoxes()
{
    for (std::string_view code : Catalogue::languages()) {
        struct Chosen
        {
            explicit Chosen(std::string_view code) { Catalogue::choose(std::string(code)); }
            ~Chosen() { Catalogue::choose("hr"); }
        } chosen(code);
        NoHandlers handlers;
        Vornelik window(handlers);
        for (int q = WindingLayout::fewestSlots; q <= WindingLayout::mostSlots; ++q) {
            for (int pitch = 1; pitch <= 3 * q; ++pitch) {
                ViewSwitches views{.wave = true};
                views.winding = {q, pitch};
                window.showViews(views, {}, 0);
                for (const VornelikLayout::ViewLabelSpec &entry : VornelikLayout::viewLabels()) {
                    if (!entry.withWinding)
                        continue;
                    auto *label = window.surface()->findChild<QLabel *>(QString::fromLatin1(entry.name));
                    QVERIFY(label && !label->text().isEmpty());
                    // Row by row, as the table's columns are written.
                    for (const QString &row : label->text().split(u'\n')) {
                        const QFontMetrics metrics(label->font());
                        QVERIFY2(metrics.horizontalAdvance(row) <= label->width(),
                                 qPrintable(QStringLiteral("%1, q = %2, y = %3: \"%4\"").arg(entry.name).arg(q).arg(pitch).arg(row)));
                    }
                    QVERIFY(QFontMetrics(label->font()).lineSpacing() * label->text().count(u'\n') < label->height());
                }
            }
        }
    }
}

QTEST_MAIN(EnglishWindowTest)
#include "tst_EnglishWindow.moc"
