#pragma once

#include "sqlite/MobileEntity.h"

namespace sqlite {

/// The statements that read and write the rows of a record class.
class SQLiteQueryHelper {
public:
    static constexpr char NOCASE_SORTER[] = "collate nocase";
    /// The condition for the rows that the back end has yet to accept.
    static constexpr char PENDING[] = "mobileentitystate in (2, 3)";

    /// Reads the rows that meet the condition, or all, as records.
    static QString getSelectSQL(const framework::EntityType& type, const QString& condition = {});
    /// In entity-state mode the record's upload state first becomes ADDED. A row id other than 0 is given to
    /// the row in place of the database's own choice.
    static QString getInsertSQL(MobileEntity& entity, bool entityStateMode = true, int rowid = 0);
    /// The record's upload state first becomes MODIFIED.
    static QString getUpdateSQL(MobileEntity& entity);
    static QString getDeleteSQL(const MobileEntity& entity);

    /// Any text as an SQL literal; null for null.
    static QString getLiteral(const QString& text);
};

} // namespace sqlite
