#pragma once

#include "app/framework/MobileManager.h"

namespace app {

/// The body of the four prescription lists. A table has a row for each time of day; the query, which starts
/// when the manager is made, folds those of one prescription into one.
class PrescriptionManager : public app::MobileManager {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A kind of prescription derives from it to give its columns.")
    /// Each is a map of `label`, its whole text, and `lines`, which are maps of `field`, `caption` and
    /// `value`.
    Q_PROPERTY(QVariantList prescriptions READ prescriptions NOTIFY prescriptionsChanged)
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY prescriptionsChanged)
public:
    QVariantList prescriptions() const;
    bool isLoaded() const { return dynamicEntities().has_value(); }

signals:
    void prescriptionsChanged();

protected:
    enum Folding {
        /// Rows that differ in it are different prescriptions.
        Grouped,
        /// The same, but it is not shown.
        Hidden,
        /// Each of its values gets a line, and nulls are left out.
        Joined,
        /// The same, but a null keeps its line: the n-th time of day goes with the n-th dose.
        Paired,
    };
    struct Column {
        QString name;
        Folding folding = Grouped;
    };

    /// The columns are those after the doctor, the date and the time. Their captions have the keys
    /// "<table>view.<column>".
    PrescriptionManager(const QString& table, const QList<Column>& columns, QObject* parent);

private:
    QString captionOf(const QString& field) const;
    QString statement() const;
    QStringList valuesOf(const framework::Row& row, const QString& column) const;
    QVariantMap describe(const framework::Row& row) const;

    QString m_table;
    QList<Column> m_columns;
    /// What the query puts between the values of each column that it joins.
    QMap<QString, QString> m_separators;
    /// The columns of numbers, whose missing values are shown as such: a missing dose is no dose of 0.
    QSet<QString> m_numbers;
};

} // namespace app
