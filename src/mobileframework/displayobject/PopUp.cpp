/*
 * Keeps no list of its own: the frames on the application's overlay are the record of what is
 * shown, and their order gives the topmost popup. Without an application or overlay there are no
 * popups.
 */
#include "mobileframework/displayobject/PopUp.h"

#include "mobileframework/ApplicationWindow.h"

namespace mobileframework {

void PopUp::add(Dialog* popup)
{
    popup->present(true);
}

void PopUp::center(Dialog* popup)
{
    popup->place();
}

void PopUp::remove(Dialog* popup)
{
    popup->close();
}

QList<Dialog*> PopUp::all()
{
    const ApplicationWindow* application = ApplicationWindow::current();
    if (!application || !application->overlay())
        return {};
    QList<Dialog*> popups;
    for (const QQuickItem* frame : application->overlay()->childItems()) {
        auto* popup = frame->findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly);
        // A closed popup stays in its frame until the event loop deletes both.
        if (popup && popup->isOpen())
            popups.append(popup);
    }
    return popups;
}

Dialog* PopUp::top()
{
    const QList<Dialog*> popups = all();
    return popups.isEmpty() ? nullptr : popups.last();
}

} // namespace mobileframework
