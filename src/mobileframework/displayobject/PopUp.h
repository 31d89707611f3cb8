#pragma once

#include "mobileframework/Layouts.h"
#include "mobileframework/displayobject/Dialog.h"

namespace mobileframework {

/// Puts popups over the application and takes them away.
class PopUp {
public:
    /// Builds a popup of the class from its layout and adds it.
    template <typename T>
    static T* create(const QVariantMap& properties = {})
    {
        T* popup = Layouts::create<T>(nullptr, properties);
        add(popup);
        return popup;
    }

    /// Shows a popup from Layouts::create() over all others, modal and centred, and takes it over.
    static void add(Dialog* popup);
    /// Popups centre themselves whenever they or the window change size.
    static void center(Dialog* popup);
    /// Takes the popup off the screen; it is deleted from the event loop.
    static void remove(Dialog* popup);

    /// The open popups, the topmost last.
    static QList<Dialog*> all();
    /// The topmost open popup, or none.
    static Dialog* top();
    /// The topmost open popup of the class, or none.
    template <typename T>
    static T* find()
    {
        T* topmost = nullptr;
        for (Dialog* popup : all()) {
            if (T* match = qobject_cast<T*>(popup))
                topmost = match;
        }
        return topmost;
    }
};

} // namespace mobileframework
