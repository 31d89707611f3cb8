/*
 * Works the application's pop-up pickers through the window. The template pick() opens the pop-up,
 * hands it to a callback that makes the choice, and closes it with OK; the callback's result says
 * whether the picker then holds the value. Dates and times turn wheels through spinTo(), numbers
 * go key by key through tapKeys(), and entries and colours are tapped directly. A choice that
 * fails or a pop-up that stays open ends in a warning, not in a return value.
 */
#include "support/Picking.h"

#include "mobileframework/components/ColorListPicker.h"
#include "mobileframework/components/DatePicker.h"
#include "mobileframework/components/ListPicker.h"
#include "mobileframework/components/NumericPicker.h"
#include "mobileframework/components/TimePicker.h"

using namespace mobileframework;

namespace testsupport {
namespace {

/// The choice says whether the picker now holds what was asked for.
template <typename T>
void pick(TestWindow& window, const QString& field, const std::function<bool(T&)>& choose)
{
    window.tap(field);
    // Tapping OK may delete the picker. The QPointer is null then, which the check after the tap
    // relies on.
    const QPointer<T> picker = window.waitForPopup<T>();
    if (!picker)
        return;
    // OK is tapped even after a failed choice, so that the pop-up does not stay in the way of the
    // next step.
    if (!choose(*picker))
        qWarning("The picker of %s does not take the value", qPrintable(field));
    window.tap("ok");
    if (picker && picker->isOpen())
        qWarning("The picker of %s stays open", qPrintable(field));
}

} // namespace

void pickDate(TestWindow& window, const QString& field, QDate date)
{
    pick<DatePicker>(window, field, [&](DatePicker& picker) {
        // The year of the wheel's first row is not known here, so the target is counted from the
        // selected row: with 2020 on row 10, the year 2023 is row 13.
        const int years = date.year() - picker.currentDate().year();
        spinTo(window, "year", window.property("year", "selectedIndex").toInt() + years);
        spinTo(window, "month", date.month() - 1);
        spinTo(window, "day", date.day() - 1);
        return picker.currentDate() == date;
    });
}

void pickTime(TestWindow& window, const QString& field, QTime time)
{
    pick<TimePicker>(window, field, [&](TimePicker& picker) {
        const bool twelveHours = window.find("meridiem");
        // 15:00 is row 1 of the meridiem and row 3 of the hours; without a meridiem wheel it is
        // row 15. Midnight and noon are both hour row 0 on a twelve-hour wheel.
        if (twelveHours)
            spinTo(window, "meridiem", time.hour() / 12);
        spinTo(window, "hour", time.hour() % (twelveHours ? 12 : 24));
        spinTo(window, "minute", time.minute());
        return picker.currentTime().hour() == time.hour() && picker.currentTime().minute() == time.minute();
    });
}

void pickNumber(TestWindow& window, const QString& field, const QString& number)
{
    pick<NumericPicker>(window, field, [&](NumericPicker& pad) {
        // The length is read once, so the loop ends even if a tap removes nothing.
        for (int left = pad.textLenght(); left > 0; --left)
            window.tap("remove");
        tapKeys(window, number);
        // Compared as text: a pad that shows "5.60" does not count as holding "5.6".
        return pad.display() == number;
    });
}

void pickEntry(TestWindow& window, const QString& field, const QString& label)
{
    pick<ListPicker>(window, field, [&](ListPicker& picker) {
        const qsizetype count = picker.property("items").toList().size();
        int index = 0;
        // Of several entries with the same label the first is taken. An index equal to the count
        // means that none matched, as in an empty list.
        while (index < count && picker.labelAt(index) != label)
            ++index;
        if (index == count)
            return false;

        // A list view creates items only around its visible part, so the row must be scrolled in
        // before itemAtIndex() can return it.
        auto* list = picker.findChild<QQuickItem*>("list");
        constexpr int CONTAIN = 4;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, CONTAIN));
        QQuickItem* row = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
        window.tap(row);
        return picker.property("selectedIndex") == index;
    });
}

void pickColor(TestWindow& window, const QString& field, int color)
{
    pick<ColorListPicker>(window, field, [&](ColorListPicker& picker) {
        // Each colour is looked up by its name in the form "#rrggbb": 0xFF0000 is tapped as
        // "#ff0000".
        window.tap(window.find(QColor::fromRgb(color).name()));
        return picker.property("selectedColor") == color;
    });
}

void spinTo(TestWindow& window, const QString& spinner, int index)
{
    const QQuickItem* wheel = window.item(spinner);
    if (!wheel)
        return;
    const int count = wheel->property("count").toInt();
    const int rowHeight = wheel->property("rowHeight").toInt();
    // How many rows can be tapped on either side of the middle one: a wheel 250 high with rows of
    // 50 gives (5 - 1) / 2 = 2. At least 1, so that a low wheel is still asked to move.
    const int reach = qMax(1, static_cast<int>(wheel->height() / rowHeight - 1) / 2);
    // The selected row is read afresh before each tap, and the number of taps is bounded, so a
    // wheel that does not move ends in the warning.
    for (int taps = 0; taps <= count; ++taps) {
        int rows = index - wheel->property("selectedIndex").toInt();
        if (rows == 0)
            return;
        // A wrapping wheel is turned the shorter way: from row 1 to row 11 of 12 the distance 10
        // becomes -2.
        if (wheel->property("wrapElements").toBool() && qAbs(rows) > count / 2)
            rows -= rows > 0 ? count : -count;
        window.tapAt(TestWindow::centerOf(wheel) + QPoint(0, qBound(-reach, rows, reach) * rowHeight));
    }
    qWarning("%s does not turn to row %d", qPrintable(spinner), index);
}

void tapKeys(TestWindow& window, const QString& keys)
{
    // "-3" taps "sign" and then "btn3"; the keys go in the order of the text.
    for (const QChar key : keys)
        window.tap(key == u'.' ? QString("dot") : key == u'-' ? QString("sign") : QString("btn") + key);
}

} // namespace testsupport
