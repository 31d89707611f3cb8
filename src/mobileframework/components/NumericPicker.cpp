/*
 * Edits a number as text, through its methods or the keyboard, and reports it as a number once
 * confirmed. What adds to the text is checked before it reaches setDisplay(), which itself takes
 * any text; removing a character needs no check.
 */
#include "mobileframework/components/NumericPicker.h"

#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"

#include <QRegularExpression>

namespace mobileframework {
using framework::Numbers;
using framework::Strings;

QString NumericPicker::textOf(double number)
{
    return number == 0 || qIsNaN(number) ? QString() : Numbers::toDecimalText(number);
}

void NumericPicker::setInitialNumber(double number)
{
    m_initialNumber = number;
    setDisplay(textOf(number));
}

bool NumericPicker::canSetNumber() const
{
    return !refusesDot() && !qIsNaN(Strings::toNumber(m_display));
}

void NumericPicker::addNumber(int digit)
{
    if (canAddNumber())
        setDisplay(m_display + QString::number(digit));
}

void NumericPicker::addDot()
{
    // With dots switched off one can still enter the display; canSetNumber() then consults
    // refusesDot() before a number is accepted.
    if (canAddDot() || (!m_useDot && leadsToNumber(m_display + u'.')))
        setDisplay(m_display + u'.');
}

void NumericPicker::removeChar()
{
    setDisplay(m_display.left(qMax(0, textLenght() - 1)));
}

void NumericPicker::changeSignal()
{
    // Toggles the sign: "12" becomes "-12", and then "12" again.
    if (canChangeSignal())
        setDisplay(haveNegative() ? m_display.mid(1) : QString(u'-' + m_display));
}

void NumericPicker::setNumber()
{
    // Only an open dialog reports, so a confirmation before opening or after closing does nothing.
    if (!isOpen() || !canSetNumber())
        return;
    close();
    emit numericPickerSet({NumericPickerEvent::NUMERIC_PICKER_SET, Strings::toNumber(m_display)});
}

void NumericPicker::cancelNumber()
{
    if (!isOpen())
        return;
    close();
    emit numericPickerCancel({});
}

void NumericPicker::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // The key codes of the digits are consecutive: Key_7 - Key_0 is 7.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        addNumber(key - Qt::Key_0);
    else if (key == Qt::Key_Period || key == Qt::Key_Comma)
        addDot();
    else if (key == Qt::Key_Minus)
        changeSignal();
    else if (key == Qt::Key_Backspace)
        removeChar();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        setNumber();
    else
        Dialog::keyPressEvent(event);
}

bool NumericPicker::leadsToNumber(const QString& display) const
{
    // Half-typed texts such as "-", "3." and "." must match too, or a number could not be typed
    // key by key.
    static const QRegularExpression form(R"(^-?\d*\.?\d*$)");
    static const QRegularExpression digit(R"(\d)");
    // A text without a digit keeps one place free for it: "-." counts as 3 characters, so with
    // m_maxChars at 2 it is refused.
    const int missingDigits = display.contains(digit) ? 0 : 1;
    return display.contains(form)
           && display.size() + missingDigits <= (m_maxChars > 0 ? m_maxChars : DEFAULT_MAX_CHARS);
}

void NumericPicker::setDisplay(const QString& display)
{
    m_display = display;
    emit changed();
}

} // namespace mobileframework
