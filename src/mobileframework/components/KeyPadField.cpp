/*
 * Keeps a number as a double for both kinds of field and edits it through a NumericPicker opened
 * with the field's options. A number from the key pad takes the same path as one set by a layout,
 * through setValue().
 */
#include "mobileframework/components/KeyPadField.h"

#include "mobileframework/components/NumericPicker.h"
#include "mobileframework/displayobject/PopUp.h"

namespace mobileframework {
KeyPadField::KeyPadField(Kind kind, QQuickItem* parent)
    : ValueField(parent)
    , m_kind(kind)
    , m_value(kind == Kind::Whole ? 0 : qQNaN())
{
}

void KeyPadField::openPicker()
{
    // A limit of 0 stays 0 in the minimum below and so still means the key pad's own limit.
    const bool whole = m_kind == Kind::Whole;
    // More digits than the default would not fit an int.
    const int maxChars = whole ? qMin(m_maxChars, NumericPicker::DEFAULT_MAX_CHARS) : m_maxChars;
    const auto* pad = PopUp::create<NumericPicker>({{"title", m_title},
                                                    {"useDot", !whole},
                                                    {"useNegative", m_allowNegative},
                                                    {"maxChars", maxChars},
                                                    {"initialNumber", m_value}});
    connect(pad, &NumericPicker::numericPickerSet, this, [this](const NumericPickerEvent& event) {
        setValue(event.number);
        emit numberKeyPadChanged();
    });
}

// The announcement comes last, so its handlers find the new value and text.
void KeyPadField::setValue(double value)
{
    m_value = value;
    setText(NumericPicker::textOf(value));
    announceNumber();
}

} // namespace mobileframework
