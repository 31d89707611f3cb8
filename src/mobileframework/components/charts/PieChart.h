#pragma once

#include "mobileframework/components/charts/Chart.h"

namespace mobileframework {

/// The items' numbers as slices, clockwise from the top. A label stands on its slice where it fits, else
/// beside it. A slice of 0 is not drawn, and keeps its colour and its place in the legend.
///
///     PieChart { id: pie; dataProvider: view.slices; nameField: "description"; labelFunction: … }
///     Legend { dataProvider: pie }
class PieChart : public mobileframework::Chart {
    Q_OBJECT
    QML_NAMED_ELEMENT(PieChartBase)
    /// Takes an item and gives the plain text on its slice. Without it that is the item's number.
    Q_PROPERTY(QJSValue labelFunction READ labelFunction WRITE setLabelFunction NOTIFY styleChanged)
    /// The field that names an item in the legend.
    Q_PROPERTY(QString nameField MEMBER m_nameField NOTIFY styleChanged)
    /// Of the slices, in turn.
    Q_PROPERTY(QVariantList colors MEMBER m_colors NOTIFY styleChanged)
    /// Of the lines between the slices, and of the labels on them.
    Q_PROPERTY(QColor contrastColor MEMBER m_contrastColor NOTIFY styleChanged)
    /// Of maps with a `label` and its `color`; none while the chart is empty.
    Q_PROPERTY(QVariantList legendData READ legendData NOTIFY legendDataChanged)
public:
    explicit PieChart(QQuickItem* parent = nullptr);

    QJSValue labelFunction() const { return m_labelFunction; }
    void setLabelFunction(const QJSValue& function);
    QVariantList legendData() const;

    bool isEmpty() const override { return sumBefore(values().size()) <= 0; }
    QPointF pointOf(int index) const override;

signals:
    void styleChanged();
    void legendDataChanged();

protected:
    QList<Label> draw(QChart& chart) override;
    int indexAt(QPointF point) const override;

private:
    double sumBefore(qsizetype index) const;
    /// Where the slice begins, as a share of the full turn.
    double startOf(int index) const { return sumBefore(index) / sumBefore(values().size()); }
    double middleOf(int index) const { return (startOf(index) + startOf(index + 1)) / 2; }
    QPointF pointAt(double turn, double radius) const;
    QColor colorOf(int index) const;
    bool liesOn(int index, const QRectF& rect) const;
    QList<Label> sliceLabels() const;
    QRectF rectBeside(double turn, const QString& text) const;

    QJSValue m_labelFunction;
    QString m_nameField;
    QVariantList m_colors;
    QColor m_contrastColor;
    double m_radius = 0;
};

} // namespace mobileframework
