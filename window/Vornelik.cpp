#include "Vornelik.h"

#include "CachedLabel.h"
#include "DrawingSurface.h"
#include "FormEvents.h"
#include "QtColour.h"
#include "VornelikLayout.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using namespace VornelikLayout;

namespace {

QFont fontOf(const VornelikLayout::Font &spec)
{
    QFont font(QString::fromLatin1(spec.family));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

} // namespace

Vornelik::Vornelik(FormEvents &handlers)
    : m_surface(new DrawingSurface(toQColor(backgroundColour)))
{
    setObjectName(QStringLiteral("Vornelik"));
    setWindowTitle(QStringLiteral("Vornelik"));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(backgroundColour));
    setPalette(colours);
    setCentralWidget(m_surface);

    createFields();
    createLabels();
    createButtons(handlers);
    createMenu(handlers);

    QList<QLine> fixedLines;
    for (const LineSpec &line : lines())
        fixedLines.append(line.twips);
    m_surface->setFixedLines(fixedLines);
    // The size it is restored to from maximised.
    resize(sizeHint());
}

QSize Vornelik::sizeHint() const
{
    const Twips twips(logicalDpiX());
    return QSize(twips.toLogical(restoredClientTwips.width()),
                 twips.toLogical(restoredClientTwips.height()) + menuBar()->sizeHint().height());
}

void Vornelik::createFields()
{
    const Twips twips(logicalDpiX());
    for (const FieldSpec &spec : fields()) {
        auto *edit = new QLineEdit(QString::fromUtf8(spec.text), m_surface);
        edit->setObjectName(QString::fromLatin1(spec.name));
        edit->setGeometry(twips.toLogical(spec.twips));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setFont(fontOf(fieldFont));
        QPalette colours = edit->palette();
        colours.setColor(QPalette::Base, toQColor(backgroundColour));
        edit->setPalette(colours);
        m_fields[std::size_t(spec.field)] = edit;
    }
    // Tab follows the order of the table.
    for (std::size_t i = 1; i < m_fields.size(); ++i)
        setTabOrder(m_fields[i - 1], m_fields[i]);
}

void Vornelik::createLabels()
{
    const Twips twips(logicalDpiX());
    for (const LabelSpec &spec : labels()) {
        auto *label = new CachedLabel(QString::fromUtf8(spec.caption), m_surface);
        label->setObjectName(QString::fromLatin1(spec.name));
        label->setGeometry(twips.toLogical(spec.twips));
        label->setFont(fontOf(spec.font));
        label->setAlignment(spec.alignment);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, toQColor(backgroundColour));
        if (spec.textColour)
            colours.setColor(QPalette::WindowText, toQColor(*spec.textColour));
        label->setPalette(colours);
        label->setAutoFillBackground(spec.opaque);
        if (spec.buddy)
            label->setBuddy(field(*spec.buddy));
        if (spec.phaseLabel)
            m_phaseLabels[std::size_t(*spec.phaseLabel)] = label;
    }
}

void Vornelik::createButtons(FormEvents &handlers)
{
    const Twips twips(logicalDpiX());
    QWidget *previous = m_fields.back();
    for (const ButtonSpec &spec : buttons()) {
        auto *button = new QPushButton(QString::fromUtf8(spec.caption), m_surface);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setGeometry(twips.toLogical(spec.twips));
        button->setFont(fontOf(buttonFont));
        button->setAutoDefault(false);
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #a0a0a0; }"
                                             "QPushButton:pressed { background-color: %2; }"
                                             "QPushButton:focus { border: 2px solid #505050; }")
                                  .arg(toQColor(buttonFaceColour).name(), toQColor(buttonFaceColour).darker(115).name()));
        connect(button, &QPushButton::clicked, this, [&handlers, click = spec.click] { click(handlers); });
        setTabOrder(previous, button);
        previous = button;
    }
}

void Vornelik::createMenu(FormEvents &handlers)
{
    for (const MenuItemSpec &spec : menuItems()) {
        QAction *item = menuBar()->addAction(QString::fromUtf8(spec.caption));
        item->setObjectName(QString::fromLatin1(spec.name));
        connect(item, &QAction::triggered, this, [&handlers, click = spec.click] { click(handlers); });
    }
}
