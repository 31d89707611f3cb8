#pragma once

#include <QString>

namespace framework {

/// A source of texts, for code that does not know which bundle holds them.
class IGenericLocale {
public:
    virtual ~IGenericLocale() = default;

    virtual QString getText(const QString& key) const = 0;
};

} // namespace framework
