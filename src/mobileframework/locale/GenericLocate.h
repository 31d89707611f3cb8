#pragma once

#include "framework/locale/IGenericLocale.h"

namespace mobileframework {

/// The text source that reads the screen library's own bundle.
class GenericLocate : public framework::IGenericLocale {
public:
    QString getText(const QString& key) const override;
};

} // namespace mobileframework
