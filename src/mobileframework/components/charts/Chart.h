#pragma once

#include <QFont>
#include <QImage>
#include <QJSValue>
#include <QQuickPaintedItem>

class QChart;

namespace mobileframework {

/// What LineChart and PieChart share: their items, the picture that Qt Charts draws of them, the texts that
/// stand on that picture, and the data tip that a tap brings up. ChartOverlay shows the texts and the tip.
class Chart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    /// A list of items, as DataItems reads them.
    Q_PROPERTY(QVariant dataProvider READ dataProvider WRITE setDataProvider NOTIFY dataChanged)
    /// The field that holds an item's number. An item without a number there is not drawn.
    Q_PROPERTY(QString valueField MEMBER m_valueField WRITE setValueField NOTIFY dataChanged)
    /// Whether there is nothing to draw, in which case the chart shows its emptyText.
    Q_PROPERTY(bool empty READ isEmpty NOTIFY dataChanged)
    Q_PROPERTY(QString emptyText MEMBER m_emptyText NOTIFY lookChanged)
    Q_PROPERTY(QFont font MEMBER m_font NOTIFY lookChanged)
    Q_PROPERTY(QColor textColor MEMBER m_textColor NOTIFY lookChanged)
    /// Of maps with a `text`, its `rect`, its `color` and its `tick`.
    Q_PROPERTY(QVariantList labels READ labels NOTIFY labelsChanged)

    /// Takes an item and gives its tip, as markup. Without it the tip is the item's number.
    Q_PROPERTY(QJSValue dataTipFunction READ dataTipFunction WRITE setDataTipFunction NOTIFY dataTipChanged)
    /// Empty while no tip shows.
    Q_PROPERTY(QString dataTip MEMBER m_dataTip NOTIFY dataTipChanged)
    Q_PROPERTY(QPointF dataTipPoint MEMBER m_dataTipPoint NOTIFY dataTipChanged)
public:
    explicit Chart(QQuickItem* parent = nullptr);

    QVariant dataProvider() const { return m_dataProvider; }
    void setDataProvider(const QVariant& dataProvider);
    void setValueField(const QString& valueField);
    virtual bool isEmpty() const = 0;
    QVariantList labels() const;
    QJSValue dataTipFunction() const { return m_dataTipFunction; }
    void setDataTipFunction(const QJSValue& function);

    /// Where the item is drawn, and where its tip points.
    virtual QPointF pointOf(int index) const = 0;

    void paint(QPainter* painter) override;

signals:
    void dataChanged();
    void lookChanged();
    void labelsChanged();
    void dataTipChanged();

protected:
    struct Label {
        QString text;
        QRectF rect;
        QColor color;
        /// Where a short stroke marks what it labels; null for none.
        QPointF tick = {};
    };

    /// Fills a chart of the item's size and calls layOut() on it. Gives the texts that go on top.
    virtual QList<Label> draw(QChart& chart) = 0;
    /// The item that a tap at the point means, or -1.
    virtual int indexAt(QPointF point) const = 0;

    static void layOut(QChart& chart);
    const QVariantList& items() const { return m_items; }
    /// One for each item; NaN where it has none.
    const QList<double>& values() const { return m_values; }
    const QFont& font() const { return m_font; }
    const QColor& textColor() const { return m_textColor; }
    /// What the function says of the item; without a function, its number.
    QString textOf(int index, const QJSValue& function) const;
    /// The room that the text takes, around the point.
    QRectF rectAround(QPointF center, const QString& text) const;
    void showDataTip(int index);
    void redraw();

    void updatePolish() override;
    void geometryChange(const QRectF& geometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void readValues();

    QVariant m_dataProvider;
    QString m_valueField = "value";
    QVariantList m_items;
    QList<double> m_values;
    QString m_emptyText;
    QFont m_font;
    QColor m_textColor;
    QList<Label> m_labels;
    QImage m_image;
    QJSValue m_dataTipFunction;
    QString m_dataTip;
    QPointF m_dataTipPoint;
};

} // namespace mobileframework
