#pragma once

#include "app/framework/MainView.h"

namespace app {

/// The second tab of the reading editor.
class GlucoseEditNotesView : public app::MainView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY dataChanged)
public:
    explicit GlucoseEditNotesView(QQuickItem* parent = nullptr);

    QString notes() const;
    void setNotes(const QString& notes);

protected:
    void viewDeactivate() override;
};

} // namespace app
