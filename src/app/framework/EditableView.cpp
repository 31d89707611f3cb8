/*
 * Runs an edit screen from its buttons to the stored record. A tap on save reaches save(), which
 * lists a new record and hands it to RecordSaver; the answer closes the screen or unlocks it
 * again. The screen edits the list's own record, so leaving without a save ends in the destructor,
 * which puts the stored values back. m_saving joins the two paths: while it is set, no second save
 * starts and the destructor leaves the record alone.
 */
#include "app/framework/EditableView.h"

#include "app/framework/MobileManager.h"
#include "app/framework/RecordSaver.h"
#include "mobileframework/Layouts.h"
#include "mobileframework/container/TabbedViewNavigator.h"
#include "sqlite/SQLError.h"
#include "sqlite/upload/RemoteKeys.h"

#include <QGuiApplication>

using mobileframework::Layouts;

namespace app {

EditableView::~EditableView()
{
    if (!m_saving)
        discardChanges();
}

MobileManager* EditableView::manager() const
{
    return qobject_cast<MobileManager*>(data().value<EditData>().manager);
}

void EditableView::componentComplete()
{
    mobileframework::MainView::componentComplete();
    QQuickItem* backButton = Layouts::create("BackButton", this);
    connect(backButton, SIGNAL(clicked()), this, SLOT(close()));
    setNavigationContent(backButton);

    m_persistanceButton = Layouts::create("PersistanceButton", this);
    connect(m_persistanceButton, SIGNAL(save()), this, SLOT(onSaveClicked()));
    connect(m_persistanceButton, SIGNAL(cancel()), this, SLOT(cancel()));
    if (auto* tabs = findChild<mobileframework::TabbedViewNavigator*>(QString(), Qt::FindDirectChildrenOnly))
        tabs->setFooter(m_persistanceButton);
    else
        setFooter(m_persistanceButton);
}

void EditableView::onSaveClicked()
{
    // A soft keyboard holds back the word that is being typed.
    QGuiApplication::inputMethod()->commit();
    if (isActive() && !m_saving)
        save();
}

void EditableView::save()
{
    const auto record = entity();
    if (!manager() || !record) {
        close();
        return;
    }
    if (m_saving)
        return;

    const framework::EntityListPtr list = manager()->entities();
    // A second try after a failed save finds the record already listed and must not list it twice.
    if (record->isAdded() && list && !list->contains(record))
        list->addEntity(record);
    setSaving(true);
    // The answer may come from within this call, so the screen is locked first; locked afterwards,
    // it would stay so after a failure. It may also come after the screen is gone, hence the weak
    // pointer.
    RecordSaver::save(record, manager(), [manager = manager(), screen = QPointer(this)](bool isStored) {
        // A list screen that the patient went back to meanwhile has read its list too early.
        if (!(screen && screen->isActive()) && manager->entities())
            manager->cancel();
        // m_saving stays set here, so that the destructor does not undo what was just stored.
        if (screen && isStored)
            screen->close();
        else if (screen)
            screen->setSaving(false);
    });
}

void EditableView::setSaving(bool saving)
{
    m_saving = saving;
    setBusy(saving);
    setEnabled(!saving);
    m_persistanceButton->setEnabled(!saving);
}

void EditableView::discardChanges()
{
    const auto record = entity();
    if (!record)
        return;
    // save() may have listed a new record that then could not be stored.
    if (record->isAdded() && manager() && manager()->entities())
        manager()->entities()->deleteEntity(record);
    if (!record->isModified())
        return;

    sqlite::MobileEntityPtr stored;
    // The error text is dropped: this runs in the destructor, which must not throw.
    sqlite::errorOf([&] { stored = sqlite::RemoteKeys::storedRow(record->type(), record->rowid()); });
    if (!stored)
        return;
    // The values go into the existing object, because the list holds that same one.
    for (const framework::EntityField& field : record->type().fields())
        field.setValue(*record, field.value(*stored));
    record->markAsUnchanged();
}

} // namespace app
