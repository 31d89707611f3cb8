#pragma once

#include "mobileframework/displayobject/Dialog.h"

namespace mobileframework {

/// The modal busy popup. There is one at most, and the user cannot close it.
class WaitView : public mobileframework::Dialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
public:
    using Dialog::Dialog;

    /// Opens the popup, or gives the open one the text. A null text stands for the usual one.
    static void show(const QString& text = {});
    /// Removes the popup, however often it was shown.
    static void close();

    void onBackKeyPressed() override { }

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace mobileframework
