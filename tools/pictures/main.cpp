// Renders the pictures of a manifest once for each density class. docs/architecture.md describes manifests.
//   renderpictures MANIFEST THEME ICON_FONT OUTPUT_FOLDER

#include <QDir>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextLayout>

#include <stdexcept>

namespace {

// Dots per inch and output folder of each class. At 160 one unit of size is one pixel, so a size
// of 24 gives 18, 24, 36, 48 and 72 pixels.
constexpr std::pair<int, const char*> DENSITIES[] = {
    {120, "very-low-res"}, {160, "low-res"}, {240, "normal-res"}, {320, "high-res"}, {480, "very-high-res"}};
// Glyphs are laid out at this pixel size and then scaled to the picture, so the font and drawGlyph
// must use the same value.
constexpr int EM = 480;

// Failed checks throw from here up to main, which ends the run; files written before that stay.
void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::runtime_error(complaint.toStdString());
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "cannot read " + path);
    return file.readAll();
}

// An array is width and height, a number is the side of a square, and a missing size means 24 by
// 24.
QSizeF sizeOf(const QJsonValue& size)
{
    return size.isArray() ? QSizeF(size[0].toDouble(), size[1].toDouble())
                          : QSizeF(size.toDouble(24), size.toDouble(24));
}

class Renderer {
public:
    Renderer(const QDir& sources, const QString& theme, const QString& iconFont)
        : m_sources(sources)
        , m_theme(contentOf(theme))
        , m_font(QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(iconFont)))
    {
        m_font.setPixelSize(EM);
    }

    QImage render(const QJsonObject& picture, int dpi) const
    {
        // An entry under "pixels" for this density is an exact size and is not scaled. Otherwise
        // the size grows with the density: 25 at 120 dpi is 18.75, rounded to 19.
        const QJsonValue pixels = picture["pixels"][QString::number(dpi)];
        const QSizeF size = pixels.isUndefined() ? sizeOf(picture["size"]) * dpi / 160 : sizeOf(pixels);
        QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new image holds undefined pixels, so it must be cleared before anything is drawn.
        image.fill(Qt::transparent);

        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        QRectF area = image.rect();
        if (picture.contains("disc")) {
            painter.setBrush(color(picture["disc"].toString()));
            painter.drawEllipse(area);
            // Takes 21 % off each side so that the drawing fits inside the disc: of 48 pixels,
            // 27.84 remain.
            area -= QMarginsF(area.width(), area.height(), area.width(), area.height()) * 0.21;
        }
        if (picture.contains("svg"))
            drawSvg(painter, area, picture["svg"].toString());
        else
            drawGlyph(painter, area, picture["glyph"].toString(), color(picture["color"].toString("accent")));
        return image;
    }

private:
    QColor color(const QString& name) const
    {
        // A name is first looked up as a colour property in the theme's text; if absent there, it
        // must itself be a value such as "#ff0000". Words that QColor knows, such as "red", are
        // refused.
        const auto themed = QRegularExpression("property color " + name + ": \"(#\\w+)\"").match(m_theme);
        const QString value = themed.hasMatch() ? themed.captured(1) : name;
        require(value.startsWith('#') && QColor(value).isValid(), "unknown colour " + name);
        return QColor(value);
    }

    void drawSvg(QPainter& painter, const QRectF& area, const QString& file) const
    {
        QSvgRenderer svg(contentOf(m_sources.filePath(file)));
        require(svg.isValid(), "invalid drawing " + file);
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
        svg.render(&painter, area);
    }

    // The font turns the name of each of its glyphs into that glyph, as a ligature.
    void drawGlyph(QPainter& painter, const QRectF& area, const QString& name, const QColor& color) const
    {
        // Only a text layout applies ligatures, so the name is shaped like a line of text. A name
        // the font does not know stays a row of several glyphs, which the check below rejects.
        QTextLayout layout(name, m_font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        require(runs.size() == 1 && runs[0].glyphIndexes().size() == 1, "unknown glyph " + name);

        // For an area of 48 by 48 the scale is 48 / 480 = 0.1.
        const qreal scale = qMin(area.width(), area.height()) / EM;
        painter.translate(area.center());
        painter.scale(scale, scale);
        // The path starts at the left end of the baseline and rises to negative y, so its square
        // spans 0 to 480 and -480 to 0. This shift centres it on the origin. The transforms stay
        // on the painter, so nothing meant for image coordinates may be drawn afterwards.
        painter.translate(-EM / 2.0, EM / 2.0);
        painter.fillPath(runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes().constFirst()), color);
    }

    QDir m_sources;
    QString m_theme;
    QFont m_font;
};

void renderManifest(const QString& manifest, const QString& theme, const QString& font, const QDir& output)
{
    // Drawings are found relative to the manifest's own folder.
    const Renderer renderer(QFileInfo(manifest).dir(), theme, font);
    const QJsonObject pictures = QJsonDocument::fromJson(contentOf(manifest)).object();
    for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
        for (const auto& [dpi, folder] : DENSITIES) {
            const QString file = output.filePath(QString("%1/%2.png").arg(folder, picture.key()));
            // A picture's key may contain folders: "buttons/ok" needs "high-res/buttons" to exist
            // before saving.
            output.mkpath(QFileInfo(file).path());
            require(renderer.render(picture->toObject(), dpi).save(file), "cannot write " + file);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when the application object is built, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false"); // Qt grumbles where there is no desktop.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        require(arguments.size() == 5, "usage: renderpictures MANIFEST THEME ICON_FONT OUTPUT_FOLDER");
        renderManifest(arguments[1], arguments[2], arguments[3], arguments[4]);
    } catch (const std::runtime_error& error) {
        // Unlike an index, value(1) gives an empty text when no manifest was named.
        qCritical("%s: %s", qPrintable(arguments.value(1)), error.what());
        return 1;
    }
}
