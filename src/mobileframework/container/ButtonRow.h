#pragma once

#include <QQuickItem>

namespace mobileframework {

/// The buttons at the foot of a popup: equally wide side by side, or one under the other where a caption is
/// too long for that.
class ButtonRow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    using QQuickItem::QQuickItem;

protected:
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;
};

} // namespace mobileframework
