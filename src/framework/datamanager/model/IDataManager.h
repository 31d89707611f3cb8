#pragma once

#include "amf/RemotingClient.h"
#include "framework/datamanager/model/EntityList.h"

#include <optional>

namespace framework {

/// What the local list manager and the remote entity manager share, so that a screen can hold either: the
/// answers of the last reads, each null until there is one, and the way to save or drop changes.
class IDataManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(framework::EntityList* entities READ entitiesObject NOTIFY entitiesChanged)
    Q_PROPERTY(framework::Entity* entity READ entityObject NOTIFY entityChanged)
    Q_PROPERTY(int countEntities READ countEntities NOTIFY countEntitiesChanged)
public:
    using QObject::QObject;

    /// Throws std::logic_error unless the manager overrides it.
    virtual const EntityType& entityType() const;

    const EntityListPtr& entities() const { return m_entities; }
    void setEntities(EntityListPtr entities);
    const EntityPtr& entity() const { return m_entity; }
    void setEntity(EntityPtr entity);
    /// The rows of the last free query.
    const std::optional<Rows>& dynamicEntities() const { return m_dynamicEntities; }
    int countEntities() const { return m_countEntities; }

    /// Gives the token of the remote call that it started, if any.
    virtual amf::Token save(bool option = false) = 0;
    /// Drops the changes in memory by reading again.
    virtual void cancel() = 0;

signals:
    void entitiesChanged();
    void entityChanged();
    void dynamicEntitiesChanged();
    void countEntitiesChanged();

protected:
    void setDynamicEntities(std::optional<Rows> rows);
    void setCountEntities(int count);

private:
    EntityList* entitiesObject() const { return m_entities.get(); }
    Entity* entityObject() const { return m_entity.get(); }

    EntityListPtr m_entities;
    EntityPtr m_entity;
    std::optional<Rows> m_dynamicEntities;
    int m_countEntities = 0;
};

} // namespace framework
