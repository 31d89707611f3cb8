/*
 * Turns an envelope into bytes and back: version, header count, body count, then the bodies, each
 * with two names, a length and a value. encode() and decode() handle the fields of a body in the
 * same order, so a change to one needs the same change in the other.
 */
#include "amf/Envelope.h"

#include "amf/codec/Amf0Reader.h"
#include "amf/codec/Amf0Writer.h"

namespace amf {
namespace {

// A new reader for each value starts with empty reference tables, just as encode() starts a new
// writer for each body.
QVariant readValue(Input& input)
{
    input.read<quint32>(); // Its length, which some peers leave at 0.
    return Amf0Reader(input).read();
}

} // namespace

QByteArray Envelope::encode() const
{
    const auto objects = version == Version::Amf0 ? Amf0Writer::Objects::Amf0 : Amf0Writer::Objects::Amf3;
    Output output;
    output.write(static_cast<quint16>(version));
    output.write<quint16>(0); // No headers.
    output.write(static_cast<quint16>(bodies.size()));
    for (const Body& body : bodies) {
        // Written apart first, because the length goes ahead of the value.
        Output value;
        Amf0Writer(value, objects).write(body.value);
        output.writeShortText(body.target);
        output.writeShortText(body.response);
        output.write(static_cast<quint32>(value.bytes().size()));
        output.writeBytes(value.bytes());
    }
    return output.bytes();
}

Envelope Envelope::decode(QByteArrayView bytes)
{
    Input input(bytes);
    const auto version = Version{input.read<quint16>()};
    if (version > Version::Amf3)
        throw DecodeError("not an AMF envelope");

    for (auto headers = input.read<quint16>(); headers > 0; --headers) {
        input.readShortText(); // Its name.
        input.read<quint8>();  // Whether it must be understood.
        // Decoded only to find where it ends.
        readValue(input);
    }

    // Versions 1 and 2 pass the check above and count as Amf0.
    Envelope envelope{version == Version::Amf3 ? Version::Amf3 : Version::Amf0, {}};
    for (auto bodies = input.read<quint16>(); bodies > 0; --bodies) {
        const QString target = input.readShortText();
        const QString response = input.readShortText();
        envelope.bodies.append({target, response, readValue(input)});
    }
    return envelope;
}

} // namespace amf
