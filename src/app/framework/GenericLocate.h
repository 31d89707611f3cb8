#pragma once

#include "framework/locale/IGenericLocale.h"

namespace app {

/// Gives the libraries the texts of the application's bundle.
class GenericLocate : public framework::IGenericLocale {
public:
    QString getText(const QString& key) const override;
};

} // namespace app
