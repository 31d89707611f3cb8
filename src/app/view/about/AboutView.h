#pragma once

#include "app/framework/MainView.h"

namespace app {

/// The ways to reach the care service and the maker of the application.
class AboutView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    /// Each link is a map of `name`, `picture`, `text` and `target`.
    Q_PROPERTY(QVariantList serviceLinks READ serviceLinks CONSTANT)
    Q_PROPERTY(QVariantList makerLinks READ makerLinks CONSTANT)
public:
    explicit AboutView(QQuickItem* parent = nullptr);

    /// Hands the address to the system's browser or mail application.
    Q_INVOKABLE static void open(const QString& target);

private:
    static QVariantList serviceLinks();
    static QVariantList makerLinks();
};

} // namespace app
