/*
 * Builds one wheel for each part of a date or time and turns the wheels' positions back into a
 * value. A setter that changes something stores it and rebuilds the wheels, while a spin runs the
 * other way, through readColumns(), and leaves the wheels in place. Nothing is built before the
 * component is complete, so the properties set by a layout cost a single build. The language of
 * the month names is shared by all spinners.
 */
#include "mobileframework/components/DateSpinner.h"

#include "framework/formatter/DateFormatter.h"
#include "framework/utils/Arrays.h"
#include "framework/utils/Strings.h"
#include "platform/Clock.h"
#include "platform/Device.h"

#include <QLocale>

namespace mobileframework {
namespace {

constexpr int FIRST_YEAR = 1900;
constexpr int LAST_YEAR = 2100;

struct DateLocale : QObject {
    using QObject::QObject;

    QString code = "en_US";
};

// Both ends are included, and digits pads with zeros: numbers(0, 23, 2) runs from "00" to "23".
QStringList numbers(int first, int last, int digits = 1)
{
    QStringList labels;
    for (int number = first; number <= last; ++number)
        labels.append(QString::number(number).rightJustified(digits, u'0'));
    return labels;
}

QStringList monthNames()
{
    const QLocale locale(DateSpinner::dateLocale());
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names.append(locale.standaloneMonthName(month));
    return names;
}

QTime thisMinute()
{
    const QTime now = platform::Clock::now().time();
    return {now.hour(), now.minute()};
}

} // namespace

QString DateSpinner::dateLocale()
{
    return platform::singleInstance<DateLocale>()->code;
}

void DateSpinner::setDateLocale(const QString& code)
{
    platform::singleInstance<DateLocale>()->code = code;
}

DateSpinner::DateSpinner(QQuickItem* parent)
    : Slot(parent)
    , m_date(platform::Clock::today())
    , m_time(thisMinute())
{
}

void DateSpinner::setDisplayMode(DisplayMode mode)
{
    if (std::exchange(m_displayMode, mode) != mode)
        buildColumns();
}

void DateSpinner::setUse12HTimeSet(bool use12HTimeSet)
{
    if (std::exchange(m_use12HTimeSet, use12HTimeSet) != use12HTimeSet)
        buildColumns();
}

QString DateSpinner::locale() const
{
    if (m_displayMode == TimeMode)
        return m_use12HTimeSet ? "en_US" : "pt_BR";
    const QString pattern = framework::DateFormatter::formatString();
    if (framework::Strings::substring(pattern, 4) == "YYYY")
        return "hu_HU";
    return framework::Strings::substring(pattern, 1) == "D" ? "pt_BR" : "en_US";
}

void DateSpinner::setSelectedDate(QDate date)
{
    if (date == m_date)
        return;
    m_date = date.isValid() ? date : platform::Clock::today();
    buildColumns();
    emit selectionChanged();
}

void DateSpinner::setSelectedTime(QTime time)
{
    if (time == m_time)
        return;
    m_time = time.isValid() ? time : thisMinute();
    buildColumns();
    emit selectionChanged();
}

void DateSpinner::componentComplete()
{
    Slot::componentComplete();
    buildColumns();
}

QVariantList DateSpinner::columns() const
{
    return framework::Arrays::fromVector(m_columns);
}

void DateSpinner::buildColumns()
{
    if (!isComponentComplete())
        return;
    // The list is emptied first because addColumn() appends to it.
    const QList<SpinnerColumn*> formerColumns = std::exchange(m_columns, {});
    if (m_displayMode == DateMode)
        addDateColumns();
    else
        addTimeColumns();
    emit columnsChanged();
    // After the wheels that showed them, which the layout has just given up.
    for (SpinnerColumn* former : formerColumns)
        former->deleteLater();
}

void DateSpinner::addDateColumns()
{
    // The range grows to hold the selected year: 1890 gives the years 1890 to 2100, with 1890 at
    // index 0.
    m_firstYear = qMin(FIRST_YEAR, m_date.year());
    const QStringList years = numbers(m_firstYear, qMax(LAST_YEAR, m_date.year()));
    // Added in the order day, month, year, which is the one for "pt_BR"; the two other locales
    // reorder the list below.
    auto* day = addColumn("day", qtTrId("datespinner.day"), numbers(1, 31), m_date.day() - 1);
    auto* month = addColumn("month", qtTrId("datespinner.month"), monthNames(), m_date.month() - 1);
    auto* year = addColumn("year", qtTrId("datespinner.year"), years, m_date.year() - m_firstYear);
    // The wheel keeps its 31 labels and only the count follows the month, so readColumns() can
    // change it without a rebuild.
    day->setCount(m_date.daysInMonth());
    year->wraps = false;

    const QDate today = platform::Clock::today();
    day->emphasisedIndex = today.day() - 1;
    month->emphasisedIndex = today.month() - 1;
    year->emphasisedIndex = today.year() - m_firstYear;

    if (locale() == "hu_HU")
        m_columns = {year, month, day};
    else if (locale() == "en_US")
        m_columns = {month, day, year};
}

void DateSpinner::addTimeColumns()
{
    // The 12 comes first so that the hour modulo the number of labels is the index: 15 % 12 = 3
    // shows "3" and 15 / 12 = 1 shows "PM", while hour 0 shows "12" and "AM".
    const QStringList hours = m_use12HTimeSet ? QStringList{"12"} + numbers(1, 11) : numbers(0, 23, 2);
    addColumn("hour", qtTrId("datespinner.hour"), hours, m_time.hour() % static_cast<int>(hours.size()));
    addColumn("minute", qtTrId("datespinner.minute"), numbers(0, 59, 2), m_time.minute());
    if (m_use12HTimeSet)
        addColumn("meridiem", "AM/PM", {"AM", "PM"}, m_time.hour() / 12)->wraps = false;
}

SpinnerColumn* DateSpinner::addColumn(const QString& name, const QString& title, const QStringList& labels,
                                      int index)
{
    auto* column = new SpinnerColumn(this);
    column->setObjectName(name);
    column->title = title;
    column->labels = labels;
    column->setSelectedIndex(index);
    // Connected after the index is set, so that the first setting cannot reach readColumns(),
    // which needs all wheels of the mode.
    connect(column, &SpinnerColumn::spun, this, &DateSpinner::readColumns);
    m_columns.append(column);
    return column;
}

SpinnerColumn* DateSpinner::column(const QString& name) const
{
    // The name must belong to a wheel of the current mode, as the search result is dereferenced
    // directly.
    return *std::ranges::find(m_columns, name, &QObject::objectName);
}

void DateSpinner::readColumns()
{
    const auto index = [this](const QString& name) { return column(name)->selectedIndex(); };
    if (m_displayMode == DateMode) {
        // Day 1 exists in every month, so this date is valid whatever month is chosen; the day is
        // added after its wheel has got the new count.
        const QDate firstOfMonth(m_firstYear + index("year"), index("month") + 1, 1);
        column("day")->setCount(firstOfMonth.daysInMonth());
        m_date = firstOfMonth.addDays(index("day"));
    } else {
        // Index 0 is the label "12", so 12 PM gives 0 + 12 = 12 and 12 AM gives 0.
        const int hour = index("hour") + (m_use12HTimeSet ? 12 * index("meridiem") : 0);
        m_time = QTime(hour, index("minute"), m_time.second());
    }
    emit selectionChanged();
}

} // namespace mobileframework
