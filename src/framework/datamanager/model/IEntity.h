#pragma once

namespace framework {

/// What every record can say and be told about its change state.
class IEntity {
public:
    virtual ~IEntity() = default;

    virtual void markAsUnchanged() = 0;
    virtual void markAsAdded() = 0;
    /// Refuses a record that is only added: there is nothing stored to delete.
    virtual bool markAsDeleted() = 0;

    virtual bool isAdded() const = 0;
    virtual bool isModified() const = 0;
    virtual bool isDeleted() const = 0;
};

} // namespace framework
