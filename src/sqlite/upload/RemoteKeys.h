#pragma once

#include "framework/datamanager/model/EntityList.h"
#include "sqlite/MobileEntity.h"

#include <QSet>

namespace sqlite {

class Connection;

/// Keeps a row and its record on the back end one and the same, through the row's `id`.
///
/// An id above 0 is the back end's key, and 0 says that the record is new to it. But a batch is accepted
/// without keys, so the back end may hold a record whose key the device does not know. Were that row
/// changed and sent as new, the record would be doubled. Its id is therefore a *provisional key*, below 0:
/// a fingerprint of the values that were sent, by which adopt() finds the record in a download. An accepted
/// row needs none until it is changed, since it still holds those values.
///
/// Operations on the database throw SQLError.
class RemoteKeys {
public:
    /// Whether records of the class are uploaded: it has an `id` and a `userid`.
    static bool isUploaded(const framework::EntityType& type);

    static qint64 keyOf(const framework::Entity& entity);
    static void setKey(framework::Entity& entity, qint64 key);
    static int provisionalKeyOf(const framework::Entity& entity);
    /// Whether two records of one class differ in nothing but key, owner and state.
    static bool haveSameValues(const framework::Entity& a, const framework::Entity& b);

    /// The stored row as it is now; null when it is gone.
    static MobileEntityPtr storedRow(const framework::EntityType& type, int rowid);
    /// Gives a copy the key that its update must leave in the row, which may have got one since it was read.
    static void takeStoredKey(MobileEntity& entity);
    /// Makes a copy of a row ready to be sent: an owner where it has none, and added or modified by its key.
    static void prepareForSending(MobileEntity& copy);
    /// Notes in its row that the back end has accepted a copy, under a key if the answer gave one. A row that
    /// was changed meanwhile stays pending; one that is gone is left alone. A key that another row of the
    /// table holds is never taken: the row stays pending under its provisional key, as after a lost answer,
    /// and the case is logged. Gives the row as it is then.
    static MobileEntityPtr noteAcceptance(const MobileEntity& sent, qint64 answeredKey = 0);
    /// The same for a copy that a batch took, whose answer gives no keys: the row keeps the copy's
    /// provisional key, so that it is looked for there before it is sent again should the download that gives
    /// the keys fail.
    static void noteBatchAcceptance(const MobileEntity& sent);
    static void storeKey(const MobileEntity& row, qint64 key);
    /// Gives the row of a copy that is sent as new the copy's provisional key until the back end answers:
    /// should no answer ever come (it is lost, the run ends), the record is looked for there before it is
    /// sent again.
    static void noteSending(const MobileEntity& copy);
    /// Takes that key back when the back end surely has not stored the copy, so that it goes as new at once.
    static void noteNotStored(const MobileEntity& sent);

    /// Those of the records that name the session user, or nobody: a back end may answer another patient's
    /// records too.
    static framework::Entities ownRecords(const framework::EntityType& type,
                                          const framework::Entities& records);
    /// The rows that hold a provisional key, to be taken when a download is asked for.
    static QSet<int> provisionalRows(const framework::EntityType& type);
    /// Gives the rows that lack their key that of their record among all of the user's remote records. A
    /// pending row that has no record there is new to the back end after all, if it is one of `judged`, the
    /// provisional rows whose sending had ended when the download was asked for: one sent since may have
    /// been stored after that. The rows of `leftAlone`, whose sending is under way, are not touched.
    static void adopt(const framework::EntityType& type, const framework::EntityList& remote,
                      const QSet<int>& judged, const QSet<int>& leftAlone = {});
    /// For an earlier copy of the database, whose new rows may have reached the back end since it was made:
    /// gives them their provisional keys, so that they are looked for there before they are sent.
    static void assumeSent(Connection& copy, const framework::EntityType& type);

private:
    static MobileEntityPtr accept(const MobileEntity& sent, qint64 answeredKey, bool keepsProvisionalKey);
};

} // namespace sqlite
