#include "app/view/insulin/InjectionManager.h"

#include "app/framework/Errors.h"
#include "sqlite/SQLiteManager.h"

using sqlite::SQLiteManager;

namespace app {

void InjectionManager::loadInjection()
{
    auto row = SQLiteManager::getSingleEntity<Injection>();
    if (row->longinsuline() == 0)
        row->setLonginsuline(Injection::LONG_INSULINE_SITE1);
    if (row->rapidinsuline() == 0)
        row->setRapidinsuline(Injection::RAPID_INSULINE_SITE1);
    m_injection.swap(row);
    emit injectionChanged();
}

void InjectionManager::changeSite()
{
    setSite(site().after(1).number);
    save();
}

void InjectionManager::save()
{
    // Since the copy was read, another panel may have changed or made the row, and a restore taken it away.
    const auto stored = SQLiteManager::getSingleEntity<Injection>();
    if (stored->isAdded()) {
        m_injection->markAsAdded();
    } else {
        keepOtherInsulin(*stored);
        m_injection->setRowid(stored->rowid());
        m_injection->markAsModified(true);
    }
    succeeded(SQLiteManager::saveEntity(m_injection));
}

} // namespace app
