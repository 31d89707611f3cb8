#pragma once

#include "mobileframework/displayobject/Dialog.h"

namespace mobileframework {

/// A modal message that stays until its button "close" is tapped. Every call opens a new one on top.
class Message : public mobileframework::Dialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
public:
    using Dialog::Dialog;

    static void show(const QString& text, const QString& title = {});
    /// Takes the texts from the installed text source. A blank title key gives no title.
    static void showKey(const QString& textKey, const QString& titleKey = {});

signals:
    void changed();

private:
    QString m_text;
    QString m_title;
};

} // namespace mobileframework
