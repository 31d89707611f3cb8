#pragma once

#include "app/framework/EditableView.h"

namespace app {

/// What the editors of a glucose band and of an insulin band share. Its layout is a BandForm.
///
/// What is entered reaches the band only with the save: the diary and the dose proposal read the band, and
/// on a tablet they can do so while this screen waits beneath them.
class BandEditView : public app::EditableView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A base class")
    Q_PROPERTY(double min MEMBER m_min NOTIFY valuesChanged)
    Q_PROPERTY(double max MEMBER m_max NOTIFY valuesChanged)
    /// What the band gives to the readings in it: the colour, or the insulin units.
    Q_PROPERTY(double outcome MEMBER m_outcome NOTIFY valuesChanged)
    Q_PROPERTY(bool useMGDLUnit READ useMGDLUnit NOTIFY activeChanged)
    Q_PROPERTY(QString unitDescription READ unitDescription NOTIFY activeChanged)
public:
    /// Refuses a minimum that is not below the maximum.
    void save() override;

signals:
    void valuesChanged();

protected:
    struct Kind {
        const char* outcomeField;
        const char* minEqualToMaxKey;
        const char* minGreaterThanMaxKey;
    };

    BandEditView(const Kind& kind, QQuickItem* parent);

    void componentComplete() override;

private:
    static bool useMGDLUnit();
    static QString unitDescription();
    void followList();

    Kind m_kind;
    double m_min = 0;
    double m_max = 0;
    double m_outcome = 0;
};

} // namespace app
