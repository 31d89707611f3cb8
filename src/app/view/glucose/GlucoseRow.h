#pragma once

#include "app/model/Glucose.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace app {

/// What a GlucoseItemRenderer shows of its reading. It follows the reading, the language and the bands.
class GlucoseRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* reading READ reading WRITE setReading NOTIFY changed)
    Q_PROPERTY(QString label READ labelFunctionHeader NOTIFY changed)
    Q_PROPERTY(QString message READ messageFunctionFooter NOTIFY changed)
    Q_PROPERTY(QString amountText READ getValueText NOTIFY changed)
    /// That of the reading's glucose band; transparent without one.
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY colorChanged)
    /// The name of that colour, as the list of colours names it, for those who cannot tell it; empty without
    /// a band.
    Q_PROPERTY(QString colorName READ colorName NOTIFY colorChanged)
public:
    explicit GlucoseRow(QObject* parent = nullptr);

    QObject* reading() const { return m_reading; }
    void setReading(QObject* reading);

    /// The time of a reading on the patient's clock.
    static QString timeText(QTime time);

    /// When it was taken, and on a second line whether before or after a meal.
    QString labelFunctionHeader() const;
    /// A line each for the carbohydrates, the insulin and the notes, where there are any.
    QString messageFunctionFooter() const;
    /// "120 mg/dl".
    QString getValueText() const;
    QString colorName() const;

signals:
    void changed();
    void colorChanged();

private:
    void setColor();

    QPointer<Glucose> m_reading;
    QColor m_color = Qt::transparent;
};

} // namespace app
