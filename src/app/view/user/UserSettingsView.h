#pragma once

#include "app/framework/EditableView.h"

namespace app {

class User;

/// The base of the screens that edit a working copy of some of the session user's settings. Settings stay on
/// the device: nothing is uploaded.
class UserSettingsView : public app::EditableView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using EditableView::EditableView;

    /// Stores the working copy and closes the screen. After a database error, which is shown, it closes too,
    /// and the session user is as before.
    void save() override;

signals:
    void settingsChanged();

protected:
    /// Fills the working copy, at every activation.
    virtual void readFrom(const User& user) = 0;
    virtual void writeTo(User& user) const = 0;
    /// Puts the session user's settings in force, after a save that went well or not. May throw SQLError.
    virtual void applySettings() { }

    void viewActivate() override;

private:
    void store() const;
};

} // namespace app
