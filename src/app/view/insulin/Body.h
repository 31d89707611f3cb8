#pragma once

#include "app/view/insulin/InjectionSite.h"

#include <QQuickItem>
#include <QVariantAnimation>

namespace app {

/// A figure seen from the front, with a marker on an injection site. The first marker blinks twice; after
/// that a marker blinks once, and only when the side changes.
class Body : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// Tablets have pictures and positions of their own.
    Q_PROPERTY(bool tablet MEMBER m_tablet CONSTANT)
    Q_PROPERTY(Marker marker MEMBER m_marker NOTIFY markerChanged)
    Q_PROPERTY(QPoint markerPosition MEMBER m_markerPosition NOTIFY markerChanged)
    Q_PROPERTY(qreal markerOpacity READ markerOpacity NOTIFY markerOpacityChanged)
public:
    enum Marker { NoMarker, LeftMarker, RightMarker };
    Q_ENUM(Marker)

    explicit Body(QQuickItem* parent = nullptr);

    void mark(const InjectionSite& site);

signals:
    void markerChanged();
    void markerOpacityChanged();
    /// The marker has faded out and in again.
    void blinked();

private:
    qreal markerOpacity() const { return m_blink.currentValue().toReal(); }
    void onBlinkFinished();

    bool m_tablet;
    Marker m_marker = NoMarker;
    QPoint m_markerPosition;
    QVariantAnimation m_blink;
    bool m_secondEffect = false;
};

} // namespace app
