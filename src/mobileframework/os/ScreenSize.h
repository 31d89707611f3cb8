#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace mobileframework {

/// The size and density class of the running application; before it has a window, those of the device.
class ScreenSize : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(qreal scale READ scale CONSTANT)
    Q_PROPERTY(bool animated READ animated CONSTANT)
public:
    using QObject::QObject;

    /// Whether a side measures five inches or more.
    Q_INVOKABLE static bool isTablet();

    Q_INVOKABLE static bool haveVeryLowerResolution() { return densityClass() == 120; }
    Q_INVOKABLE static bool haveLowerResolution() { return densityClass() == 160; }
    Q_INVOKABLE static bool haveNormalResolution() { return densityClass() == 240; }
    Q_INVOKABLE static bool haveHighResolution() { return densityClass() == 320; }
    Q_INVOKABLE static bool haveVeryHighResolution() { return densityClass() == 480; }

    /// The pixels of a size given for 160 dpi, cut towards zero.
    Q_INVOKABLE static int toSizeFromLowerDensity(int size);

    static int densityClass();
    /// 0.75, 1, 1.5 or 2 for the classes up to 320 dpi, and 3 for any other.
    static qreal scale();
    /// The folder of "assets/images" that holds the pictures of the class.
    static QString densityFolder();
    /// Whether changes on the screen take time.
    static bool animated();
};

} // namespace mobileframework
