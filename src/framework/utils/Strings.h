#pragma once

#include <QString>

class QTextDocumentFragment;

namespace framework {

/// Text tests and conversions. "Blank" means that isEmpty() holds.
class Strings {
public:
    /// The blank test of the whole system: null, or nothing but white space and bars ("|").
    static bool isEmpty(const QString& text);
    /// The text without white space at its ends; null when blank.
    static QString trim(const QString& text);
    /// Whether the text is not blank and exactly that long.
    static bool haveLength(const QString& text, int length);
    /// Null when blank.
    static QString toFirstUpper(const QString& text);
    static QTextDocumentFragment toHTML(const QString& text);
    /// Replaces every occurrence; a blank text stays as it is.
    static QString replace(const QString& text, const QString& search, const QString& replacement);
    /// The empty text in place of null.
    static QString getStringWithoutNull(const QString& text);
    /// Reads a number with a decimal point or comma: 0 when blank, NaN when it is no number.
    static double toNumber(const QString& text);
    static double toPositiveNumber(const QString& text);
    /// The first characters; null when the text is blank or shorter.
    static QString substring(const QString& text, int length);
    /// Ignores case. False when either text is blank.
    static bool contains(const QString& text, const QString& part, bool ignoreAccents = true);
    /// False when either text is blank.
    static bool startsWith(const QString& text, const QString& prefix, bool ignoreCase = true);
    /// Takes the accents of Portuguese off their letters, and drops those that stand alone.
    static QString replaceAccent(const QString& text);
    static bool containsAccent(const QString& text);
    /// Removes up to two double quotes from each end.
    static QString removeSideQuotes(const QString& text);
    /// Turns "&amp;" into "&".
    static QString replaceAndXml(const QString& text);
    /// Reads the characters as bytes of UTF-8. It is part of the scrambler's wire format, so it rejects
    /// nothing: an unknown lead starts a sequence of three, and a missing unit counts as 0.
    static QString toUTF8(const QString& bytes);
    /// Repeats the pad before the text until the whole has the given length.
    static QString padLeft(const QString& text, const QString& pad, int length);
    static QString padRight(const QString& text, const QString& pad, int length);
};

} // namespace framework
