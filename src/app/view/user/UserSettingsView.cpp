/*
 * Moves settings between the session user and the working copy of a subclass, which supplies
 * readFrom() and writeTo().
 */
#include "app/view/user/UserSettingsView.h"

#include "app/framework/Errors.h"
#include "app/model/User.h"
#include "sqlite/SQLiteManager.h"

namespace app {
namespace {

void copy(const User& from, User& to)
{
    for (const framework::EntityField& field : User::staticType().fields())
        field.setValue(to, field.value(from));
    to.setEntityState(from.entityState());
}

} // namespace

void UserSettingsView::viewActivate()
{
    readFrom(*User::current());
    emit settingsChanged();
}

void UserSettingsView::save()
{
    store();
    showingErrors([this] { applySettings(); });
    EditableView::save();
}

void UserSettingsView::store() const
{
    const auto user = User::current();
    // Taken before writeTo() changes the session's own record, so that a failed save can put back
    // the values and the entity state.
    User before;
    copy(*user, before);
    writeTo(*user);
    if (!succeeded(sqlite::SQLiteManager::saveEntity(user)))
        copy(before, *user);
}

} // namespace app
