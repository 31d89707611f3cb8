#pragma once

#include "app/framework/EditData.h"
#include "mobileframework/view/MainView.h"

namespace app {

class MobileManager;

/// The base of the edit screens: a back button, and a bar that saves or cancels. It is pushed with EditData,
/// or with nothing by a screen that stores its settings itself.
///
/// However the screen is left without saving, its record holds again what is stored.
class EditableView : public mobileframework::MainView {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using mobileframework::MainView::MainView;
    ~EditableView() override;

    /// Null without data.
    MobileManager* manager() const;
    sqlite::MobileEntityPtr entity() const { return data().value<EditData>().entity; }

public slots:
    /// Stores and uploads the record, and closes the screen; after a database error it stays. Without a
    /// record it only closes. An override checks its input first.
    virtual void save();
    virtual void cancel() { close(); }

protected:
    void componentComplete() override;

private slots:
    void onSaveClicked();

private:
    void setSaving(bool saving);
    void discardChanges();

    QQuickItem* m_persistanceButton = nullptr;
    bool m_saving = false;
};

} // namespace app
