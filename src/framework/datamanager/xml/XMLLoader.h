#pragma once

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

namespace framework {

/// Reads the configuration file and keeps it for the run.
class XMLLoader : public QObject {
    Q_OBJECT
public:
    /// The texts of the root's child elements, by name.
    using Document = QHash<QString, QString>;

    using QObject::QObject;

    /// Reads a file of the application. Later, and only while the context lives, one listener is called:
    /// the first once the document is kept, the second for a file that is missing or not well-formed.
    static void load(const QString& url, QObject* context, const std::function<void()>& completed,
                     const std::function<void(const QString& error)>& failed);

    /// Null before the first completed load.
    static const Document* getXML();
    /// The text of one element; null when there is none.
    static QString element(const QString& name);

private:
    std::optional<Document> m_document;
};

} // namespace framework
