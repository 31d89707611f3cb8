#include "mobileframework/ScreenReader.h"

#include "mobileframework/ApplicationWindow.h"
#include "mobileframework/container/ViewNavigator.h"
#include "mobileframework/displayobject/PopUp.h"

#include <QtQuick/private/qaccessiblequickitem_p.h>
#include <QtQuick/private/qquickitem_p.h>

namespace mobileframework {
namespace {

/// Whether a popup lies over the item, which is one of the layers of the window: the navigator, or the frame
/// of a popup. A screen reader reads a popup as a window of its own, also one that lets taps through beside
/// it, so that the question is never heard after the screen that it stands on.
bool coveredByPopup(const QQuickItem* item)
{
    const ApplicationWindow* application = ApplicationWindow::current();
    const Dialog* top = PopUp::top();
    if (!application || !top)
        return false;
    if (item == application->navigator())
        return true;
    return item->parentItem() == application->overlay() && item != top->parentItem();
}

/// Qt's own interface of an item, with what Qt 6.4 leaves out.
class ItemInterface : public QAccessibleQuickItem {
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleQuickItem::state();
        if (!item()->isEnabled())
            state.disabled = true;
        if (coveredByPopup(item()))
            state.invisible = true;
        return state;
    }

    QAccessible::Role role() const override
    {
        return qobject_cast<const Dialog*>(item()) ? QAccessible::Dialog : QAccessibleQuickItem::role();
    }

    int childCount() const override
    {
        return coveredByPopup(item()) ? 0 : QAccessibleQuickItem::childCount();
    }

    QAccessibleInterface* child(int index) const override
    {
        return coveredByPopup(item()) ? nullptr : QAccessibleQuickItem::child(index);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        return coveredByPopup(item()) ? nullptr : QAccessibleQuickItem::childAt(x, y);
    }
};

/// Answers for the items, as Qt's own factory does, before it.
QAccessibleInterface* interfaceOf(const QString& className, QObject* object)
{
    if (className != QLatin1String("QQuickItem"))
        return nullptr;
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return nullptr;
    auto* itemInterface = new ItemInterface(item);
    // An item that is not accessible has no interface of its own: what it holds stands in its place.
    if (!itemInterface->isAccessible()) {
        delete itemInterface;
        return nullptr;
    }
    return itemInterface;
}

} // namespace

void ScreenReader::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(interfaceOf);
        return true;
    }();
    Q_UNUSED(installed);
}

void ScreenReader::addNode(QQuickItem* item)
{
    // As an Accessible attached object would, without the QML data that an item made in C++ lacks.
    QQuickItemPrivate::get(item)->setAccessible();
}

} // namespace mobileframework
