#pragma once

#include <QJSValue>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace mobileframework {

/// The range of positions that a LineChart shows, and their labels. A change takes effect at once.
class LinearAxis : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY changed)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY changed)
    /// Takes a position, the one labelled before it and the axis, and gives plain text; none for no label.
    Q_PROPERTY(QJSValue labelFunction READ labelFunction WRITE setLabelFunction NOTIFY changed)
public:
    using QObject::QObject;

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum) { setRange(minimum, m_maximum); }
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum) { setRange(m_minimum, maximum); }
    void setRange(double minimum, double maximum);

    QJSValue labelFunction() const { return m_labelFunction; }
    void setLabelFunction(const QJSValue& function);
    /// Without a label function, the position itself.
    QString labelOf(int position, int previous);

signals:
    void changed();

private:
    double m_minimum = 0;
    double m_maximum = 0;
    QJSValue m_labelFunction;
};

} // namespace mobileframework
