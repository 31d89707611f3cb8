#pragma once

#include "app/framework/EditData.h"
#include "mobileframework/view/MainView.h"

namespace app {

/// The base of every feature screen that is no edit screen: the application's title and a back button.
/// A list screen also calls setManager() and setEditView(), and gets Add, Edit and Delete with them.
class MainView : public mobileframework::MainView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool useBackButton READ useBackButton WRITE setUseBackButton NOTIFY useBackButtonChanged)
public:
    explicit MainView(QQuickItem* parent = nullptr);

    /// False hides the back button and swallows the device's back key.
    bool useBackButton() const { return m_useBackButton; }
    void setUseBackButton(bool use);

signals:
    void useBackButtonChanged();

protected:
    void setManager(sqlite::MobileManager* manager);
    /// The screen that Add and Edit open, and the class of the record that Add makes.
    void setEditView(const mobileframework::ViewClass& editView, const framework::EntityType& entityType);

    void onBackKeyPressed() override;
    /// Holds the manager and no record.
    virtual EditData getData() const { return {m_manager}; }
    virtual void addNewEntity();
    /// Opens the edit screen on the record.
    void edit(const sqlite::MobileEntityPtr& entity);

    void componentComplete() override;

private slots:
    void onBackButtonClicked();

private:
    sqlite::MobileEntityPtr selectedEntity() const;
    void deleteSelectedEntity();

    QQuickItem* m_btnBackButton = nullptr;
    bool m_useBackButton = true;
    sqlite::MobileManager* m_manager = nullptr;
    mobileframework::ViewClass m_editView;
    const framework::EntityType* m_entityType = nullptr;
};

} // namespace app
