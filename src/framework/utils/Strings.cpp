/*
 * Tests, cleans and converts text with functions that keep no state. Several of them ask isEmpty()
 * first, so null, spaces and lone bars leave by the same early way. Accents are folded through two
 * parallel tables in replaceAccent(), on which contains() and containsAccent() build, and both
 * pads take their filling from one helper.
 */
#include "framework/utils/Strings.h"

#include "framework/utils/Numbers.h"

#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <limits>

namespace framework {

namespace {

constexpr QStringView ACCENT_MARKS = u"´^~`";
// A letter and its plain form share an index in the two tables, so an addition goes into both at
// the same place. The assertion compares the lengths only, not the order.
constexpr QStringView ACCENTED_LETTERS = u"áéíóúÁÉÍÓÚâêîôûÂÊÎÔÛãõÃÕçÇüÜàèìòùÀÈÌÒÙ";
constexpr QStringView PLAIN_LETTERS = u"aeiouAEIOUaeiouAEIOUaoAOcCuUaeiouAEIOU";
static_assert(ACCENTED_LETTERS.size() == PLAIN_LETTERS.size());

// Narrower than QChar::isSpace(), which also takes the no-break space.
bool isWhiteSpace(QChar character)
{
    return character == u' ' || (character >= u'\t' && character <= u'\r');
}

// Repeating the pad once per missing character is enough for a pad of any length but zero, and
// left() cuts the surplus: "ab" for 3 gives "aba". A length of zero or less gives nothing, so a
// text that is already long enough is never cut.
QString padding(const QString& pad, qsizetype length)
{
    return length > 0 ? pad.repeated(length).left(length) : QString();
}

} // namespace

bool Strings::isEmpty(const QString& text)
{
    // all_of() holds for an empty range, which makes null and "" blank without a test of their
    // own.
    return std::all_of(text.begin(), text.end(),
                       [](QChar each) { return isWhiteSpace(each) || each == u'|'; });
}

QString Strings::trim(const QString& text)
{
    if (isEmpty(text))
        return {};
    // The text is not blank, so both searches stop at a character and first lies before last. Bars
    // at the ends stay: " |a " gives "|a".
    const auto first = std::find_if_not(text.begin(), text.end(), isWhiteSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isWhiteSpace).base();
    return QString(first, last - first);
}

bool Strings::haveLength(const QString& text, int length)
{
    return !isEmpty(text) && text.size() == length;
}

QString Strings::toFirstUpper(const QString& text)
{
    return isEmpty(text) ? QString() : text.left(1).toUpper() + text.mid(1);
}

QTextDocumentFragment Strings::toHTML(const QString& text)
{
    return QTextDocumentFragment::fromHtml(text);
}

QString Strings::replace(const QString& text, const QString& search, const QString& replacement)
{
    // QString::replace() changes the string in place, hence the copy.
    return isEmpty(text) ? text : QString(text).replace(search, replacement);
}

QString Strings::getStringWithoutNull(const QString& text)
{
    return text.isNull() ? "" : text;
}

double Strings::toNumber(const QString& text)
{
    if (isEmpty(text))
        return 0;
    QString decimal = text;
    // Only the first comma is turned: "1,5" gives 1.5, but "1,234,5" becomes "1.234,5" and gives
    // NaN.
    if (const qsizetype comma = decimal.indexOf(u','); comma >= 0)
        decimal[comma] = u'.';
    bool isNumber = false;
    const double number = decimal.toDouble(&isNumber);
    return isNumber && std::isfinite(number) ? number : std::numeric_limits<double>::quiet_NaN();
}

double Strings::toPositiveNumber(const QString& text)
{
    return Numbers::toPositive(toNumber(text));
}

QString Strings::substring(const QString& text, int length)
{
    return isEmpty(text) || text.size() < length ? QString() : text.left(length);
}

bool Strings::contains(const QString& text, const QString& part, bool ignoreAccents)
{
    if (isEmpty(text) || isEmpty(part))
        return false;
    if (ignoreAccents)
        return replaceAccent(text.toLower()).contains(replaceAccent(part.toLower()));
    return text.toLower().contains(part.toLower());
}

bool Strings::startsWith(const QString& text, const QString& prefix, bool ignoreCase)
{
    return !isEmpty(text) && !isEmpty(prefix)
           && text.startsWith(prefix, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
}

QString Strings::replaceAccent(const QString& text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar character : text) {
        // Tested before the ASCII shortcut below, because "^", "~" and "`" are ASCII themselves.
        if (ACCENT_MARKS.contains(character))
            continue;
        // The table holds no ASCII letter, so plain text skips the search. A letter outside the
        // table, such as "ñ", is kept.
        const qsizetype place = character.unicode() < 128 ? -1 : ACCENTED_LETTERS.indexOf(character);
        folded += place < 0 ? character : PLAIN_LETTERS[place];
    }
    return folded;
}

bool Strings::containsAccent(const QString& text)
{
    // A mark that stands alone counts as well, since folding drops it.
    return replaceAccent(text) != text;
}

QString Strings::removeSideQuotes(const QString& text)
{
    QString inner = text;
    for (int count = 0; count < 2 && inner.startsWith(u'"'); ++count)
        inner.remove(0, 1);
    for (int count = 0; count < 2 && inner.endsWith(u'"'); ++count)
        inner.chop(1);
    return inner;
}

QString Strings::replaceAndXml(const QString& text)
{
    return replace(text, "&amp;", "&");
}

QString Strings::toUTF8(const QString& bytes)
{
    if (bytes.isEmpty())
        return bytes;
    qsizetype position = 0;
    // Past the end it gives 0 and does not advance, so a sequence that is cut short still ends the
    // loop.
    const auto next = [&]() -> int { return position < bytes.size() ? bytes[position++].unicode() : 0; };
    QString text;
    while (position < bytes.size()) {
        int code = next();
        if (code >= 192 && code <= 223) {
            // The units C3 A9 give 3 << 6 | 41 = 233, "é".
            code = (code & 31) << 6 | (next() & 63);
        } else if (code >= 128) {
            // The third unit is read in a statement of its own, because C++ does not fix the order
            // in which the operands of "|" are evaluated. E2 82 AC gives 8192 | 128 | 44 = 0x20AC,
            // "€".
            code = (code & 15) << 12 | (next() & 63) << 6;
            code |= next() & 63;
        }
        text += QChar(code);
    }
    return text;
}

QString Strings::padLeft(const QString& text, const QString& pad, int length)
{
    return padding(pad, length - text.size()) + text;
}

QString Strings::padRight(const QString& text, const QString& pad, int length)
{
    return text + padding(pad, length - text.size());
}

} // namespace framework
