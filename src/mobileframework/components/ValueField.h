#pragma once

#include "mobileframework/container/Slot.h"

#include <array>

namespace mobileframework {

/// The base of the fields that show a value and open a picker on a tap. Nothing can be typed into them, so
/// the soft keyboard stays away. Each has a QML file of its name, which gives it its look.
class ValueField : public mobileframework::Slot {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholderText MEMBER m_placeholderText NOTIFY lookChanged)
    /// The width in points of 160 dpi; 0 for the field's own.
    Q_PROPERTY(int widthLowRes MEMBER m_widthLowRes NOTIFY lookChanged)
public:
    using Slot::Slot;

    QString text() const { return m_text; }
    void setText(const QString& text);

    /// What a tap does.
    Q_INVOKABLE virtual void openPicker() = 0;

signals:
    void textChanged();
    void lookChanged();

protected:
    /// The one of five widths, for 120 to 480 dpi, that belongs to the running density class.
    static int widthByDensity(const std::array<int, 5>& widths);

private:
    QString m_text;
    QString m_placeholderText;
    int m_widthLowRes = 0;
};

} // namespace mobileframework
