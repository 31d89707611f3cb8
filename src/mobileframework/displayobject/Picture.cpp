/*
 * Draws a named picture from the application's resources. Setting a name loads the image and makes
 * its size the implicit size; paint() then scales, centres and tints a copy, so the loaded image
 * keeps its own colours and a new colour needs no reloading. An unknown name logs a warning and
 * leaves the item empty.
 */
#include "mobileframework/displayobject/Picture.h"

#include "mobileframework/os/ScreenSize.h"

#include <QPainter>

namespace mobileframework {
namespace {

QImage imageNamed(const QString& name)
{
    // QPixmap keeps the files that it has read, which spares a scrolling list the decoding.
    const QPixmap pixmap(QString(":/assets/images/%1/%2.png").arg(ScreenSize::densityFolder(), name));
    if (pixmap.isNull())
        qWarning("There is no picture \"%s\"", qPrintable(name));
    return pixmap.toImage();
}

QImage tinted(const QImage& source, const QColor& color)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // SourceIn takes the colour from the fill and multiplies its alpha by that of the picture, so
    // soft edges stay soft: a half-opaque pixel filled with solid red becomes half-opaque red.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    return image;
}

} // namespace

void Picture::setName(const QString& name)
{
    if (std::exchange(m_name, name) == name)
        return;
    setImage(name.isEmpty() ? QImage() : imageNamed(name));
    emit nameChanged();
}

void Picture::setColor(const QColor& color)
{
    if (std::exchange(m_color, color) == color)
        return;
    update();
    emit colorChanged();
    emit lookChanged();
}

void Picture::paint(QPainter* painter)
{
    const QSize fitted = m_image.size().scaled(size().toSize(), Qt::KeepAspectRatio);
    // Scaling an empty size returns the item's size, so a null image needs its own check.
    if (m_image.isNull() || fitted.isEmpty())
        return;
    const QImage image = m_image.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A picture of 100 by 50 in an item of 60 by 60 is fitted to 60 by 30 and starts at y 15.
    const QPoint corner(qRound((width() - fitted.width()) / 2), qRound((height() - fitted.height()) / 2));
    painter->drawImage(corner, m_color.isValid() && m_color.alpha() > 0 ? tinted(image, m_color) : image);
}

void Picture::setImage(const QImage& image)
{
    m_image = image;
    setImplicitSize(image.width(), image.height());
    update();
    emit lookChanged();
}

} // namespace mobileframework
