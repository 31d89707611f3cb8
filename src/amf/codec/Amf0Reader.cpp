/*
 * Decodes AMF0 by reading a marker byte and branching on it, with arrays and objects calling
 * read() again for what they contain. Arrays and objects go through m_objects, where later
 * references look them up. After an Amf3 marker the one Amf3Reader takes over on the same input,
 * and its own tables last as long as this reader.
 */
#include "amf/codec/Amf0Reader.h"

#include "amf/Value.h"

namespace amf {

Amf0Reader::Amf0Reader(Input& input)
    : m_input(input)
    , m_objects(input)
    , m_amf3(input)
{
}

QVariant Amf0Reader::read()
{
    m_input.count({.weight = 1});
    switch (Amf0Marker{m_input.read<quint8>()}) {
    case Amf0Marker::Null:
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported:
        return {};
    case Amf0Marker::Number:
        return m_input.read<double>();
    case Amf0Marker::Boolean:
        return m_input.read<quint8>() != 0;
    case Amf0Marker::String:
        return m_input.readShortText();
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument:
        return m_input.readText(m_input.read<quint32>());
    case Amf0Marker::Date:
        return readDate();
    case Amf0Marker::Reference:
        return m_objects.at(m_input.read<quint16>());
    case Amf0Marker::StrictArray:
        // add() gets a function, not a finished value, so it is called before the nested values
        // are read. AMF numbers an outer object ahead of its contents.
        return m_objects.add([this] { return readStrictArray(); });
    case Amf0Marker::EcmaArray:
        return m_objects.add([this] { return readEcmaArray(); });
    case Amf0Marker::Object:
        return m_objects.add([this] { return readMembers(); });
    case Amf0Marker::TypedObject:
        return m_objects.add([this] { return readTypedObject(); });
    case Amf0Marker::Amf3:
        return m_amf3.read();
    default:
        // An object end where a value is due also comes here.
        throw DecodeError("an unknown AMF0 type");
    }
}

QVariant Amf0Reader::readDate()
{
    QVariant date = m_input.readDate();
    m_input.read<qint16>(); // A time zone, which does not move the moment.
    return date;
}

QVariant Amf0Reader::readStrictArray()
{
    QVariantList items;
    for (auto left = m_input.read<quint32>(); left > 0; --left)
        items.append(read());
    return items;
}

QVariant Amf0Reader::readEcmaArray()
{
    m_input.read<quint32>(); // A count that writers disagree on; the end marker decides.
    const QVariantMap members = readMembers();

    QVariantList items;
    // A list only if the names are exactly 0 to n - 1: "0" and "1" give a list, "0" and "2" stay a
    // map. Each is looked up by number, since the map sorts "10" before "2".
    for (qsizetype i = 0; i < members.size(); ++i) {
        const auto item = members.find(QString::number(i));
        if (item == members.end())
            return members;
        items.append(*item);
    }
    return items;
}

QVariant Amf0Reader::readTypedObject()
{
    const QString className = m_input.readShortText();
    const QVariantMap members = readMembers();
    // Without a list as its source, a collection stays an ordinary typed object.
    if (className == ArrayCollection::REMOTE_NAME && holds<QVariantList>(members.value("source")))
        return QVariant::fromValue(ArrayCollection{members.value("source").toList()});
    return makeObject(className, members);
}

QVariantMap Amf0Reader::readMembers()
{
    QVariantMap members;
    // A repeated name keeps its last value.
    for (QString name = m_input.readShortText(); !name.isEmpty(); name = m_input.readShortText())
        members.insert(name, read());
    if (Amf0Marker{m_input.read<quint8>()} != Amf0Marker::ObjectEnd)
        throw DecodeError("an object without its end");
    return members;
}

} // namespace amf
