#pragma once

#include "amf/codec/Output.h"

#include <QHash>
#include <QVariant>

namespace amf {

/// Writes AMF3 values. A text or a class description that comes again is written as a reference.
class Amf3Writer {
public:
    explicit Amf3Writer(Output& output);

    /// Writes a value of amf/Value.h or any C++ number; anything else goes as its text.
    void write(const QVariant& value);

private:
    void writeU29(quint32 value);
    void writeSize(qsizetype size);
    void writeInteger(double value);
    void writeString(const QString& text);
    void writeText(const QString& text);
    void writeDate(const QDateTime& date);
    void writeBytes(const QByteArray& bytes);
    void writeArray(const QVariantList& items);
    void writeUntypedObject(const QVariantMap& members);
    void writeTypedObject(const QString& className, const QVariantMap& members);
    void beginObject(quint32 kind, const QString& className, const QStringList& sealedNames = {});

    Output& m_output;
    QHash<QString, quint32> m_strings;
    /// By the header, and the class name followed by the sealed names.
    QHash<std::pair<quint32, QStringList>, quint32> m_traits;
};

} // namespace amf
