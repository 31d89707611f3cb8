/*
 * Keeps two lists of shared records in step: the source, and the visible list, which is the source
 * without its deleted records, in the same order. Rows and the positions that callers pass count
 * in the visible list, and sourceIndex() translates them where the source must change too. Adding
 * or deleting moves single rows, while refresh() resets the whole model if the visible records
 * differ.
 */
#include "framework/datamanager/model/EntityList.h"

#include <algorithm>
#include <stdexcept>

namespace framework {
namespace {

Entities withoutDeleted(Entities entities)
{
    entities.removeIf([](const EntityPtr& entity) { return entity->isDeleted(); });
    return entities;
}

} // namespace

EntityList::EntityList(Entities source)
    : m_source(std::move(source))
    , m_visible(withoutDeleted(m_source))
{
}

EntityList::~EntityList()
{
    // The rows on screen must go before their records do, or their bindings would read from null.
    beginResetModel();
    m_visible.clear();
    endResetModel();
}

void EntityList::setSource(Entities source)
{
    m_source = std::move(source);
    refresh();
}

bool EntityList::anyPending() const
{
    return std::any_of(m_visible.begin(), m_visible.end(),
                       [](const EntityPtr& entity) { return entity->entityState() != Entity::UNCHANGED; });
}

void EntityList::addEntity(const EntityPtr& entity)
{
    addEntityAt(entity, length());
}

void EntityList::addEntityAt(const EntityPtr& entity, int index)
{
    if (index < 0 || index > length())
        throw std::out_of_range("The position is outside the list");
    entity->markAsAdded();
    beginInsertRows({}, index, index);
    // The source goes first, because sourceIndex() needs m_visible as it was before the insertion.
    m_source.insert(sourceIndex(index), entity);
    m_visible.insert(index, entity);
    endInsertRows();
    emit collectionChange();
}

void EntityList::addEntities(const EntityList& other)
{
    // Loops over a copy, as the other list may be this one and would grow under the loop.
    for (const EntityPtr& entity : Entities(other.visible()))
        addEntity(entity);
}

void EntityList::merge(const EntityList& other)
{
    setSource(m_source + other.source());
}

EntityPtr EntityList::createEntity(const EntityType& type)
{
    EntityPtr entity = type.create();
    addEntity(entity);
    return entity;
}

void EntityList::deleteEntity(const EntityPtr& entity)
{
    // A record that is not visible gives -1, for which getItemAt() is null and nothing is deleted.
    deleteEntityAt(static_cast<int>(m_visible.lastIndexOf(entity)));
}

EntityPtr EntityList::deleteEntityAt(int index)
{
    EntityPtr entity = getItemAt(index);
    if (!entity)
        return {};
    // Must run while the row is still in m_visible, where sourceIndex() looks it up.
    if (!entity->markAsDeleted())
        m_source.removeAt(sourceIndex(index));
    // One row goes, not the whole model, so that a list on screen stays where it is scrolled to.
    beginRemoveRows({}, index, index);
    m_visible.removeAt(index);
    endRemoveRows();
    emit collectionChange();
    refresh();
    return entity;
}

void EntityList::compact()
{
    setSource(withoutDeleted(m_source));
}

void EntityList::refresh()
{
    Entities visible = withoutDeleted(m_source);
    // Compares pointers and their order, so changed values inside a record cause no reset.
    if (visible == m_visible)
        return;
    beginResetModel();
    // After the swap the local list keeps the former records alive until the reset has ended.
    m_visible.swap(visible);
    endResetModel();
    emit collectionChange();
}

qsizetype EntityList::sourceIndex(int index) const
{
    if (index == length())
        return m_source.size();
    // Walks both lists together, so that a record listed twice is told apart. With source A, X
    // (deleted), B, A and visible A, B, A, index 2 passes 0 and 2 and gives 3.
    qsizetype position = -1;
    for (int passed = 0; passed <= index; ++passed)
        position = m_source.indexOf(m_visible.at(passed), position + 1);
    return position;
}

int EntityList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : length();
}

QVariant EntityList::data(const QModelIndex& index, int role) const
{
    return role == ENTITY_ROLE ? QVariant::fromValue<QObject*>(getItemAt(index.row()).get()) : QVariant();
}

QHash<int, QByteArray> EntityList::roleNames() const
{
    return {{ENTITY_ROLE, "entity"}};
}

} // namespace framework
