#include "framework/utils/Booleans.h"

namespace framework {

bool Booleans::toBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return value.toString() == u'1';
    return value.toDouble() == 1;
}

} // namespace framework
