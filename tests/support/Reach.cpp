#include "support/Reach.h"

#include "mobileframework/os/ScreenSize.h"
#include "support/TestWindow.h"

#include <QAccessible>
#include <QQuickItem>
#include <QRegularExpression>

namespace testsupport {
namespace {

/// Smaller sizes that the application fixes on purpose: controls within an item of the type, the least
/// points of 160 dpi on their shorter side, and why.
struct Allowance {
    const char* within;
    int points;
    const char* reason;
};
constexpr Allowance ALLOWED[] = {
    {"TabBar", 37, "a tabbed navigator's bar is 37 points high, scaled to the density class"},
};

/// QObject::receivers() is protected; a pointer to it, taken within a subclass, is not.
struct Receivers : QObject {
    static int of(const QObject* object, const char* signal)
    {
        constexpr auto receivers = &Receivers::receivers;
        return (object->*receivers)(signal);
    }
};

QString typeOf(const QObject* object)
{
    static const QRegularExpression generated("_QML(TYPE)?_\\d+$");
    return QString(object->metaObject()->className()).remove(generated);
}

bool shown(const QQuickItem* item)
{
    for (; item; item = item->parentItem()) {
        if (!item->isVisible() || item->opacity() == 0)
            return false;
    }
    return true;
}

bool within(const QQuickItem* item, const char* className)
{
    for (item = item->parentItem(); item; item = item->parentItem()) {
        if (item->inherits(className))
            return true;
    }
    return false;
}

/// Whether a finger can tap or drag the item on its own.
bool takesTaps(const QQuickItem* item)
{
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider")
        || item->inherits("mobileframework::Spinner"))
        return true;
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        return !item->property("readOnly").toBool();
    // A mouse area's own `enabled` says whether it takes taps. One that only keeps taps from what lies
    // beneath reports no click; one within a button is the button's.
    if (item->inherits("QQuickMouseArea"))
        return item->property("enabled").toBool()
               && Receivers::of(item, SIGNAL(clicked(QQuickMouseEvent*))) > 0
               && !within(item, "QQuickAbstractButton");
    return false;
}

/// What a screen reader says of the control: its own name, or, for a bare mouse area, that of the item that
/// it makes tappable.
QString nameOf(QQuickItem* item)
{
    const bool bare = item->inherits("QQuickMouseArea");
    for (; item; item = item->parentItem()) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(item);
        if (!control)
            continue;
        if (!bare || control->role() != QAccessible::Client)
            return control->text(QAccessible::Name).trimmed();
    }
    return {};
}

QString pathOf(const QQuickItem* item)
{
    QStringList names;
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->objectName().isEmpty())
            names.prepend(outer->objectName());
    }
    names.append(typeOf(item));
    return names.join('/');
}

/// In pixels of the running density class, rounded as the application rounds them.
int leastSize(const QQuickItem* item)
{
    for (const QQuickItem* outer = item; outer; outer = outer->parentItem()) {
        for (const Allowance& allowance : ALLOWED) {
            if (typeOf(outer) == allowance.within)
                return mobileframework::ScreenSize::toSizeFromLowerDensity(allowance.points);
        }
    }
    // Theme.touchTarget, 48 points.
    return qRound(48 * mobileframework::ScreenSize::scale());
}

void collect(QQuickItem* item, QList<QQuickItem*>& controls)
{
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->isEnabled() && takesTaps(item))
        controls.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, controls);
}

} // namespace

QStringList shortfallsOfReach(QQuickItem* root)
{
    QList<QQuickItem*> controls;
    if (root && shown(root))
        collect(root, controls);
    QStringList shortfalls;
    for (QQuickItem* control : controls) {
        const QSizeF size = TestWindow::rectOf(control).size();
        const int least = leastSize(control);
        const QString what = QString("\"%1\" (%2, %3x%4)")
                                 .arg(control->objectName(), pathOf(control))
                                 .arg(qRound(size.width()))
                                 .arg(qRound(size.height()));
        if (qMin(size.width(), size.height()) + 0.5 < least)
            shortfalls.append(QString("%1 is less than %2 pixels across").arg(what).arg(least));
        if (nameOf(control).isEmpty())
            shortfalls.append(what + " has no accessible name");
    }
    return shortfalls;
}

} // namespace testsupport
