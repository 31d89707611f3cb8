#pragma once

#include <QPointer>
#include <QQuickItem>

namespace mobileframework {

/// Shows an item that belongs to someone else: the item fills the slot, and gives it its implicit size.
class Slot : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(int padding READ padding WRITE setPadding NOTIFY paddingChanged)
public:
    using QQuickItem::QQuickItem;

    QQuickItem* content() const { return m_content; }
    void setContent(QQuickItem* content);
    int padding() const { return m_padding; }
    void setPadding(int padding);

signals:
    void contentChanged();
    void paddingChanged();

protected:
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;

private:
    void measure();
    void arrange();

    QPointer<QQuickItem> m_content;
    int m_padding = 0;
};

} // namespace mobileframework
