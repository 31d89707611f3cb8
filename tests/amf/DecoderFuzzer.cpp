#include "amf/Envelope.h"
#include "amf/Messages.h"
#include "amf/codec/Input.h"

using amf::Envelope;

namespace {

std::optional<Envelope> tryDecode(QByteArrayView bytes)
try {
    return Envelope::decode(bytes);
} catch (const amf::DecodeError&) {
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    amf::decodeAnswer(bytes);
    amf::decodeCall(bytes);

    // Writing walks all that was accepted, so it shows a tree that is too large. What it writes must then
    // mean the same when read again.
    if (auto envelope = tryDecode(bytes)) {
        envelope->version = Envelope::Version::Amf3;
        const QByteArray written = envelope->encode();
        if (Envelope::decode(written).encode() != written)
            qFatal("A value changed when it was written and read");
    }
    return 0;
}
