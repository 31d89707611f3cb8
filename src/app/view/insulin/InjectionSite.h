#pragma once

#include <QPoint>
#include <QString>

namespace app {

/// One of the four places for an insulin. Left and right are the patient's.
struct InjectionSite {
    enum class Insulin { Rapid, Long };
    static constexpr int COUNT = 4;

    Insulin insulin = Insulin::Rapid;
    /// 1 to 4: lower left, lower right, upper right, upper left. Any other counts as 4.
    int number = 1;

    /// The site so many steps on; 1 follows 4.
    InjectionSite after(qint64 steps) const;
    bool isLeft() const { return number != 2 && number != 3; }
    /// "Left thigh".
    QString name() const;
    /// The top left corner of the site's marker on the body picture, in pixels.
    QPoint markerPosition(bool isTablet, int densityClass) const;
};

} // namespace app
