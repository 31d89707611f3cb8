/*
 * Converts rows and texts for the wire; asRecord builds on asTexts, and the two scrambling
 * functions must share one key.
 */
#include "gateway/services/WireForm.h"

#include "amf/Value.h"
#include "framework/security/XOR.h"
#include "platform/BuildSettings.h"

#include <QLocale>

namespace gateway {

QVariantMap asTexts(QVariantMap row)
{
    for (QVariant& value : row) {
        // A plain toString would turn 0.00001 into "1e-05"; this gives the shortest decimals
        // without exponent that read back as the same number.
        if (amf::holds<double>(value))
            value = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        else if (value.isValid())
            value = value.toString();
    }
    return row;
}

QVariant asRecord(const QString& className, const QVariantMap& row)
{
    QVariantMap members = asTexts(row);
    // Set after the conversion, so it stays a number.
    members.insert("EntityState", 0);
    return amf::makeObject(className, members);
}

QString scramble(const QString& text)
{
    return framework::XOR::encode(text, platform::BuildSettings::SCRAMBLING_KEY);
}

QString unscramble(const QString& text)
{
    return framework::XOR::decode(text, platform::BuildSettings::SCRAMBLING_KEY);
}

} // namespace gateway
