#include "app/view/glucose/GlucoseEditNotesView.h"

#include "app/view/glucose/GlucoseEditView.h"

#include <QGuiApplication>

namespace app {

GlucoseEditNotesView::GlucoseEditNotesView(QQuickItem* parent)
    : MainView(parent)
{
    setActionBarVisible(false);
}

QString GlucoseEditNotesView::notes() const
{
    return GlucoseEditView::readingOf(data())->notes();
}

void GlucoseEditNotesView::setNotes(const QString& notes)
{
    // The text area also reports the text that it starts with, with line ends of its own.
    if (isComponentComplete())
        GlucoseEditView::readingOf(data())->setNotes(notes);
}

void GlucoseEditNotesView::viewDeactivate()
{
    // The soft keyboard would stay over the other tab.
    QGuiApplication::inputMethod()->commit();
    setFocus(false);
}

} // namespace app
