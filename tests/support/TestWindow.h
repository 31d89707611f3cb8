#pragma once

#include "mobileframework/ApplicationWindow.h"
#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/view/View.h"
#include "support/TestDevice.h"

#include <QQuickWindow>

#include <functional>

namespace testsupport {

/// Works a real window as a finger would. Controls are named by their objectName, or by "outer/inner"; the
/// topmost shown one counts. Whatever cannot be done is warned of, and every warning fails the running test.
class TestWindow {
public:
    /// Makes a device of the profile, and an empty window on it.
    explicit TestWindow(const platform::DeviceProfile& profile = {});
    /// Works the window that an application has made. Call prepare() before making the application.
    explicit TestWindow(mobileframework::ApplicationWindow& application);
    ~TestWindow();

    /// Turns animations off, and lets warnings fail the running test.
    static void prepare();

    mobileframework::ApplicationWindow& application() const { return *m_application; }
    QQuickWindow* window() const { return m_application->window(); }
    mobileframework::ViewNavigator* navigator() const { return m_application->navigator(); }

    /// Pushes a screen with the QML as the body of its MainView, whose id is `view`. QtQuick, its Layouts and
    /// Halvena.Controls are imported.
    mobileframework::View* load(const QString& qml);

    /// The shown control of the name, or none. It does not wait.
    QQuickItem* find(const QString& name);
    /// All shown controls of the name, from top to bottom and left to right.
    QList<QQuickItem*> findAll(const QString& name);
    /// The shown item whose `text` is exactly this, or none.
    QQuickItem* findText(const QString& text);
    /// Waits for the control to be shown.
    QQuickItem* item(const QString& name);
    QVariant property(const QString& name, const char* property);
    QString text(const QString& name) { return property(name, "text").toString(); }
    /// The texts of the labels shown within an item, in the order of their declaration.
    QStringList texts(QQuickItem* within);

    /// Scrolls the control into view and taps its middle.
    void tap(const QString& name) { tap(item(name)); }
    void tap(QQuickItem* item);
    void tapText(const QString& text);
    /// In the window's coordinates, as all points are.
    void tapAt(QPoint point);
    /// Drags slowly enough not to flick.
    void drag(QPoint from, QPoint to);
    void drag(QQuickItem* item, QPoint distance);
    /// Types into whatever has the keyboard.
    void type(const QString& text);
    /// Taps the field and types over its text.
    void enter(const QString& name, const QString& text);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void pressBack() { press(Qt::Key_Escape); }
    void resize(QSize size);
    void turn() { resize(window()->size().transposed()); }

    /// Waits for a popup of the class to be open.
    template <typename T>
    T* waitForPopup()
    {
        return waitForObject<T>(&mobileframework::PopUp::find<T>);
    }
    /// Waits for a screen of the class to be shown, on whichever navigator.
    template <typename T>
    T* waitForView()
    {
        return waitForObject<T>([this] { return qobject_cast<T*>(shownView(T::staticMetaObject)); });
    }
    /// Waits for a Message, closes it by its button and gives its text.
    QString takeMessage();
    /// The same for an ErrorView.
    QString takeError();
    bool hasPopup() const { return mobileframework::PopUp::top(); }
    /// Runs the event loop until the condition holds; warns, naming what was awaited, when it never does.
    bool waitFor(const std::function<bool()>& condition, const QString& what);

    /// Delivers what is pending, and lays everything out.
    void settle();
    QImage grab();
    static QPoint centerOf(const QQuickItem* item);
    static QRectF rectOf(const QQuickItem* item);

private:
    using Match = std::function<bool(const QQuickItem*)>;

    template <typename T>
    T* waitForObject(const std::function<T*()>& lookUp)
    {
        waitFor([&] { return lookUp() != nullptr; }, T::staticMetaObject.className());
        return lookUp();
    }

    QList<QQuickItem*> shownItems(const Match& match, QQuickItem* within = nullptr);
    QList<QQuickItem*> named(const QString& name);
    mobileframework::View* shownView(const QMetaObject& viewClass);
    QString takeText(mobileframework::Dialog* popup);
    void scrollTo(QQuickItem* item);

    std::unique_ptr<TestDevice> m_device;
    std::unique_ptr<mobileframework::ApplicationWindow> m_ownApplication;
    mobileframework::ApplicationWindow* m_application;
};

} // namespace testsupport
