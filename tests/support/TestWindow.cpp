/*
 * Drives a window with synthetic mouse and key events and reads the outcome from its tree of
 * items. Lookups walk the shown items afresh, because handling events may delete or rebuild them.
 * Taps on an item first scroll it into view, and the input methods settle the window after their
 * events, so that the next lookup sees a finished layout. Waiting methods poll a lookup until it
 * succeeds or the time limit passes; after that a warning is raised and the caller may get null.
 */
#include "support/TestWindow.h"

#include "mobileframework/view/ErrorView.h"
#include "mobileframework/view/Message.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

using namespace mobileframework;

namespace testsupport {
namespace {

// An upper limit only: a wait ends as soon as its condition holds.
constexpr int PATIENCE_MS = 20000;

// Lists a parent before its children and siblings in child order, so the last match in the list is
// the one that topmost() picks. A hidden item ends the descent for its whole subtree.
void collectShown(QQuickItem* item, QList<QQuickItem*>& items)
{
    if (!item->isVisible())
        return;
    items.append(item);
    for (QQuickItem* child : item->childItems())
        collectShown(child, items);
}

QQuickItem* topmost(const QList<QQuickItem*>& items)
{
    return items.isEmpty() ? nullptr : items.last();
}

} // namespace

TestWindow::TestWindow(const platform::DeviceProfile& profile)
    : m_device(std::make_unique<TestDevice>(profile))
{
    // Must come before the window is made, which creates the QML engine and may start animations.
    prepare();
    m_ownApplication = std::make_unique<ApplicationWindow>();
    m_application = m_ownApplication.get();
    m_application->show();
    waitFor([this] { return window()->isExposed() && window()->isActive(); }, "the window");
}

TestWindow::TestWindow(ApplicationWindow& application)
    : m_application(&application)
{
    waitFor([this] { return window()->isExposed() && window()->isActive(); }, "the window");
}

TestWindow::~TestWindow() = default;

void TestWindow::prepare()
{
    // Programs of one name from different builds would share the cache.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    ApplicationWindow::setAnimated(false);
    // Exempts warnings that begin with QStandardPaths; any other warning fails the test function.
    // The setting lasts for the running test function only, hence the check that there is one.
    if (QTest::currentTestFunction())
        QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths)"));
}

View* TestWindow::load(const QString& qml)
{
    QQmlEngine* engine = m_application->engine();
    QQmlComponent component(engine);
    // The QML starts on the same line as the imports, so line numbers in error messages match
    // those of the test's text. The line break before the closing brace keeps a trailing //
    // comment from swallowing it.
    component.setData("import QtQuick; import QtQuick.Layouts; import Halvena.Controls; MainView { id: view; "
                          + qml.toUtf8() + "\n}",
                      QUrl("qrc:/inline.qml"));
    auto* view = qobject_cast<View*>(component.create());
    // Null either because the QML failed to compile or because its root is no View; both end the
    // program.
    if (!view)
        qFatal("%s", qPrintable(component.errorString()));
    navigator()->pushView(view);
    settle();
    return view;
}

QQuickItem* TestWindow::find(const QString& name)
{
    return topmost(named(name));
}

QList<QQuickItem*> TestWindow::findAll(const QString& name)
{
    QList<QQuickItem*> items = named(name);
    // Compares scene positions, top first and then left: items at (50, 10), (0, 10) and (0, 5)
    // come out as (0, 5), (0, 10), (50, 10). Items at one position keep their tree order.
    std::ranges::stable_sort(
        items, {}, [](const QQuickItem* item) { return std::pair(rectOf(item).top(), rectOf(item).left()); });
    return items;
}

QQuickItem* TestWindow::findText(const QString& text)
{
    return topmost(shownItems([&](const QQuickItem* item) { return item->property("text") == text; }));
}

QQuickItem* TestWindow::item(const QString& name)
{
    // The lookup is repeated after the wait, since the settling at its end may have replaced the
    // item. After a timeout the result is null.
    waitFor([&] { return find(name) != nullptr; }, "the control " + name);
    return find(name);
}

QVariant TestWindow::property(const QString& name, const char* property)
{
    const QQuickItem* control = item(name);
    return control ? control->property(property) : QVariant();
}

QStringList TestWindow::texts(QQuickItem* within)
{
    QStringList texts;
    if (!within)
        return texts;
    for (QQuickItem* label :
         shownItems([](const QQuickItem* item) { return item->inherits("QQuickText"); }, within))
        texts.append(label->property("text").toString());
    // Labels without text are dropped, so callers compare only what can be read.
    texts.removeAll(QString());
    return texts;
}

void TestWindow::tap(QQuickItem* item)
{
    if (!item) {
        qWarning("There is nothing to tap");
        return;
    }
    scrollTo(item);
    tapAt(centerOf(item));
}

void TestWindow::tapText(const QString& text)
{
    if (waitFor([&] { return findText(text) != nullptr; }, "the text " + text))
        tap(findText(text));
}

void TestWindow::tapAt(QPoint point)
{
    settle();
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    settle();
}

void TestWindow::drag(QPoint from, QPoint to)
{
    // The delays only advance the events' time stamps.
    constexpr int steps = 20;
    settle();
    QTest::mousePress(window(), Qt::LeftButton, {}, from);
    // Multiplies before dividing, so the last step lands exactly on the end point. A drag by 100
    // pixels moves 5 pixels per 200 ms, and the pause of 500 ms before the release leaves no speed
    // for a flick.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window(), from + (to - from) * step / steps, 200);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, to, 500);
    settle();
}

void TestWindow::drag(QQuickItem* item, QPoint distance)
{
    if (!item) {
        qWarning("There is nothing to drag");
        return;
    }
    scrollTo(item);
    // The centre is taken after scrolling, which may have moved the item.
    drag(centerOf(item), centerOf(item) + distance);
}

void TestWindow::type(const QString& text)
{
    for (const QChar character : text) {
        // The key code comes from the upper-case letter, while the event's text keeps the
        // character as given: "a" is sent as Key_A with the text "a".
        const auto key = character == '\n' ? Qt::Key_Return : Qt::Key(character.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, window(), key, QString(character), {});
    }
    settle();
}

void TestWindow::enter(const QString& name, const QString& text)
{
    tap(name);
    // Selects the old text first, so that Backspace clears the field even when the new text is
    // empty.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Backspace);
    type(text);
}

void TestWindow::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window(), key, modifiers);
    settle();
}

void TestWindow::resize(QSize size)
{
    window()->resize(size);
    // Waits for the navigator rather than the window, as it takes on the new size through the
    // layout.
    waitFor([&] { return navigator()->size() == size; }, "the new size");
}

QString TestWindow::takeMessage()
{
    return takeText(waitForPopup<Message>());
}

QString TestWindow::takeError()
{
    return takeText(waitForPopup<ErrorView>());
}

bool TestWindow::waitFor(const std::function<bool()>& condition, const QString& what)
{
    const bool met = QTest::qWaitFor(condition, PATIENCE_MS);
    if (!met)
        qWarning("Waited in vain for %s", qPrintable(what));
    settle();
    return met;
}

void TestWindow::settle()
{
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests pending when no event loop runs, so they are
    // carried out here; otherwise closed items could still be found.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A frame, which polishes every item first.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window(), &frame);
}

QImage TestWindow::grab()
{
    settle();
    return window()->grabWindow();
}

QPoint TestWindow::centerOf(const QQuickItem* item)
{
    return rectOf(item).center().toPoint();
}

QRectF TestWindow::rectOf(const QQuickItem* item)
{
    return item ? item->mapRectToScene({QPointF(), item->size()}) : QRectF();
}

QList<QQuickItem*> TestWindow::shownItems(const Match& match, QQuickItem* within)
{
    // Brings the layout up to date without running the event loop, so that lookups can be used
    // within the condition of a wait.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window(), &frame);
    QList<QQuickItem*> items;
    collectShown(within ? within : window()->contentItem(), items);
    items.removeIf([&](const QQuickItem* item) { return !match(item); });
    return items;
}

QList<QQuickItem*> TestWindow::named(const QString& name)
{
    const QStringList path = name.split('/');
    return shownItems([&](const QQuickItem* item) {
        if (item->objectName() != path.last())
            return false;
        // Walks up the parents and steps to the next outer name at each match. For "card/row/save"
        // it seeks "row", then "card"; other items may lie between them. A plain name starts at -1
        // and needs no parent.
        qsizetype outer = path.size() - 2;
        while ((item = item->parentItem()) && outer >= 0)
            outer -= item->objectName() == path[outer];
        return outer < 0;
    });
}

View* TestWindow::shownView(const QMetaObject& viewClass)
{
    return static_cast<View*>(topmost(shownItems([&](const QQuickItem* item) {
        // The cast checks the class first, which makes the static_cast valid.
        return viewClass.cast(item) && static_cast<const View*>(item)->isActive();
    })));
}

QString TestWindow::takeText(Dialog* popup)
{
    if (!popup)
        return {};
    // The text is read before the tap, because closing may delete the popup. The guard turns null
    // in that case. The popup must have children named "message" and "close".
    const QString text = popup->findChild<QQuickItem*>("message")->property("text").toString();
    const QPointer<Dialog> guard(popup);
    tap(popup->findChild<QQuickItem*>("close"));
    if (guard && guard->isOpen())
        qWarning("Another popup covers \"%s\"", qPrintable(text));
    return text;
}

void TestWindow::scrollTo(QQuickItem* item)
{
    settle();
    // The tap lands on the rounded centre, and a pixel on a flickable's bottom or right edge already lies
    // outside it (and, for one that ends with the window, outside the window).
    const auto shows = [](const QQuickItem* outer, QPoint point) {
        const QRectF area = rectOf(outer);
        return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top()
               && point.y() < area.bottom();
    };
    // Goes from the innermost flickable outwards and measures again each time, since an inner
    // scroll moves the item. Flickables that already show its centre stay put.
    for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable") || shows(outer, centerOf(item)))
            continue;
        const qreal below = rectOf(item).bottom() - rectOf(outer).bottom();
        // Scrolls just far enough to align one edge. An item ending at 700 in an area ending at
        // 600 adds 100 to contentY; one starting at 20 in an area starting at 50 gives -30.
        const qreal distance = below > 0 ? below : rectOf(item).top() - rectOf(outer).top();
        outer->setProperty("contentY", outer->property("contentY").toReal() + distance);
    }
}

} // namespace testsupport
