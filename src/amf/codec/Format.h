#pragma once

#include <QtGlobal>

namespace amf {

/// The byte before each AMF0 value.
enum class Amf0Marker : quint8 {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0a,
    Date = 0x0b,
    LongString = 0x0c,
    Unsupported = 0x0d,
    XmlDocument = 0x0f,
    TypedObject = 0x10,
    Amf3 = 0x11,
};

/// The byte before each AMF3 value.
enum class Amf3Marker : quint8 {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    XmlDocument = 0x07,
    Date = 0x08,
    Array = 0x09,
    Object = 0x0a,
    Xml = 0x0b,
    ByteArray = 0x0c,
    IntVector = 0x0d,
    UintVector = 0x0e,
    DoubleVector = 0x0f,
    ObjectVector = 0x10,
    Dictionary = 0x11,
};

/// The low bits of the 29-bit header of an AMF3 value. The bits above them are a length or a table index.
namespace Amf3Header {

inline constexpr quint32 INLINE_VALUE = 0b0001;
inline constexpr quint32 INLINE_TRAITS = 0b0010;
inline constexpr quint32 EXTERNALIZABLE = 0b0100;
inline constexpr quint32 DYNAMIC = 0b1000;

} // namespace Amf3Header

} // namespace amf
