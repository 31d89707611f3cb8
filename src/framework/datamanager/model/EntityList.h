#pragma once

#include "framework/datamanager/model/Entity.h"

#include <QAbstractListModel>

namespace framework {

/// An ordered list of records. A deleted record stays in source(), so that a save of the whole list still
/// sees it, and is hidden from everything else: length, positions, iteration and the model's rows.
///
/// A delegate gets its record as `entity`.
class EntityList : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY collectionChange)
    Q_PROPERTY(framework::Entity* firstEntity READ firstEntity NOTIFY collectionChange)
    Q_PROPERTY(framework::Entity* lastEntity READ lastEntity NOTIFY collectionChange)
public:
    static constexpr int ENTITY_ROLE = Qt::UserRole;

    explicit EntityList(Entities source = {});
    ~EntityList() override;

    const Entities& source() const { return m_source; }
    /// Replaces every record.
    void setSource(Entities source);
    const Entities& visible() const { return m_visible; }
    /// The visible records, for a list that is known to hold that class.
    template <typename T>
    QList<std::shared_ptr<T>> as() const
    {
        QList<std::shared_ptr<T>> records;
        records.reserve(m_visible.size());
        for (const EntityPtr& entity : m_visible)
            records.append(std::static_pointer_cast<T>(entity));
        return records;
    }

    int length() const { return static_cast<int>(m_visible.size()); }
    bool haveEntities() const { return !m_visible.isEmpty(); }
    bool contains(const EntityPtr& entity) const { return m_visible.contains(entity); }
    /// Null outside the list.
    EntityPtr getItemAt(int index) const { return m_visible.value(index); }
    EntityPtr getFirstEntity() const { return getItemAt(0); }
    EntityPtr getLastEntity() const { return getItemAt(length() - 1); }
    /// Whether a visible record is anything but unchanged.
    bool anyPending() const;

    /// Marks the record added and appends it.
    void addEntity(const EntityPtr& entity);
    /// Marks the record added and inserts it. Throws std::out_of_range for a position outside the list.
    void addEntityAt(const EntityPtr& entity, int index);
    /// addEntity() for each visible record of the other list.
    void addEntities(const EntityList& other);
    /// Appends the other list's source and changes no state.
    void merge(const EntityList& other);
    EntityPtr createEntity(const EntityType& type);

    /// deleteEntityAt() for the record's last position, if it is visible.
    void deleteEntity(const EntityPtr& entity);
    /// Marks the record deleted and hides it; one that was only added leaves the list altogether.
    EntityPtr deleteEntityAt(int index);
    /// Drops the deleted records.
    void compact();
    /// Hides the records that were marked deleted from outside, and shows those that no longer are.
    void refresh();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void collectionChange();

private:
    Entity* firstEntity() const { return getFirstEntity().get(); }
    Entity* lastEntity() const { return getLastEntity().get(); }
    qsizetype sourceIndex(int index) const;

    Entities m_source;
    Entities m_visible;
};

using EntityListPtr = std::shared_ptr<EntityList>;

} // namespace framework
