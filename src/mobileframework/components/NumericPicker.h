#pragma once

#include "mobileframework/displayobject/Dialog.h"
#include "mobileframework/events/NumericPickerEvent.h"

namespace mobileframework {

/// The key pad, which also takes a hardware keyboard. It serves one entry, and tells the outcome once it has
/// left the screen; taken off in any way but by OK or Cancel, it tells nothing. Its keys are named "btn0" to
/// "btn9", "dot", "remove", "sign", "ok" and "cancel", and only those that lead to a number are enabled.
///
/// A decimal mark typed for a whole number is shown, not dropped, and OK waits until it is erased: dropped,
/// it would make 12,5 into 125.
class NumericPicker : public mobileframework::Dialog {
    Q_OBJECT
    QML_ELEMENT
    /// What the number is for; may be empty.
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(bool useDot MEMBER m_useDot NOTIFY changed)
    Q_PROPERTY(bool useNegative MEMBER m_useNegative NOTIFY changed)
    /// The display's length limit; 0 for DEFAULT_MAX_CHARS.
    Q_PROPERTY(int maxChars MEMBER m_maxChars NOTIFY changed)
    /// What the display shows at first.
    Q_PROPERTY(double initialNumber MEMBER m_initialNumber WRITE setInitialNumber NOTIFY changed)

    Q_PROPERTY(QString display READ display NOTIFY changed)
    Q_PROPERTY(bool haveDot READ haveDot NOTIFY changed)
    Q_PROPERTY(bool haveNegative READ haveNegative NOTIFY changed)
    Q_PROPERTY(int textLenght READ textLenght NOTIFY changed)
    Q_PROPERTY(bool canAddNumber READ canAddNumber NOTIFY changed)
    Q_PROPERTY(bool canAddDot READ canAddDot NOTIFY changed)
    Q_PROPERTY(bool canChangeSignal READ canChangeSignal NOTIFY changed)
    Q_PROPERTY(bool canSetNumber READ canSetNumber NOTIFY changed)
    /// The display holds a decimal mark, which the number may not have.
    Q_PROPERTY(bool refusesDot READ refusesDot NOTIFY changed)
public:
    static constexpr int DEFAULT_MAX_CHARS = 9;

    using Dialog::Dialog;

    /// How the pad and the fields show a number: not at all when it is 0 or NaN.
    static QString textOf(double number);

    void setInitialNumber(double number);

    QString display() const { return m_display; }
    bool haveDot() const { return m_display.contains(u'.'); }
    bool haveNegative() const { return m_display.startsWith(u'-'); }
    int textLenght() const { return static_cast<int>(m_display.size()); }

    bool canAddNumber() const { return leadsToNumber(m_display + u'0'); }
    bool canAddDot() const { return m_useDot && leadsToNumber(m_display + u'.'); }
    bool canChangeSignal() const
    {
        return m_useNegative && (haveNegative() || leadsToNumber(u'-' + m_display));
    }
    bool canSetNumber() const;
    bool refusesDot() const { return !m_useDot && haveDot(); }

    /// The keys. One that is not enabled does nothing, but for a decimal mark typed for a whole number.
    Q_INVOKABLE void addNumber(int digit);
    Q_INVOKABLE void addDot();
    Q_INVOKABLE void removeChar();
    Q_INVOKABLE void changeSignal();
    /// An empty display gives 0.
    Q_INVOKABLE void setNumber();
    Q_INVOKABLE void cancelNumber();

signals:
    void numericPickerSet(const mobileframework::NumericPickerEvent& event);
    void numericPickerCancel(const mobileframework::NumericPickerEvent& event);
    void changed();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool leadsToNumber(const QString& display) const;
    void setDisplay(const QString& display);

    QString m_title;
    bool m_useDot = true;
    bool m_useNegative = false;
    int m_maxChars = 0;
    double m_initialNumber = qQNaN();
    QString m_display;
};

} // namespace mobileframework
