#pragma once

#include "amf/codec/Amf3Writer.h"

namespace amf {

/// Writes AMF0 values.
class Amf0Writer {
public:
    /// How objects are written. What AMF0 has no type for goes in AMF3 either way.
    enum class Objects { Amf0, Amf3 };

    Amf0Writer(Output& output, Objects objects);

    /// Writes a value of amf/Value.h.
    void write(const QVariant& value);

private:
    void writeText(const QString& text);
    void writeArray(const QVariantList& items);
    void writeObject(const QString& className, const QVariantMap& members);

    Output& m_output;
    Objects m_objects;
    Amf3Writer m_amf3;
};

} // namespace amf
