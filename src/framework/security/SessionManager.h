#pragma once

#include "framework/datamanager/model/IUser.h"

#include <QObject>

#include <memory>

namespace framework {

/// The current user and the key shared with the back end. Both last for the run and are stored nowhere.
class SessionManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The object to listen to.
    static SessionManager* instance();

    static QString xorKey();
    static void setXorKey(const QString& key);

    static std::shared_ptr<IUser> user();
    static void setUser(std::shared_ptr<IUser> user);
    /// 0 without a user.
    static qint64 userId();

    /// The scrambled user name and password, by which the back end knows the caller. Null without a user.
    static QString getSessionKey();

signals:
    void userChanged();

private:
    QString m_xorKey;
    std::shared_ptr<IUser> m_user;
};

} // namespace framework
