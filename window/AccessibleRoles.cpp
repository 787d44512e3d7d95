// SPDX-FileCopyrightText: 2026 The Vornelik developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr const char *decorative = "vornelikDecorative";
constexpr const char *captionedLater = "vornelikCaptionedLater";

// Neither named nor shown to assistive technology, though it shows on the screen.
class Decoration : public QAccessibleWidget
{
public:
    explicit Decoration(QWidget *widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}
    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// A text that is not there until the animation gives it one.
class LaterCaption : public QAccessibleWidget
{
public:
    explicit LaterCaption(QLabel *label) : QAccessibleWidget(label, QAccessible::StaticText), m_label(label) {}
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? m_label->text() : QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = state.invisible || m_label->text().isEmpty();
        return state;
    }

private:
    QLabel *m_label;
};

// Asked for every class of an object's, its own first: what is ours is answered, the rest left to
// Qt.
QAccessibleInterface *roleOf(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("SpokenStatus"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (object->property(decorative).toBool())
        return new Decoration(widget);
    if (auto *label = qobject_cast<QLabel *>(object); label && label->property(captionedLater).toBool())
        return new LaterCaption(label);
    return nullptr;
}

void installRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(roleOf);
        return true;
    }();
    (void)installed;
}

} // namespace

SpokenStatus::SpokenStatus(QWidget *parent) : QWidget(parent)
{
    installRoles();
    setObjectName(QStringLiteral("status"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // A pixel in the corner, under everything, painting nothing: shown, so that it is read.
    setGeometry(0, 0, 1, 1);
    lower();
}

void SpokenStatus::say(const QString &message)
{
    if (message == accessibleName()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    setAccessibleName(message);
}

// Marked before Qt first asks for its interface, which it keeps.
void markDecorative(QWidget *widget)
{
    installRoles();
    widget->setProperty(decorative, true);
}

void markCaptionedLater(QLabel *label)
{
    installRoles();
    label->setProperty(captionedLater, true);
}
