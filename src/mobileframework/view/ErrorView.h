#pragma once

#include "mobileframework/displayobject/Dialog.h"
#include "mobileframework/view/IErrorMail.h"

#include <memory>

namespace mobileframework {

/// A modal error text with the buttons "close" and "report". Every call opens a new one on top.
/// The report settings last for the run, and are null at first.
class ErrorView : public mobileframework::Dialog {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY textChanged)
    Q_PROPERTY(bool canReport READ canReport CONSTANT)
public:
    using Dialog::Dialog;

    static void show(const QString& text);
    /// Takes the text from the installed text source.
    static void showKey(const QString& key);

    /// Without a mail sender the popup has no report button.
    static void setErrorMail(std::shared_ptr<IErrorMail> errorMail);
    /// The product's name in the subject.
    static void setApplicationName(const QString& name);
    static void setReportTo(const QString& address);
    /// The contact address at the top of the report; null leaves that line out.
    static void setReportFrom(const QString& address);
    static QString reportFrom();

    static bool canReport();
    /// Closes the popup and mails its text.
    Q_INVOKABLE void sendMail();

signals:
    void textChanged();

private:
    QString m_text;
};

} // namespace mobileframework
