/*
 * Both loaders meet in loadByteArray(), which lets Qt detect the format from the bytes and hands
 * on the pixels as premultiplied ARGB, whatever the source format.
 */
#include "mobileframework/components/Image.h"

namespace mobileframework {

void Image::loadBase64String(const QString& text)
{
    loadByteArray(QByteArray::fromBase64(text.toLatin1()));
}

void Image::loadByteArray(const QByteArray& bytes)
{
    const QImage image = QImage::fromData(bytes);
    if (image.isNull())
        return;
    setName({});
    setImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace mobileframework
