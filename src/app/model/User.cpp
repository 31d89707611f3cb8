/*
 * Fetches the session's user and translates the date pattern and separator between stored codes
 * and DateFormatter's texts. Both directions use the same list, in which a code is the position
 * plus 1.
 */
#include "app/model/User.h"

#include "framework/formatter/DateFormatter.h"
#include "framework/security/SessionManager.h"

namespace app {
namespace {

using framework::DateFormatter;

// In the order of their codes, which begin at 1.
const QStringList PATTERNS{DateFormatter::DATE_FORMAT_DDMMYYYY, DateFormatter::DATE_FORMAT_MMDDYYYY,
                           DateFormatter::DATE_FORMAT_DMYYYY,   DateFormatter::DATE_FORMAT_MDYYYY,
                           DateFormatter::DATE_FORMAT_YYYYMMDD, DateFormatter::DATE_FORMAT_YYYYMD};
// The order must match DateSeparatorCode, as a moved entry would change the meaning of codes
// already stored.
const QStringList SEPARATORS{DateFormatter::DATE_SEPARATOR_HYPHEN, DateFormatter::DATE_SEPARATOR_SLASH,
                             DateFormatter::DATE_SEPARATOR_DOT};

QString textOf(const QStringList& texts, int code)
{
    // QStringList::value() gives a null text outside the list, so code 0, which becomes position
    // -1, is harmless.
    return texts.value(qsizetype(code) - 1);
}

int codeOf(const QStringList& texts, const QString& text)
{
    // An absent text has index -1 and so becomes 0; the slash, at index 1, becomes 2.
    return static_cast<int>(texts.indexOf(text)) + 1;
}

} // namespace

std::shared_ptr<User> User::current()
{
    // The cast gives null when the session has no user or one of another class.
    return std::dynamic_pointer_cast<User>(framework::SessionManager::user());
}

QString User::dateFormat() const
{
    return textOf(PATTERNS, dateformat());
}

void User::setDateFormat(const QString& pattern)
{
    setDateformat(codeOf(PATTERNS, pattern));
}

void User::setDateSeparator(const QString& separator)
{
    setDateseparator(codeOf(SEPARATORS, separator));
}

QString User::getDateSeparator(int code)
{
    return textOf(SEPARATORS, code);
}

} // namespace app
