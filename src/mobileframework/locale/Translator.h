#pragma once

#include <QTranslator>

namespace mobileframework {

/// Answers qsTrId() in QML and qtTrId() in C++ while it lives: from the application's bundle, else from the
/// screen library's, else from the framework's. A key that none has is warned of.
class Translator : public QTranslator {
public:
    Translator();

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char* comment, int count) const override;
};

} // namespace mobileframework
