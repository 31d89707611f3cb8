/*
 * Offers a language's code and names as bindable properties, which are filled at construction and
 * stay writable through the property system.
 */
#pragma once

#include <QObject>

namespace framework {

/// A language that the application offers.
class Language : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString code MEMBER m_code NOTIFY codeChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY descriptionChanged)
    Q_PROPERTY(QString regionName MEMBER m_regionName NOTIFY regionNameChanged)
public:
    Language(QString code, QString description, QString regionName, QObject* parent);

    /// As "pt_PT".
    QString code() const { return m_code; }
    /// As "Português".
    QString description() const { return m_description; }
    /// May be null.
    QString regionName() const { return m_regionName; }

signals:
    // Emitted by the setter that moc generates for a MEMBER property, when a write changes the
    // value.
    void codeChanged();
    void descriptionChanged();
    void regionNameChanged();

private:
    QString m_code;
    QString m_description;
    QString m_regionName;
};

} // namespace framework
