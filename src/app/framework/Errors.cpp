/*
 * Turns the error text or the exception of database work into a popup and a plain true or false;
 * only a null text counts as success.
 */
#include "app/framework/Errors.h"

#include "mobileframework/view/ErrorView.h"
#include "sqlite/SQLError.h"

namespace app {

bool succeeded(const QString& error)
{
    if (!error.isNull())
        mobileframework::ErrorView::show(error);
    return error.isNull();
}

bool showingErrors(const std::function<void()>& work)
{
    return succeeded(sqlite::errorOf(work));
}

} // namespace app
