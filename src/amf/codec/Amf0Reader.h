#pragma once

#include "amf/codec/Amf3Reader.h"

namespace amf {

/// Reads AMF0 values that share their references, and the AMF3 values among them.
class Amf0Reader {
public:
    explicit Amf0Reader(Input& input);

    /// The next value, as amf/Value.h describes it. Throws DecodeError.
    QVariant read();

private:
    QVariant readDate();
    QVariant readStrictArray();
    QVariant readEcmaArray();
    QVariant readTypedObject();
    QVariantMap readMembers();

    Input& m_input;
    ReferenceTable m_objects;
    Amf3Reader m_amf3;
};

} // namespace amf
