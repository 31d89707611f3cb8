/*
 * Encodes a value by its type id, then tests for the types of amf/Value.h, whose ids are not
 * constants, and writes anything else as text. Strings and traits already sent are replaced by
 * their numbers in m_strings and m_traits; objects, arrays and dates are written out in full each
 * time. The numbers must follow the order in which Amf3Reader fills its tables.
 */
#include "amf/codec/Amf3Writer.h"

#include "amf/Value.h"
#include "amf/codec/Format.h"

#include <QDateTime>

namespace amf {
namespace {

constexpr qint32 MAX_INTEGER = (1 << 28) - 1;
constexpr qint32 MIN_INTEGER = -(1 << 28);
// Keeps the low 29 bits of a negative number: -1 becomes 0x1fffffff.
constexpr quint32 U29_MASK = (1 << 29) - 1;
constexpr quint32 SEALED = 0;

} // namespace

Amf3Writer::Amf3Writer(Output& output)
    : m_output(output)
{
}

void Amf3Writer::write(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return m_output.write(Amf3Marker::Null);
    case QMetaType::Bool:
        return m_output.write(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return writeInteger(value.toDouble());
    case QMetaType::Float:
    case QMetaType::Double:
        m_output.write(Amf3Marker::Double);
        return m_output.write(value.toDouble());
    case QMetaType::QDateTime:
        return writeDate(value.toDateTime());
    case QMetaType::QByteArray:
        m_output.write(Amf3Marker::ByteArray);
        return writeBytes(value.toByteArray());
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
        return writeArray(value.toList());
    case QMetaType::QVariantHash:
    case QMetaType::QVariantMap:
        return writeUntypedObject(value.toMap());
    default:
        break;
    }

    if (holds<Object>(value)) {
        writeTypedObject(classNameOf(value), membersOf(value));
    } else if (holds<ArrayCollection>(value)) {
        beginObject(Amf3Header::EXTERNALIZABLE, ArrayCollection::REMOTE_NAME);
        writeArray(itemsOf(value));
    } else {
        writeText(value.toString());
    }
}

// Seven bits in each of the first three bytes, whose top bit says that more follow; eight in a fourth.
void Amf3Writer::writeU29(quint32 value)
{
    // 300 takes two bytes: 300 >> 7 is 2, sent as 0x82, and 300 & 127 is 44, sent as 0x2c.
    const int lastBits = value < 1 << 21 ? 7 : 8;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // The four-byte form needs all its leading bytes, even zero ones: 1 << 21 is sent as 0x80
        // 0xc0 0x80 0x00.
        if (value >> shift || lastBits == 8)
            m_output.write(static_cast<quint8>(value >> shift | 0x80));
    }
    m_output.write(static_cast<quint8>(value & ((1 << lastBits) - 1)));
}

void Amf3Writer::writeSize(qsizetype size)
{
    // The lowest bit is the flag, which leaves 28 bits for the size; 3 becomes 7.
    writeU29(static_cast<quint32>(size) << 1 | Amf3Header::INLINE_VALUE);
}

void Amf3Writer::writeInteger(double value)
{
    // Out of range, the double goes back to write(), which sends it as a Double.
    if (value < MIN_INTEGER || value > MAX_INTEGER)
        return write(value);
    m_output.write(Amf3Marker::Integer);
    writeU29(static_cast<quint32>(static_cast<qint32>(value)) & U29_MASK);
}

void Amf3Writer::writeString(const QString& text)
{
    if (const auto known = m_strings.constFind(text); known != m_strings.cend())
        return writeU29(*known << 1);
    const QByteArray utf8 = text.toUtf8();
    // The new number is the table's size before the insertion: 0, 1, 2 and so on. Empty texts are
    // left out, as in Amf3Reader::readString().
    if (!utf8.isEmpty())
        m_strings.insert(text, static_cast<quint32>(m_strings.size()));
    writeBytes(utf8);
}

void Amf3Writer::writeText(const QString& text)
{
    if (text.isNull())
        return m_output.write(Amf3Marker::Null);
    m_output.write(Amf3Marker::String);
    writeString(text);
}

void Amf3Writer::writeDate(const QDateTime& date)
{
    if (!date.isValid())
        return m_output.write(Amf3Marker::Null);
    m_output.write(Amf3Marker::Date);
    writeU29(Amf3Header::INLINE_VALUE);
    m_output.write(static_cast<double>(date.toMSecsSinceEpoch()));
}

void Amf3Writer::writeBytes(const QByteArray& bytes)
{
    writeSize(bytes.size());
    m_output.writeBytes(bytes);
}

void Amf3Writer::writeArray(const QVariantList& items)
{
    m_output.write(Amf3Marker::Array);
    writeSize(items.size());
    writeString({}); // The end of its named members.
    for (const QVariant& item : items)
        write(item);
}

void Amf3Writer::writeUntypedObject(const QVariantMap& members)
{
    // With no class and no sealed names, all untyped objects share one traits entry, and the later
    // ones start with a reference to it.
    beginObject(Amf3Header::DYNAMIC, {});
    for (const auto& [name, member] : members.asKeyValueRange()) {
        if (name.isEmpty()) // It would end the object.
            continue;
        writeString(name);
        write(member);
    }
    writeString({});
}

void Amf3Writer::writeTypedObject(const QString& className, const QVariantMap& members)
{
    // keys() and the loop below both follow the map's sorted order, which pairs each value with
    // its name. Sealed names are counted, not ended by an empty one, so none needs skipping.
    beginObject(SEALED, className, members.keys());
    for (const QVariant& member : members)
        write(member);
}

void Amf3Writer::beginObject(quint32 kind, const QString& className, const QStringList& sealedNames)
{
    m_output.write(Amf3Marker::Object);
    const quint32 header = static_cast<quint32>(sealedNames.size()) << 4 | kind | Amf3Header::INLINE_TRAITS
                           | Amf3Header::INLINE_VALUE;
    // The names are part of the key: two objects of one class with different members need
    // different traits.
    const std::pair traits{header, QStringList{className} + sealedNames};
    // Place 1 is sent as 1 << 2 | 1 = 5, where the clear second bit marks a reference to traits.
    if (const auto known = m_traits.constFind(traits); known != m_traits.cend())
        return writeU29(*known << 2 | Amf3Header::INLINE_VALUE);

    m_traits.insert(traits, static_cast<quint32>(m_traits.size()));
    writeU29(header);
    for (const QString& name : traits.second)
        writeString(name);
}

} // namespace amf
