/*
 * Encodes a value by testing its type in turn, and hands what AMF0 has no type for, or objects
 * when so asked, to an Amf3Writer on the same output. Lists stay AMF0 in both modes, with each
 * item passed to write() again. No AMF0 references are written, so a list that occurs twice is
 * written out twice.
 */
#include "amf/codec/Amf0Writer.h"

#include "amf/Value.h"
#include "amf/codec/Format.h"

#include <QDateTime>

namespace amf {

Amf0Writer::Amf0Writer(Output& output, Objects objects)
    : m_output(output)
    , m_objects(objects)
    , m_amf3(output)
{
}

void Amf0Writer::write(const QVariant& value)
{
    if (value.isNull()) {
        m_output.write(Amf0Marker::Null);
    } else if (holds<bool>(value)) {
        m_output.write(Amf0Marker::Boolean);
        m_output.write<quint8>(value.toBool());
    } else if (holds<int>(value) || holds<double>(value)) {
        m_output.write(Amf0Marker::Number);
        // AMF0 has one number type, so an int is read back as a double.
        m_output.write(value.toDouble());
    } else if (holds<QString>(value)) {
        writeText(value.toString());
    } else if (holds<QDateTime>(value) && value.toDateTime().isValid()) {
        m_output.write(Amf0Marker::Date);
        m_output.write(static_cast<double>(value.toDateTime().toMSecsSinceEpoch()));
        m_output.write<qint16>(0); // The time zone.
    } else if (holds<QVariantList>(value)) {
        writeArray(value.toList());
    } else if (m_objects == Objects::Amf0 && (holds<Object>(value) || holds<QVariantMap>(value))) {
        writeObject(classNameOf(value), membersOf(value));
    } else {
        // Byte arrays, collections and invalid dates end here too; such a date is then written as
        // an AMF3 null.
        m_output.write(Amf0Marker::Amf3);
        m_amf3.write(value);
    }
}

void Amf0Writer::writeText(const QString& text)
{
    // The limit below is on encoded bytes, not characters. A null text gives no bytes, so the
    // common last step adds nothing after its marker.
    const QByteArray utf8 = text.toUtf8();
    if (text.isNull()) {
        m_output.write(Amf0Marker::Null);
    } else if (utf8.size() <= Output::MAX_SHORT_TEXT) {
        m_output.write(Amf0Marker::String);
        m_output.write(static_cast<quint16>(utf8.size()));
    } else {
        m_output.write(Amf0Marker::LongString);
        m_output.write(static_cast<quint32>(utf8.size()));
    }
    m_output.writeBytes(utf8);
}

void Amf0Writer::writeArray(const QVariantList& items)
{
    m_output.write(Amf0Marker::StrictArray);
    m_output.write(static_cast<quint32>(items.size()));
    for (const QVariant& item : items)
        write(item);
}

void Amf0Writer::writeObject(const QString& className, const QVariantMap& members)
{
    if (className.isEmpty()) {
        m_output.write(Amf0Marker::Object);
    } else {
        m_output.write(Amf0Marker::TypedObject);
        m_output.writeShortText(className);
    }
    for (const auto& [name, member] : members.asKeyValueRange()) {
        if (name.isEmpty()) // It would end the object.
            continue;
        m_output.writeShortText(name);
        write(member);
    }
    // Amf0Reader::readMembers() requires both the empty name and the end marker, even for an
    // object without members.
    m_output.writeShortText({});
    m_output.write(Amf0Marker::ObjectEnd);
}

} // namespace amf
