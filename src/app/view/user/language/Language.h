#pragma once

#include "app/framework/MainView.h"

namespace app {

/// The choice of the application's language.
class Language : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    /// Each has its `code`, and its name in itself as `description`.
    Q_PROPERTY(QList<QObject*> languages READ languages CONSTANT)
    Q_PROPERTY(QString currentCode READ currentCode NOTIFY currentCodeChanged)
public:
    explicit Language(QQuickItem* parent = nullptr);

    /// At once and for every later start. When the choice cannot be stored, the language stays.
    Q_INVOKABLE static void changeLanguage(const QString& code);

signals:
    void currentCodeChanged();

private:
    static QList<QObject*> languages();
    static QString currentCode();
};

} // namespace app
