/*
 * Decodes AMF3: read() takes a marker, returns simple values at once, and for the others reads a
 * header that either refers to an earlier value or announces a new one, which readContent() reads
 * by kind. Texts, class traits and objects have separate tables, numbered in the order of the
 * input. An entry made too early, too late or not at all would make later references find the
 * wrong one.
 */
#include "amf/codec/Amf3Reader.h"

#include "amf/Value.h"

namespace amf {
namespace {

template <typename T>
const T& referenced(const QList<T>& table, quint32 place)
{
    if (std::cmp_greater_equal(place, table.size()))
        throw DecodeError("a reference to an unknown text or class");
    return table[place];
}

} // namespace

Amf3Reader::Amf3Reader(Input& input)
    : m_input(input)
    , m_objects(input)
{
}

QVariant Amf3Reader::read()
{
    m_input.count({.weight = 1});
    const auto marker = Amf3Marker{m_input.read<quint8>()};
    switch (marker) {
    case Amf3Marker::Undefined:
    case Amf3Marker::Null:
        return {};
    case Amf3Marker::False:
    case Amf3Marker::True:
        return marker == Amf3Marker::True;
    case Amf3Marker::Integer:
        // Shifting up by 3 moves bit 28 into the sign bit, and the shift down spreads it:
        // 0x1fffffff becomes -1, while 0x0fffffff stays 268435455.
        return static_cast<qint32>(readU29() << 3) >> 3; // Bit 28 is the sign.
    case Amf3Marker::Double:
        return m_input.read<double>();
    case Amf3Marker::String:
        return readString();
    default:
        break;
    }

    if (marker > Amf3Marker::Dictionary)
        throw DecodeError("an unknown AMF3 type");
    const quint32 header = readU29();
    // Header 3 announces a new value of size 1; header 2 refers to place 1.
    if (!(header & Amf3Header::INLINE_VALUE))
        return m_objects.at(header >> 1);
    return m_objects.add([&] { return readContent(marker, header); });
}

quint32 Amf3Reader::readU29()
{
    // The bytes 0x81 0x00 give 1 << 7 | 0 = 128.
    quint32 value = 0;
    for (int i = 0; i < 3; ++i) {
        const auto byte = m_input.read<quint8>();
        value = value << 7 | (byte & 0x7f);
        if (!(byte & 0x80))
            return value;
    }
    // Three bytes have given 21 bits; the fourth is used whole, which makes 29.
    return value << 8 | m_input.read<quint8>();
}

QString Amf3Reader::readString()
{
    const quint32 header = readU29();
    if (!(header & Amf3Header::INLINE_VALUE)) {
        const QString& text = referenced(m_strings, header >> 1);
        // A reference of a few bytes can stand for a long text, so the full size is counted at
        // each use.
        m_input.countText(text.size());
        return text;
    }
    const quint32 size = header >> 1;
    QString text = m_input.readText(size);
    // Empty texts get no number; giving them one would shift all later references.
    if (size > 0)
        m_strings.append(text);
    return text;
}

QVariant Amf3Reader::readContent(Amf3Marker marker, quint32 header)
{
    // A size is never used to reserve memory: a false one runs into the end of the input.
    const quint32 size = header >> 1;
    switch (marker) {
    case Amf3Marker::XmlDocument:
    case Amf3Marker::Xml:
        return m_input.readText(size);
    case Amf3Marker::Date:
        return m_input.readDate();
    case Amf3Marker::ByteArray:
        return m_input.readBytes(size);
    case Amf3Marker::Array:
        return readArray(size);
    case Amf3Marker::Object:
        return readObject(header);
    case Amf3Marker::Dictionary:
        return readDictionary(size);
    default:
        // Only the vector markers are left: read() has dealt with the rest.
        return readVector(marker, size);
    }
}

QVariant Amf3Reader::readArray(quint32 size)
{
    QVariantMap members;
    readNamedMembers(members);
    QVariantList items;
    for (quint32 i = 0; i < size; ++i)
        items.append(read());
    if (members.isEmpty())
        return items;

    // An array with named members becomes a map, its items under "0", "1" and so on. An item
    // replaces a named member of the same name.
    for (qsizetype i = 0; i < items.size(); ++i)
        members.insert(QString::number(i), items[i]);
    return members;
}

QVariant Amf3Reader::readVector(Amf3Marker marker, quint32 size)
{
    m_input.read<quint8>(); // Whether its length is fixed.
    if (marker == Amf3Marker::ObjectVector)
        readString(); // The class of its items.

    QVariantList items;
    for (quint32 i = 0; i < size; ++i) {
        // Items of the number vectors have no marker and do not pass through read(), which would
        // count them.
        m_input.count({.weight = 1});
        if (marker == Amf3Marker::IntVector)
            items.append(m_input.read<qint32>());
        else if (marker == Amf3Marker::UintVector)
            items.append(static_cast<double>(m_input.read<quint32>()));
        else if (marker == Amf3Marker::DoubleVector)
            items.append(m_input.read<double>());
        else
            items.append(read());
    }
    return items;
}

QVariant Amf3Reader::readDictionary(quint32 size)
{
    m_input.read<quint8>(); // Whether its keys are weak.
    QVariantMap members;
    for (quint32 i = 0; i < size; ++i) {
        // Read in a statement of its own, because the order in which arguments are evaluated is
        // not fixed. The integer 1 and the text "1" make the same key, and the later value stays.
        const QString key = read().toString();
        members.insert(key, read());
    }
    return members;
}

QVariant Amf3Reader::readObject(quint32 header)
{
    const Traits traits = readTraits(header);
    if (traits.isExternalizable)
        return readWrapper(traits.className);

    // Counted for each object, since a reference to traits repeats all their names in a few bytes.
    m_input.countText(traits.className.size());
    QVariantMap members;
    for (const QString& name : traits.sealedNames) {
        m_input.countText(name.size());
        members.insert(name, read());
    }
    if (traits.isDynamic)
        readNamedMembers(members);
    return makeObject(traits.className, members);
}

// An externalizable class has a format of its own, so only the known ones can be read.
QVariant Amf3Reader::readWrapper(const QString& className)
{
    if (className == u"flex.messaging.io.ObjectProxy")
        return read();
    if (className != ArrayCollection::REMOTE_NAME && className != u"flex.messaging.io.ArrayList")
        throw DecodeError("an unknown externalizable class");

    const QVariant source = read();
    if (!holds<QVariantList>(source))
        throw DecodeError("a collection without an array");
    return QVariant::fromValue(ArrayCollection{source.toList()});
}

Amf3Reader::Traits Amf3Reader::readTraits(quint32 header)
{
    // Header 35 is 2 << 4 | 3: a new object with new traits and two sealed names.
    if (!(header & Amf3Header::INLINE_TRAITS))
        return referenced(m_traits, header >> 2);

    Traits traits;
    traits.className = readString();
    traits.isExternalizable = header & Amf3Header::EXTERNALIZABLE;
    traits.isDynamic = header & Amf3Header::DYNAMIC;
    const quint32 sealedCount = traits.isExternalizable ? 0 : header >> 4;
    for (quint32 i = 0; i < sealedCount; ++i) {
        m_input.count({.weight = 1});
        traits.sealedNames.append(readString());
    }
    // Entered before the member values are read, as these may contain objects that refer to it.
    m_traits.append(traits);
    return traits;
}

void Amf3Reader::readNamedMembers(QVariantMap& members)
{
    for (QString name = readString(); !name.isEmpty(); name = readString())
        members.insert(name, read());
}

} // namespace amf
