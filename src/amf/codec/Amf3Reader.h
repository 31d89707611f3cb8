/*
 * Declares a reader whose tables of objects, strings and traits live as long as it does, so that a
 * value can refer to parts of one read earlier.
 */
#pragma once

#include "amf/codec/Format.h"
#include "amf/codec/ReferenceTable.h"

#include <QStringList>

namespace amf {

/// Reads AMF3 values that share their references.
class Amf3Reader {
public:
    explicit Amf3Reader(Input& input);

    /// The next value, as amf/Value.h describes it. Throws DecodeError.
    QVariant read();

private:
    struct Traits {
        QString className;
        // In the order in which an object's values follow.
        QStringList sealedNames;
        bool isDynamic = false;
        bool isExternalizable = false;
    };

    quint32 readU29();
    QString readString();
    QVariant readContent(Amf3Marker marker, quint32 header);
    QVariant readArray(quint32 size);
    QVariant readVector(Amf3Marker marker, quint32 size);
    QVariant readDictionary(quint32 size);
    QVariant readObject(quint32 header);
    QVariant readWrapper(const QString& className);
    Traits readTraits(quint32 header);
    void readNamedMembers(QVariantMap& members);

    Input& m_input;
    ReferenceTable m_objects;
    // Texts of values, member names and class names together, in the order read.
    QStringList m_strings;
    QList<Traits> m_traits;
};

} // namespace amf
