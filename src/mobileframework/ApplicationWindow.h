#pragma once

#include "mobileframework/view/ViewClass.h"

#include <QVariant>

#include <memory>

class QKeyEvent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace mobileframework {

class Translator;
class ViewNavigator;

/// The base of an application object: a window of the device's size, filled by one navigator, with the popups
/// above it. There is one at a time; it needs a platform::Device that outlives it.
class ApplicationWindow : public QObject {
    Q_OBJECT
public:
    /// To be called before the QApplication is made: units are device pixels.
    static void prepareProcess();

    /// Whether screens slide and controls glide, as they do at first. Holds for the windows made afterwards.
    static void setAnimated(bool animated);
    static bool animated();

    /// The running one, or none.
    static ApplicationWindow* current();

    /// Lays screens out for the device's own density class.
    ApplicationWindow();
    explicit ApplicationWindow(int densityClass);
    ~ApplicationWindow() override;

    /// Shows the window, with the first screen where one is given.
    void show(const ViewClass& firstView = {}, const QVariant& data = {});

    int densityClass() const { return m_densityClass; }
    QQmlEngine* engine() const { return m_engine.get(); }
    QQuickWindow* window() const { return m_window.get(); }
    ViewNavigator* navigator() const { return m_navigator.get(); }
    /// Covers the window and holds the popups.
    QQuickItem* overlay() const { return m_overlay.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToWindow();
    bool takeKey(const QKeyEvent& event);

    int m_densityClass;
    std::unique_ptr<Translator> m_translator;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ViewNavigator> m_navigator;
    std::unique_ptr<QQuickItem> m_overlay;
};

} // namespace mobileframework
