#pragma once

#include <QVariant>

/// Values in the forms in which a care service's back end sends and receives them.
namespace gateway {

/// A row as PHP's database drivers give it: every value but null is a text.
QVariantMap asTexts(QVariantMap row);
/// The same as a typed record.
QVariant asRecord(const QString& className, const QVariantMap& row);

QString scramble(const QString& text);
QString unscramble(const QString& text);

} // namespace gateway
