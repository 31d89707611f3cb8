#pragma once

#include "app/framework/MainView.h"
#include "app/framework/ViewItem.h"

namespace app {

/// The base of the screens that are a list of entries, each of which opens a screen. Its layout is an
/// IconMenu.
class IconMenuView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A menu derives from it to give its entries.")
    /// The visible entries.
    Q_PROPERTY(QVariantList items MEMBER m_items CONSTANT)
public:
    /// Pushes the entry's screen, with no data.
    Q_INVOKABLE void open(const QVariant& item);

protected:
    IconMenuView(const QList<ViewItem>& items, QQuickItem* parent);

private:
    QVariantList m_items;
};

} // namespace app
