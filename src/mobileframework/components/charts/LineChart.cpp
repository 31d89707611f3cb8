/*
 * Draws the values as a line over their indexes, within a window that a finger can drag if there
 * is a movable axis. draw() first sets m_plotArea and m_range, from which pointOf(), xOf() and
 * shownIndexes() translate between items and pixels, so these describe the last drawing. Qt Charts
 * paints the line, the grid and the value labels; the position labels are worked out here and
 * returned as texts. A drag shifts the axis, whose change signal brings a redraw, while a release
 * without a drag counts as a tap and goes on to Chart.
 */
#include "mobileframework/components/charts/LineChart.h"

#include "mobileframework/os/ScreenSize.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineSeries>
#include <QStyleHints>
#include <QValueAxis>

#include <cmath>

namespace mobileframework {
namespace {

/// In points: the room at both ends of the window, which keeps its first and last point whole.
constexpr int INSET = 8;
constexpr int LABEL_GAP = 16;

double dp(double points)
{
    return points * ScreenSize::scale();
}

/// The least of 1, 2, 5, 10, 20 and so on, tenths included, that reaches the given step.
double roundStep(double step)
{
    // The power of ten at or below the step: 30 gives 10, and of 10, 20 and 50 the last is the
    // first to reach it. For 70 none does, which leaves 100.
    const double power = std::pow(10, std::floor(std::log10(step)));
    for (const int factor : {1, 2, 5}) {
        if (factor * power >= step)
            return factor * power;
    }
    return 10 * power;
}

} // namespace

LineChart::LineChart(QQuickItem* parent)
    : Chart(parent)
{
    connect(this, &LineChart::axisChanged, this, &LineChart::watchAxis);
    connect(this, &LineChart::styleChanged, this, &LineChart::redraw);
}

bool LineChart::isEmpty() const
{
    // Also true for an empty list.
    return std::ranges::all_of(values(), [](double value) { return qIsNaN(value); });
}

QPointF LineChart::pointOf(int index) const
{
    // m_range is in values, not pixels, so its top() is the lowest value. In a range of 0 to 50,
    // 20 has a share of 0.4 and stands that far up from the bottom.
    const double share = (values().value(index) - m_range.top()) / m_range.height();
    return {xOf(index), m_plotArea.bottom() - share * m_plotArea.height()};
}

QList<Chart::Label> LineChart::draw(QChart& chart)
{
    const double lineHeight = QFontMetricsF(font()).height();
    // Half a line leaves room for the upper half of the topmost value label; a title needs more
    // above it.
    const double top = m_valueTitle.isEmpty() ? lineHeight / 2 : 2 * lineHeight;
    const double bottom = height() - lineHeight - dp(12);
    QValueAxis* valueAxis = makeValueAxis();
    const auto widthOf = [this](double value) { return rectAround({}, QString::number(value)).width(); };
    const double left =
        qMax(widthOf(valueAxis->min()), widthOf(valueAxis->max() + valueAxis->tickInterval())) + dp(12);
    m_plotArea = QRectF(QPointF(left, top), QPointF(width(), bottom));

    const bool hasWindow = axis() && axis()->maximum() > axis()->minimum();
    const double first = hasWindow ? axis()->minimum() : 0;
    // At least 1, since a single item would give a range of no width, by which xOf() divides.
    const double last = hasWindow ? axis()->maximum() : qMax(1.0, values().size() - 1.0);
    m_range = QRectF(QPointF(first, valueAxis->min()), QPointF(last, valueAxis->max()));
    // Added before the early return, as the chart then owns the axis and deletes it.
    chart.addAxis(valueAxis, Qt::AlignLeft);
    if (m_plotArea.width() <= 2 * dp(INSET) || m_plotArea.height() <= 0)
        return {};

    auto* positionAxis = new QValueAxis;
    // Widens the hidden axis so that Qt Charts places points where xOf() does. For 10 positions on
    // 216 pixels with 8 at each end it is 10 * 8 / 200 = 0.4, and 0.4 of 10.8 on 216 pixels is 8
    // again.
    const double inset = m_range.width() * dp(INSET) / (m_plotArea.width() - 2 * dp(INSET));
    positionAxis->setRange(first - inset, last + inset);
    positionAxis->hide();
    chart.addAxis(positionAxis, Qt::AlignBottom);
    QLineSeries* series = makeSeries();
    chart.addSeries(series);
    series->attachAxis(positionAxis);
    series->attachAxis(valueAxis);
    chart.setPlotArea(m_plotArea);
    layOut(chart);

    QList<Label> labels = positionLabels();
    if (!m_valueTitle.isEmpty())
        labels.append({m_valueTitle, QRectF(QPointF(), rectAround({}, m_valueTitle).size()), textColor()});
    return labels;
}

int LineChart::indexAt(QPointF point) const
{
    int nearest = -1;
    double nearestDistance = dp(48);
    const auto [first, last] = shownIndexes();
    for (int index = first; index <= last; ++index) {
        // An item without a number has a NaN distance, which is never less, so it cannot be hit.
        if (const double distance = QLineF(point, pointOf(index)).length(); distance < nearestDistance) {
            nearest = index;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void LineChart::componentComplete()
{
    Chart::componentComplete();
    // The window waits until the properties from QML are in, as m_viewportMax may be set after the
    // axis.
    if (m_movableLinearAxis)
        m_movableLinearAxis->setRange(0, m_viewportMax);
}

void LineChart::mousePressEvent(QMouseEvent* event)
{
    Chart::mousePressEvent(event);
    m_pressX = m_lastX = event->scenePosition().x();
    // The flag also tells a drag from a tap on release, so the one left by an earlier drag has to
    // go.
    setKeepMouseGrab(false);
}

void LineChart::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_movableLinearAxis || isEmpty())
        return;
    const double x = event->scenePosition().x();
    // A finger moving left moves the window on: 100 of 400 pixels with a window of 20 positions
    // shift it by 5.
    shiftWindow((std::exchange(m_lastX, x) - x) / width() * m_viewportMax);
    // From here on it is a drag: no tap, and not for a scrolling screen to take over.
    if (qAbs(x - m_pressX) > dp(QGuiApplication::styleHints()->startDragDistance()))
        setKeepMouseGrab(true);
}

void LineChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (keepMouseGrab())
        return;
    // Even a tap moves the window a little, and its tip must point at what is drawn.
    ensurePolished();
    Chart::mouseReleaseEvent(event);
}

LinearAxis* LineChart::axis() const
{
    return m_movableLinearAxis ? m_movableLinearAxis : m_horizontalAxis;
}

void LineChart::watchAxis()
{
    // An axis that has been replaced must not go on causing redraws.
    disconnect(m_axisWatch);
    if (axis())
        m_axisWatch = connect(axis(), &LinearAxis::changed, this, &LineChart::redraw);
    redraw();
}

// Only the end that the window moves towards stops it. With fewer items than it holds it is past both, and
// would else jump from one to the other at every move of the finger.
void LineChart::shiftWindow(double shift)
{
    LinearAxis& window = *m_movableLinearAxis;
    // With 100 items this is 99: a window from 75 to 95 that is shifted by 6 would end at 101, and
    // is set to 79 to 99 instead.
    const double last = values().size() - 1.0;
    if (shift < 0 && window.minimum() + shift < 0)
        window.setRange(0, m_viewportMax);
    else if (shift > 0 && window.maximum() + shift > last)
        window.setRange(last - m_viewportMax, last);
    else
        window.setRange(window.minimum() + shift, window.maximum() + shift);
}

std::pair<int, int> LineChart::shownIndexes(int beyond) const
{
    // A window from 2.5 to 7.2 shows 3 to 7, and with 2 beyond, 1 to 9. Where no item is shown,
    // the first index comes out above the last, and the callers' loops do not run.
    const double count = values().size();
    return {static_cast<int>(qBound(0.0, std::ceil(m_range.left()) - beyond, count)),
            static_cast<int>(qBound(-1.0, std::floor(m_range.right()) + beyond, count - 1))};
}

double LineChart::xOf(double position) const
{
    const double share = (position - m_range.left()) / m_range.width();
    return m_plotArea.left() + dp(INSET) + share * (m_plotArea.width() - 2 * dp(INSET));
}

QValueAxis* LineChart::makeValueAxis() const
{
    // Starting from 0 keeps the zero line in the range. fmin() and fmax() pass over NaN.
    double lowest = 0;
    double highest = 0;
    for (const double value : values()) {
        lowest = std::fmin(lowest, value);
        highest = std::fmax(highest, value);
    }
    const int intervals = qBound(2, qRound(height() / dp(48)), 8);
    // At a scale of 1 and a height of 240 there are 5 intervals: a highest value of 93 gives 18.6,
    // rounded to 20, and an axis up to 100, while 99 goes up to 120. When all values are 0 the
    // span counts as 1, since roundStep() takes a logarithm.
    const double step = roundStep((highest > lowest ? highest - lowest : 1) / intervals);

    auto* axis = new QValueAxis;
    // Some room above the highest point, which the edge would cut in two.
    axis->setRange(std::floor(lowest / step) * step, (std::floor(highest / step + 0.1) + 1) * step);
    axis->setTickType(QValueAxis::TicksDynamic);
    // Ticks fall on multiples of the step, whatever the lowest value is.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat("%g");
    axis->setTruncateLabels(false);
    axis->setLabelsFont(font());
    axis->setLabelsColor(textColor());
    axis->setLineVisible(false);
    axis->setGridLinePen(QPen(m_gridColor, qMax(1.0, std::floor(dp(1)))));
    return axis;
}

QLineSeries* LineChart::makeSeries() const
{
    QList<QPointF> points;
    // Points beyond the window let the line run on past its edges instead of ending at the last
    // one shown. Items without a number are left out, so the line joins their neighbours.
    const auto [first, last] = shownIndexes(2);
    for (int index = first; index <= last; ++index) {
        if (!qIsNaN(values()[index]))
            points.append(QPointF(index, values()[index]));
    }
    auto* series = new QLineSeries;
    series->replace(points);
    series->setPen(QPen(m_lineColor, dp(2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    series->setPointsVisible();
    // Markers shrink where positions are less than 12 points apart, as they would run together.
    series->setMarkerSize(dp(m_plotArea.width() / m_range.width() < dp(12) ? 2.5 : 4));
    return series;
}

QList<Chart::Label> LineChart::positionLabels() const
{
    // Multiples of a step, so that during a drag the labels stay with their positions.
    const double positionWidth = xOf(1) - xOf(0);
    const int longestStep = qMax(1, static_cast<int>(qMin<double>(m_range.width(), values().size())));
    // The label at the left edge will be pushed inwards by its overhang, which brings it that much
    // closer to the next one, so the step has to make room for it too.
    const auto isTooWide = [&](const Label& label, int step) {
        const double overhang = qMax(0.0, label.rect.width() / 2 - xOf(m_range.left()));
        return label.rect.width() + overhang + dp(LABEL_GAP) > step * positionWidth;
    };
    // Starts where the gap alone would fit and grows faster as it goes: 5 pixels a position and a
    // gap of 16 give 4, 6, 8, 11, 14. If none fits, the longest step is used and movedInside()
    // drops what collides.
    for (int step = qCeil(dp(LABEL_GAP) / positionWidth); step < longestStep; step += 1 + step / 4) {
        const QList<Label> labels = labelsAtEvery(step);
        if (std::ranges::none_of(labels, [&](const Label& label) { return isTooWide(label, step); }))
            return movedInside(labels);
    }
    return movedInside(labelsAtEvery(longestStep));
}

QList<Chart::Label> LineChart::labelsAtEvery(int step) const
{
    QList<Label> labels;
    const double y = height() - QFontMetricsF(font()).height() / 2;
    const auto [first, last] = shownIndexes();
    // Rounds up to a multiple of the step: from 7 with a step of 5 it starts at 10. The axis also
    // gets the position one step before, and may leave a label out by giving an empty text.
    for (int position = (first + step - 1) / step * step; position <= last; position += step) {
        const QString text = axis() ? axis()->labelOf(position, position - step) : QString::number(position);
        if (!text.isEmpty())
            labels.append({text,
                           rectAround({xOf(position), y}, text),
                           textColor(),
                           {xOf(position), m_plotArea.bottom()}});
    }
    return labels;
}

/// A label near an edge moves inwards, and gives way where it then meets its neighbour.
QList<Chart::Label> LineChart::movedInside(const QList<Label>& labels) const
{
    QList<Label> kept;
    for (Label label : labels) {
        // Taken before the move, which hides it. On a width of 300, a label from 260 to 320 moves
        // to 240; if its neighbour ends at 235, with half a gap of 8 they meet and the moved one
        // is dropped. Elsewhere the later label replaces the earlier, as when the first was pushed
        // in from the left.
        const bool atEnd = label.rect.right() > width();
        // The left edge wins for a label wider than the chart.
        label.rect.moveLeft(qMax(0.0, qMin(label.rect.left(), width() - label.rect.width())));
        const bool meets =
            !kept.isEmpty() && kept.last().rect.right() + dp(LABEL_GAP) / 2 > label.rect.left();
        if (!meets)
            kept.append(label);
        else if (!atEnd)
            kept.last() = label;
    }
    return kept;
}

} // namespace mobileframework
