/*
 * Reads numbers out of the items and keeps a picture of them for painting. A change of data, look
 * or size goes to redraw(), which hides the tip and asks for a polish; updatePolish() then lets
 * the subclass fill a temporary QChart through draw(), renders it into m_image and stores the
 * returned labels. paint() only copies that image. A tap is resolved by the subclass's indexAt()
 * and shown by showDataTip().
 */
#include "mobileframework/components/charts/Chart.h"

#include "framework/utils/Numbers.h"
#include "mobileframework/components/DataItems.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QJSEngine>
#include <QPainter>

namespace mobileframework {
Chart::Chart(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    connect(this, &Chart::dataChanged, this, &Chart::redraw);
    connect(this, &Chart::lookChanged, this, &Chart::redraw);
}

void Chart::setDataProvider(const QVariant& dataProvider)
{
    m_dataProvider = dataProvider;
    m_items = DataItems::listOf(dataProvider);
    readValues();
}

void Chart::setValueField(const QString& valueField)
{
    m_valueField = valueField;
    readValues();
}

QVariantList Chart::labels() const
{
    QVariantList labels;
    for (const Label& label : m_labels)
        labels.append(QVariantMap{
            {"text", label.text}, {"rect", label.rect}, {"color", label.color}, {"tick", label.tick}});
    return labels;
}

void Chart::setDataTipFunction(const QJSValue& function)
{
    m_dataTipFunction = function;
    emit dataTipChanged();
}

void Chart::paint(QPainter* painter)
{
    painter->drawImage(0, 0, m_image);
}

void Chart::layOut(QChart& chart)
{
    // The chart is rendered in the same call that builds it, so the layout cannot wait for the
    // event loop.
    chart.layout()->invalidate();
    chart.layout()->activate();
}

QString Chart::textOf(int index, const QJSValue& function) const
{
    if (!function.isCallable())
        return framework::Numbers::toDecimalText(m_values[index]);
    // The conversion needs the QML engine that this item belongs to.
    return function.call({qjsEngine(this)->toScriptValue(m_items[index])}).toString();
}

QRectF Chart::rectAround(QPointF center, const QString& text) const
{
    QRectF rect(QPointF(), QFontMetricsF(m_font).size(0, text));
    rect.moveCenter(center);
    return rect;
}

void Chart::showDataTip(int index)
{
    // An index of -1 empties the text, which hides the tip; the point then keeps its old value.
    m_dataTip = index < 0 ? QString() : textOf(index, m_dataTipFunction);
    if (index >= 0)
        m_dataTipPoint = pointOf(index);
    emit dataTipChanged();
}

void Chart::redraw()
{
    showDataTip(-1);
    polish();
}

// Qt Charts works on the main thread alone, which paint() need not be on.
void Chart::updatePolish()
{
    // Without width or height the image is null, and the drawing below is skipped.
    m_image = QImage(size().toSize(), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
    m_labels.clear();
    if (!isEmpty() && !m_image.isNull()) {
        QGraphicsScene scene;
        auto* chart = new QChart;
        // The scene owns the chart and both end with this block, so draw() must not leave pointers
        // to it behind.
        scene.addItem(chart);
        chart->setBackgroundVisible(false);
        chart->legend()->hide();
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        // resize() does not go below the minimum size, and the chart's own could exceed a small
        // image.
        chart->setMinimumSize(1, 1);
        chart->resize(m_image.size());
        m_labels = draw(*chart);

        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        scene.render(&painter, m_image.rect(), m_image.rect());
    }
    update();
    emit labelsChanged();
}

void Chart::geometryChange(const QRectF& geometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(geometry, oldGeometry);
    // A mere move keeps the picture and the tip.
    if (geometry.size() != oldGeometry.size())
        redraw();
}

void Chart::mousePressEvent(QMouseEvent* event)
{
    // Without an accepted press the release, which brings up the tip, would not arrive.
    event->accept();
}

void Chart::mouseReleaseEvent(QMouseEvent* event)
{
    showDataTip(isEmpty() ? -1 : indexAt(event->position()));
}

void Chart::readValues()
{
    m_values.clear();
    for (const QVariant& item : std::as_const(m_items)) {
        bool isNumber = false;
        const double value = DataItems::fieldOf(item, m_valueField).value_or(QVariant()).toDouble(&isNumber);
        // NaN holds the place of a missing or infinite number, so that one index serves both
        // lists: 4, none, 7 become 4, NaN, 7.
        m_values.append(isNumber && qIsFinite(value) ? value : qQNaN());
    }
    emit dataChanged();
}

} // namespace mobileframework
