/*
 * Finds a QML file by its base name and builds its item in two phases, so that parent, initial
 * properties and preparation are in place before the bindings run.
 */
#include "mobileframework/Layouts.h"

#include "mobileframework/ApplicationWindow.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>

namespace mobileframework {
namespace {

QUrl urlOf(const QString& name)
{
    // The resources are scanned once, at the first call. A multi-hash keeps files of the same name
    // in different folders apart, so that the count below exposes the duplicate.
    static const auto urls = [] {
        QMultiHash<QString, QUrl> found;
        for (QDirIterator files(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            const QFileInfo file = files.nextFileInfo();
            // The path begins with ":/qml", so the prefix makes it "qrc:/qml/...".
            found.insert(file.baseName(), QUrl("qrc" + file.filePath()));
        }
        return found;
    }();
    if (urls.count(name) != 1)
        qFatal("There must be exactly one %s.qml", qPrintable(name));
    return urls.value(name);
}

} // namespace

QQuickItem* Layouts::create(const QString& name, QQuickItem* parent, const QVariantMap& properties,
                            const Preparation& prepare)
{
    Q_ASSERT_X(ApplicationWindow::current(), "Layouts", "no window has been made");
    QQmlEngine* engine = ApplicationWindow::current()->engine();
    QQmlComponent component(engine, urlOf(name));
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(engine->rootContext()));
    if (!item)
        qFatal("%s.qml gives no item: %s", qPrintable(name), qPrintable(component.errorString()));

    // The first call sets the owner that deletes the item, the second the item in which it is
    // shown.
    item->setParent(parent);
    item->setParentItem(parent);
    component.setInitialProperties(item, properties);
    if (prepare)
        prepare(item);
    component.completeCreate();
    // An error this late is only logged, and the item is still returned.
    if (component.isError())
        qWarning("%s", qPrintable(component.errorString()));
    return item;
}

QString Layouts::layoutOf(const QString& className)
{
    return className.section("::", -1) + "Layout";
}

} // namespace mobileframework
