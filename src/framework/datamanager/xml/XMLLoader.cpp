/*
 * Parses a flat XML file into a table of texts and keeps it in one shared object for later
 * look-ups. load() defers the work to the event loop, and only a successful read replaces the kept
 * document, before the listener is called.
 */
#include "framework/datamanager/xml/XMLLoader.h"

#include "platform/Device.h"

#include <QFile>
#include <QTimer>
#include <QXmlStreamReader>

namespace framework {
namespace {

/// Gives the error text, or null.
QString read(const QString& path, XMLLoader::Document& document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();

    QXmlStreamReader xml(&file);
    // Enters the root, whatever its name; the loop then ends at the root's end tag or at an error.
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        // Text of nested elements is joined in, and a repeated name keeps its last text.
        document.insert(name, xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
    }
    // Reads on behind the root, so that an error there also fails the load.
    while (!xml.atEnd())
        xml.readNext();
    return xml.hasError() ? xml.errorString() : QString();
}

} // namespace

void XMLLoader::load(const QString& url, QObject* context, const std::function<void()>& completed,
                     const std::function<void(const QString&)>& failed)
{
    // Captures copies, as the caller's arguments may be gone when this runs.
    QTimer::singleShot(0, context, [=] {
        const QString path = platform::Device::current().applicationFile(url);
        Document document;
        if (const QString error = read(path, document); !error.isNull()) {
            failed(path + ": " + error);
            return;
        }
        platform::singleInstance<XMLLoader>()->m_document = std::move(document);
        completed();
    });
}

const XMLLoader::Document* XMLLoader::getXML()
{
    const auto& document = platform::singleInstance<XMLLoader>()->m_document;
    return document ? &*document : nullptr;
}

QString XMLLoader::element(const QString& name)
{
    const Document* document = getXML();
    return document ? document->value(name) : QString();
}

} // namespace framework
