#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace mobileframework {

/// One wheel of a DateSpinner.
class SpinnerColumn : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the DateSpinner")
    /// What a screen reader calls it.
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QStringList labels MEMBER labels CONSTANT)
    /// Whether the first row follows the last.
    Q_PROPERTY(bool wraps MEMBER wraps CONSTANT)
    /// The row of today, or -1.
    Q_PROPERTY(int emphasisedIndex MEMBER emphasisedIndex CONSTANT)
    /// How many of the labels are on the wheel, from the first.
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
public:
    using QObject::QObject;

    int count() const;
    void setCount(int count);
    /// The row that was last chosen or, for as long as the wheel is too short for that, its last.
    int selectedIndex() const { return qMin(m_chosenIndex, count() - 1); }
    void setSelectedIndex(int index);
    /// The patient has turned the wheel to the row.
    Q_INVOKABLE void spinTo(int index);
    /// The width of the widest label, by which the column is measured.
    Q_INVOKABLE int widthIn(const QFont& font) const;

    QString title;
    QStringList labels;
    bool wraps = true;
    int emphasisedIndex = -1;

signals:
    void changed();
    void spun();

private:
    int m_chosenIndex = 0;
    int m_hiddenCount = 0;
};

} // namespace mobileframework
