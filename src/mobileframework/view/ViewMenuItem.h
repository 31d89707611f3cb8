#pragma once

#include <QQuickItem>

namespace mobileframework {

/// An entry of a screen's view menu. Its object name is also that of the button that shows it.
class ViewMenuItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY changed)
    /// The name of its picture.
    Q_PROPERTY(QString icon MEMBER m_icon NOTIFY changed)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY changed)
public:
    using QObject::QObject;
    ViewMenuItem(const QString& name, QString label, QString icon, QObject* parent);

    QString label() const { return m_label; }
    void setLabel(const QString& label);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Acts on a tap. The anchor is the control that the menu was opened from.
    virtual void trigger(QQuickItem* anchor);

signals:
    void clicked();
    void changed();

private:
    QString m_label;
    QString m_icon;
    bool m_enabled = true;
};

} // namespace mobileframework
