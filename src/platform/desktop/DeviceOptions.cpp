/*
 * Declares the desktop's command-line options and turns the parsed values into a device profile.
 * The parser must have been through addTo() and have parsed its arguments before profileOf() reads
 * it. Values are checked while the profile is filled, and the first bad one ends the work with an
 * exception that carries the complaint.
 */
#include "platform/desktop/DeviceOptions.h"

#include <QCommandLineParser>
#include <QLocale>

#include <stdexcept>

namespace platform {
namespace {

void require(bool condition, const QString& complaint)
{
    if (!condition)
        throw std::invalid_argument(complaint.toStdString());
}

/// Whether the option has the second of its two values.
bool isSecond(const QCommandLineParser& parser, const QString& option, const QString& first,
              const QString& second)
{
    // An option that was not given yields its default here, which passes the same check.
    const QString value = parser.value(option);
    require(value == first || value == second, QString("--%1 takes %2 or %3").arg(option, first, second));
    return value == second;
}

} // namespace

void DeviceOptions::addTo(QCommandLineParser& parser)
{
    parser.addOptions({
        {"device", "phone or tablet.", "KIND", "phone"},
        {"system", "android or ios.", "SYSTEM", "android"},
        {"dpi", "The screen's density (160).", "N", "160"},
        {"points", "The upright screen in points of 160 dpi, as 320x480.", "WxH"},
        {"landscape", "Start with the device turned."},
        {"language", "The device's language, as pt; the desktop's by default.", "CODE",
         QLocale::system().name()},
        {"data-dir", "The storage folder; DIR/documents is the documents folder.", "DIR"},
        {"config", "Read in place of the shipped configuration file.", "FILE"},
    });
}

DeviceProfile DeviceOptions::profileOf(const QCommandLineParser& parser)
{
    DeviceProfile profile;
    if (isSecond(parser, "device", "phone", "tablet"))
        profile.kind = DeviceProfile::Kind::Tablet;
    if (isSecond(parser, "system", "android", "ios"))
        profile.system = DeviceProfile::System::Ios;
    // toInt() gives 0 for a text that is no number, so the check below refuses "abc" as well as
    // "0" and "-5".
    profile.dpi = parser.value("dpi").toInt();
    require(profile.dpi > 0, "--dpi takes a whole number above 0");
    if (parser.isSet("points")) {
        const QStringList sides = parser.value("points").split('x');
        // A missing side becomes 0: "320" gives 320x0, which counts as empty and is refused.
        // Without the option the size stays as the profile has it.
        profile.points = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        require(!profile.points.isEmpty(), "--points takes a size, as 320x480");
    }
    profile.landscape = parser.isSet("landscape");
    profile.language = parser.value("language");
    profile.dataDir = parser.value("data-dir");
    profile.configFile = parser.value("config");
    return profile;
}

} // namespace platform
