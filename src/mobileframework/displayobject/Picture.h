#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace mobileframework {

/// Shows a picture of the running density class, at its own size or fitted into the given one.
class Picture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// As in its pictures.json: "add", "menu/glucose". Empty for none.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    /// Paints the picture's shape in this colour; while it is fully transparent the picture keeps its own.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    using QQuickPaintedItem::QQuickPaintedItem;

    QString name() const { return m_name; }
    void setName(const QString& name);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void nameChanged();
    void colorChanged();
    /// What the item paints has changed.
    void lookChanged();

protected:
    void setImage(const QImage& image);

private:
    QString m_name;
    QColor m_color = Qt::transparent;
    QImage m_image;
};

} // namespace mobileframework
