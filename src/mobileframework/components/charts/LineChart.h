#pragma once

#include "mobileframework/components/charts/Chart.h"
#include "mobileframework/components/charts/LinearAxis.h"

class QLineSeries;
class QValueAxis;

namespace mobileframework {

/// The items' numbers as a line over their positions, from 0. The value axis spans all items, so it stands
/// still during a drag, and only so many positions are labelled that their labels never overlap.
///
///     LineChart {
///         dataProvider: view.rows; valueTitle: "mg/dl"; viewportMax: 40
///         movableLinearAxis: LinearAxis { labelFunction: position => view.labelOf(position) }
///     }
class LineChart : public mobileframework::Chart {
    Q_OBJECT
    QML_NAMED_ELEMENT(LineChartBase)
    /// The horizontal axis, as a window that the patient drags. It starts at 0 to viewportMax.
    Q_PROPERTY(mobileframework::LinearAxis* movableLinearAxis MEMBER m_movableLinearAxis NOTIFY axisChanged)
    /// The horizontal axis of a chart that is not dragged. Without either, all items are shown.
    Q_PROPERTY(mobileframework::LinearAxis* horizontalAxis MEMBER m_horizontalAxis NOTIFY axisChanged)
    /// The width of the window in positions, and so the distance of a drag across the whole chart.
    Q_PROPERTY(double viewportMax MEMBER m_viewportMax NOTIFY styleChanged)
    /// Stands over the value axis: the unit.
    Q_PROPERTY(QString valueTitle MEMBER m_valueTitle NOTIFY styleChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_lineColor NOTIFY styleChanged)
    Q_PROPERTY(QColor gridColor MEMBER m_gridColor NOTIFY styleChanged)
public:
    explicit LineChart(QQuickItem* parent = nullptr);

    bool isEmpty() const override;
    QPointF pointOf(int index) const override;

signals:
    void axisChanged();
    void styleChanged();

protected:
    QList<Label> draw(QChart& chart) override;
    int indexAt(QPointF point) const override;

    void componentComplete() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    LinearAxis* axis() const;
    void watchAxis();
    void shiftWindow(double shift);
    /// The first and the last item within the window, or so many beyond it.
    std::pair<int, int> shownIndexes(int beyond = 0) const;
    double xOf(double position) const;
    QValueAxis* makeValueAxis() const;
    QLineSeries* makeSeries() const;
    QList<Label> positionLabels() const;
    QList<Label> labelsAtEvery(int step) const;
    QList<Label> movedInside(const QList<Label>& labels) const;

    LinearAxis* m_movableLinearAxis = nullptr;
    LinearAxis* m_horizontalAxis = nullptr;
    QMetaObject::Connection m_axisWatch;
    double m_viewportMax = 10;
    QString m_valueTitle;
    QColor m_lineColor;
    QColor m_gridColor;

    /// As last drawn: the positions and values that are shown, and where.
    QRectF m_range;
    QRectF m_plotArea;

    double m_pressX = 0;
    double m_lastX = 0;
};

} // namespace mobileframework
