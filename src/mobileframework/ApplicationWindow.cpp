/*
 * Builds the one window and its layers, and routes its resizes and key presses. The navigator and
 * the overlay are both children of the window's content item, and are kept at its size by an event
 * filter. Back and Escape go to the topmost popup, or to the navigator when there is none.
 * Construction publishes the object through current(), and destruction takes the parts down in a
 * fixed order before it withdraws it.
 */
#include "mobileframework/ApplicationWindow.h"

#include "mobileframework/ScreenReader.h"
#include "mobileframework/container/ViewNavigator.h"
#include "mobileframework/displayobject/PopUp.h"
#include "mobileframework/locale/LocaleManager.h"
#include "mobileframework/locale/Translator.h"
#include "platform/Device.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStyleHints>

#include <mutex>

namespace mobileframework {
namespace {

ApplicationWindow* currentWindow = nullptr;
bool animationsOn = true;

void installFonts()
{
    for (const char* file : {":/assets/fonts/Roboto-Regular.ttf", ":/assets/fonts/Roboto-Bold.ttf"})
        QFontDatabase::addApplicationFont(file);
    QGuiApplication::setFont(QFont("Roboto"));
}

} // namespace

void ApplicationWindow::prepareProcess()
{
    // Qt reads the variable while the application object is being made, so a later call would have
    // no effect.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

void ApplicationWindow::setAnimated(bool animated)
{
    animationsOn = animated;
}

bool ApplicationWindow::animated()
{
    return animationsOn;
}

ApplicationWindow* ApplicationWindow::current()
{
    return currentWindow;
}

ApplicationWindow::ApplicationWindow()
    : ApplicationWindow(platform::Device::current().capabilities().densityClass())
{
}

// The members are made in the order of their declaration: the window must exist before the two
// items that take its content item as parent. The overlay comes after the navigator, and a later
// sibling is painted above an earlier one.
ApplicationWindow::ApplicationWindow(int densityClass)
    : m_densityClass(densityClass)
    , m_translator(std::make_unique<Translator>())
    , m_engine(std::make_unique<QQmlEngine>())
    , m_window(std::make_unique<QQuickWindow>())
    , m_navigator(std::make_unique<ViewNavigator>(m_window->contentItem()))
    , m_overlay(std::make_unique<QQuickItem>(m_window->contentItem()))
{
    Q_ASSERT_X(!currentWindow, "ApplicationWindow", "there is one window at a time");
    currentWindow = this;

    static std::once_flag fontsInstalled;
    std::call_once(fontsInstalled, installFonts);
    ScreenReader::install();
    // An unsteady finger must still tap, however small the pixels are.
    QGuiApplication::styleHints()->setStartDragDistance(10 * densityClass / 160);

    m_engine->addImportPath("qrc:/qml");
    // A change of the resources makes the engine evaluate again the bindings that use
    // translations.
    connect(&LocaleManager::getResource(), &framework::ResourceManager::change, engine(),
            &QQmlEngine::retranslate);

    const platform::Capabilities& device = platform::Device::current().capabilities();
    m_window->setTitle(device.applicationName);
    m_window->resize(device.screenSize);
    m_window->installEventFilter(this);
    // The filter was installed after the resize() above, so the first size is applied by hand.
    fitToWindow();
}

ApplicationWindow::~ApplicationWindow()
{
    // Popups go before the screens that they show parts of, and screens while all else is still there.
    m_window->removeEventFilter(this);
    // childItems() returns a list of its own, which stays valid while the deleted popups leave the
    // overlay.
    qDeleteAll(m_overlay->childItems());
    m_navigator.reset();
    m_overlay.reset();
    m_window.reset();
    m_engine.reset();
    currentWindow = nullptr;
}

void ApplicationWindow::show(const ViewClass& firstView, const QVariant& data)
{
    m_window->show();
    if (firstView)
        m_navigator->pushView(firstView, data, ViewNavigator::Transition::None);
}

bool ApplicationWindow::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        fitToWindow();
    // A resize is only observed and goes on to the window; a key press stops here when takeKey()
    // has used it.
    return event->type() == QEvent::KeyPress && takeKey(*static_cast<QKeyEvent*>(event));
}

void ApplicationWindow::fitToWindow()
{
    m_navigator->setSize(m_window->size());
    m_overlay->setSize(m_window->size());
}

bool ApplicationWindow::takeKey(const QKeyEvent& event)
{
    Dialog* popup = PopUp::top();
    if (event.key() != Qt::Key_Escape && event.key() != Qt::Key_Back) {
        // The key is not consumed: the popup is asked to keep the focus before the key travels on.
        if (popup)
            popup->keepFocus();
        return false;
    }
    // Repeats of a held key are swallowed, so that one press goes back one step only.
    if (event.isAutoRepeat())
        return true;
    if (popup)
        popup->onBackKeyPressed();
    else
        m_navigator->pressBackKey();
    return true;
}

} // namespace mobileframework
