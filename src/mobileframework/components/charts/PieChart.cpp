/*
 * Turns values into angles by running sums: a slice begins at the sum of the positive values
 * before it, divided by the total, counted clockwise from the top as a share of one turn. Drawing,
 * label placement and the hit test share this geometry. draw() sets m_radius first, because
 * pointOf(), indexAt() and the label methods read it.
 */
#include "mobileframework/components/charts/PieChart.h"

#include "mobileframework/components/DataItems.h"
#include "mobileframework/os/ScreenSize.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPieSeries>

#include <cmath>
#include <numbers>

namespace mobileframework {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;
/// In points.
constexpr int MAX_DIAMETER = 440;

} // namespace

PieChart::PieChart(QQuickItem* parent)
    : Chart(parent)
{
    connect(this, &PieChart::styleChanged, this, &PieChart::redraw);
    // The legend holds colours and names, so a change of style outdates it as much as new data
    // does.
    connect(this, &PieChart::styleChanged, this, &PieChart::legendDataChanged);
    connect(this, &Chart::dataChanged, this, &PieChart::legendDataChanged);
}

void PieChart::setLabelFunction(const QJSValue& function)
{
    m_labelFunction = function;
    emit styleChanged();
}

QVariantList PieChart::legendData() const
{
    QVariantList entries;
    const qsizetype count = isEmpty() ? 0 : items().size();
    for (int index = 0; index < count; ++index) {
        const QString name = DataItems::fieldOf(items()[index], m_nameField).value_or(QVariant()).toString();
        entries.append(QVariantMap{{"label", name}, {"color", colorOf(index)}});
    }
    return entries;
}

QPointF PieChart::pointOf(int index) const
{
    // A slice that fills the whole turn has its point at the centre; others have it at 62 % of the
    // radius, on their middle line.
    const bool whole = startOf(index + 1) - startOf(index) >= 1;
    return pointAt(middleOf(index), whole ? 0 : 0.62 * m_radius);
}

QList<Chart::Label> PieChart::draw(QChart& chart)
{
    // As large as leaves room for the labels beside thin slices.
    QList<Label> labels;
    // If the shortest limit is 400, the radius goes 192, 184 and so on down to 80. The last try
    // stands even if a label still sticks out.
    for (int percent = 96; percent >= 40; percent -= 4) {
        m_radius = std::min({width(), height(), MAX_DIAMETER * ScreenSize::scale()}) / 2 * percent / 100;
        labels = sliceLabels();
        if (std::ranges::all_of(labels,
                                [this](const Label& label) { return boundingRect().contains(label.rect); }))
            break;
    }

    auto* series = new QPieSeries;
    // The pie size is a share of the shorter side: a radius of 192 in a side of 400 gives 0.96.
    series->setPieSize(2 * m_radius / qMin(width(), height()));
    chart.addSeries(series);
    // A single slice gets a border in its own colour, or a line from the centre to the top would
    // show in it.
    const bool several = std::ranges::count_if(values(), [](double value) { return value > 0; }) > 1;
    for (int index = 0; index < values().size(); ++index) {
        // Written this way round, the test also skips NaN. The index still counts, so later slices
        // keep their colours.
        if (!(values()[index] > 0))
            continue;
        QPieSlice* slice = series->append({}, values()[index]);
        slice->setBrush(colorOf(index));
        slice->setPen(QPen(several ? m_contrastColor : colorOf(index), 1.5 * ScreenSize::scale()));
    }
    chart.setPlotArea(boundingRect());
    layOut(chart);
    return labels;
}

int PieChart::indexAt(QPointF point) const
{
    const QPointF offset = point - boundingRect().center();
    if (std::hypot(offset.x(), offset.y()) > m_radius)
        return -1;
    // atan2 with these arguments is 0 at the top and grows clockwise, but is negative on the left
    // half. Adding 1 and taking the remainder mends that: straight left gives -0.25, then 0.75.
    const double turn = std::fmod(std::atan2(offset.x(), -offset.y()) / FULL_TURN + 1, 1);
    int index = 0;
    // Slices without width are passed over: values 1, 0, 3 end at 0.25, 0.25 and 1, so a turn of
    // 0.25 finds index 2. With a positive total the last end is 1 and turn stays below it, which
    // ends the loop.
    while (startOf(index + 1) <= turn)
        ++index;
    return index;
}

double PieChart::sumBefore(qsizetype index) const
{
    return std::accumulate(values().begin(), values().begin() + index, 0.0,
                           [](double sum, double value) { return value > 0 ? sum + value : sum; });
}

QPointF PieChart::pointAt(double turn, double radius) const
{
    return boundingRect().center()
           + QPointF(std::sin(turn * FULL_TURN), -std::cos(turn * FULL_TURN)) * radius;
}

QColor PieChart::colorOf(int index) const
{
    return m_colors.isEmpty() ? textColor() : m_colors[index % m_colors.size()].value<QColor>();
}

bool PieChart::liesOn(int index, const QRectF& rect) const
{
    // Testing the four corners against the hit test covers both the rim and the neighbouring
    // slices.
    return std::ranges::all_of(QList{rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight()},
                               [&](QPointF corner) { return indexAt(corner) == index; });
}

QList<Chart::Label> PieChart::sliceLabels() const
{
    QList<Label> labels;
    const double gap = font().pixelSize() / 2.0;
    const auto isTaken = [&](const QRectF& rect) {
        return std::ranges::any_of(labels, [&](const Label& other) {
            return other.rect.intersects(rect.adjusted(-gap, 0, gap, 0));
        });
    };
    for (int index = 0; index < values().size(); ++index) {
        if (!(values()[index] > 0))
            continue;
        const QString text = textOf(index, m_labelFunction);
        if (const QRectF rect = rectAround(pointOf(index), text); liesOn(index, rect)) {
            labels.append({text, rect, m_contrastColor});
            continue;
        }
        // Thin neighbours want the same place: the later one moves on around the rim.
        double turn = middleOf(index);
        // Gives up after one full turn, about 200 steps, and then accepts an overlap.
        while (turn < middleOf(index) + 1 && isTaken(rectBeside(turn, text)))
            turn += 0.005;
        labels.append({text, rectBeside(turn, text), colorOf(index)});
    }
    return labels;
}

QRectF PieChart::rectBeside(double turn, const QString& text) const
{
    const QSizeF size = rectAround({}, text).size();
    // The label's extent along the radius: its height at the top, its width at the side. Half of
    // it keeps the label off the rim, so at a turn of 0.25 a label of 60 by 18 is centred 30 + 3
    // beyond the radius.
    const double reach =
        qAbs(std::sin(turn * FULL_TURN)) * size.width() + qAbs(std::cos(turn * FULL_TURN)) * size.height();
    return rectAround(pointAt(turn, m_radius + reach / 2 + size.height() / 6), text);
}

} // namespace mobileframework
