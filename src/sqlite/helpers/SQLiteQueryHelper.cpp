/*
 * Builds the statements of a record class as finished text, with the values written in as literals
 * instead of bound. Names and values both come from the column list of EntityStructure, which
 * keeps them in step. Insert and update may change the upload state of the record passed in, and
 * do so before the values are read, so that the statement carries the new state. Update and delete
 * find their row by its rowid.
 */
#include "sqlite/helpers/SQLiteQueryHelper.h"

#include "framework/utils/Numbers.h"
#include "framework/utils/Strings.h"
#include "platform/SecretBox.h"
#include "sqlite/helpers/EntityStructure.h"

#include <QStringBuilder>

#include <cmath>

namespace sqlite {
namespace {

constexpr QLatin1StringView SEPARATOR(", ");

QString literalOf(const MobileEntity& entity, const SQLiteField& field)
{
    using enum framework::EntityField::Kind;
    const framework::EntityField& property = field.property;
    switch (property.kind()) {
    case Boolean:
        return QString::number(property.read<bool>(entity));
    case Int:
        return QString::number(property.readWhole(entity));
    case Number: {
        const auto number = property.read<double>(entity);
        // What is not a finite number comes out as a bare word, which the database rejects, unless it is a
        // missing value that may be.
        return property.isOptional() && std::isnan(number) ? QStringLiteral("null")
                                                           : framework::Numbers::toDecimalText(number);
    }
    case String:
        break;
    }
    const auto text = property.read<QString>(entity);
    // Protection comes before quoting, so that whatever characters protect() returns are escaped
    // as well.
    return SQLiteQueryHelper::getLiteral(field.isProtected ? platform::SecretBox::protect(text) : text);
}

/// Appends the terms that `append` writes for each column, with commas between them.
template <typename Append>
void appendColumns(QString& sql, const MobileEntity& entity, Append append)
{
    for (const SQLiteField& field : EntityStructure::getFields(entity.type())) {
        append(field);
        sql += SEPARATOR;
    }
    // There is always a last comma to remove, because the column list holds at least the upload
    // state.
    sql.chop(SEPARATOR.size());
}

QString whereRowOf(const MobileEntity& entity)
{
    return " where rowid = " + QString::number(entity.rowid());
}

} // namespace

QString SQLiteQueryHelper::getSelectSQL(const framework::EntityType& type, const QString& condition)
{
    // An asterisk leaves out SQLite's implicit rowid, which later updates and deletes of the
    // record need, so it is named here.
    const QString select = "select rowid, * from main." + type.name();
    return framework::Strings::isEmpty(condition) ? select : select + " where " + condition;
}

QString SQLiteQueryHelper::getInsertSQL(MobileEntity& entity, bool entityStateMode, int rowid)
{
    if (entityStateMode)
        entity.setMobileentitystate(MobileEntity::ADDED);

    QString sql;
    sql.reserve(512);
    sql += u"insert into " % entity.type().name() % u'(';
    // The same test guards the name here and the value below; otherwise the two lists would shift
    // against each other. A row id of 7 gives "(rowid, mobileentitystate, ...) values (7, ...)".
    if (rowid != 0)
        sql += u"rowid, ";
    appendColumns(sql, entity, [&](const SQLiteField& field) { sql += field.name; });
    sql += u") values (";
    if (rowid != 0)
        sql += QString::number(rowid) % SEPARATOR;
    appendColumns(sql, entity, [&](const SQLiteField& field) { sql += literalOf(entity, field); });
    sql += u')';
    return sql;
}

QString SQLiteQueryHelper::getUpdateSQL(MobileEntity& entity)
{
    // A record still marked ADDED becomes MODIFIED too. RemoteKeys::prepareForSending() tells a
    // new record by its key, not by this state.
    entity.setMobileentitystate(MobileEntity::MODIFIED);

    QString sql = "update " + entity.type().name() + " set ";
    appendColumns(sql, entity,
                  [&](const SQLiteField& field) { sql += field.name % u" = " % literalOf(entity, field); });
    return sql + whereRowOf(entity);
}

QString SQLiteQueryHelper::getDeleteSQL(const MobileEntity& entity)
{
    return "delete from " + entity.type().name() + whereRowOf(entity);
}

QString SQLiteQueryHelper::getLiteral(const QString& text)
{
    // Null and empty stay distinct: a null text becomes the word null, an empty one a pair of
    // quotes.
    if (text.isNull())
        return QStringLiteral("null");
    QString escaped = text;
    // Quotes are doubled first, as in 'it''s', because the replacement for a zero character brings
    // in quotes of its own that must stay single.
    escaped.replace(u'\'', QLatin1StringView("''"));
    // A zero character would end the statement in the middle of the literal.
    escaped.replace(QChar(0), QLatin1StringView("'||char(0)||'"));
    return u'\'' % escaped % u'\'';
}

} // namespace sqlite
