#pragma once

#include "mobileframework/displayobject/Picture.h"

namespace mobileframework {

/// A Picture that can also be loaded from the bytes of a picture file. Bytes that are none change nothing.
class Image : public mobileframework::Picture {
    Q_OBJECT
    QML_ELEMENT
public:
    using Picture::Picture;

    Q_INVOKABLE void loadBase64String(const QString& text);
    Q_INVOKABLE void loadByteArray(const QByteArray& bytes);
};

} // namespace mobileframework
