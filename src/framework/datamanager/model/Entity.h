#pragma once

#include "framework/datamanager/model/EntityType.h"
#include "framework/datamanager/model/IEntity.h"

#include <QObject>
#include <QScopeGuard>

/// Opens a record class, after Q_OBJECT: gives it staticType() and type().
#define ENTITY_TYPE(Class)                                                                                   \
public:                                                                                                      \
    static const framework::EntityType& staticType()                                                         \
    {                                                                                                        \
        static const framework::EntityType type{std::type_identity<Class>{}};                                \
        return type;                                                                                         \
    }                                                                                                        \
    const framework::EntityType& type() const override                                                       \
    {                                                                                                        \
        return staticType();                                                                                 \
    }

/// Declares a field once: name() and setName(), a bindable property, a column, a member on the wire, and
/// change tracking. The type is int, double, bool or QString; a last argument is the start value.
#define ENTITY_FIELD(Type, name, Name, ...)                                                                  \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY changed)                                           \
    ENTITY_ACCESSORS(Type, name, Name, __VA_ARGS__)

/// As ENTITY_FIELD, for a field that is neither stored nor sent.
#define ENTITY_TRANSIENT(Type, name, Name, ...)                                                              \
    Q_PROPERTY(Type name READ name WRITE set##Name NOTIFY changed STORED false)                              \
    ENTITY_ACCESSORS(Type, name, Name, __VA_ARGS__)

#define ENTITY_ACCESSORS(Type, name, Name, ...)                                                              \
private:                                                                                                     \
    Type m_##name{__VA_ARGS__};                                                                              \
                                                                                                             \
public:                                                                                                      \
    Type name() const                                                                                        \
    {                                                                                                        \
        return m_##name;                                                                                     \
    }                                                                                                        \
    void set##Name(Type value)                                                                               \
    {                                                                                                        \
        assign(m_##name, std::move(value));                                                                  \
    }

namespace framework {

/// The base of every record: fields, and a change state that decides what a save does with them.
///
/// Records are shared between lists, editors and uploads. Hold one by std::shared_ptr, give it no parent,
/// and hand it to QML through a property, never as the result of a function, which QML would then own.
class Entity : public QObject, public IEntity, public std::enable_shared_from_this<Entity> {
    Q_OBJECT
public:
    enum State { FRESH = 0, UNCHANGED = 1, ADDED = 2, MODIFIED = 3, DELETED = 4 };
    /// The name under which the state travels.
    static constexpr char ENTITY_STATE[] = "EntityState";

    /// The records made from now on by this thread never become modified by themselves.
    static void enableBatchLoadingMode();
    static void disableBatchLoadingMode();

    virtual const EntityType& type() const = 0;

    int entityState() const { return m_state; }
    void setEntityState(int state) { m_state = state; }

    void markAsUnchanged() override { m_state = UNCHANGED; }
    void markAsAdded() override { m_state = ADDED; }
    /// Changes only an unchanged record, unless forced.
    void markAsModified(bool force = false);
    bool markAsDeleted() override;

    /// Gives a new record, which nobody can be watching yet, its first values without announcing each one.
    template <typename Work>
    void fillUnannounced(Work&& work)
    {
        m_isAnnouncing = false;
        const auto announceAgain = qScopeGuard([this] { m_isAnnouncing = true; });
        work();
    }

    bool isAdded() const override { return m_state == ADDED; }
    bool isModified() const override { return m_state == MODIFIED; }
    bool isDeleted() const override { return m_state == DELETED; }

signals:
    /// A field has taken another value.
    void changed();

protected:
    Entity();

    template <typename T>
    void assign(T& field, T value)
    {
        if (isSame(field, value))
            return;
        field = std::move(value);
        noteChange();
    }

private:
    static bool isSame(double a, double b) { return a == b; }
    static bool isSame(const QString& a, const QString& b) { return a.isNull() == b.isNull() && a == b; }
    void noteChange();

    int m_state = FRESH;
    bool m_watching;
    bool m_isAnnouncing = true;
};

/// The record as the given class; null when it is none.
template <typename T>
std::shared_ptr<T> entityCast(const EntityPtr& entity)
{
    return std::dynamic_pointer_cast<T>(entity);
}

} // namespace framework

Q_DECLARE_METATYPE(framework::EntityPtr)
