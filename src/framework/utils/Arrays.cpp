#include "framework/utils/Arrays.h"

#include <QAbstractItemModel>

namespace framework {

bool Arrays::isEmpty(const QVariant& value)
{
    if (const auto* model = qobject_cast<QAbstractItemModel*>(value.value<QObject*>()))
        return model->rowCount() == 0;
    // Qt would take a text for a list of its characters.
    if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray)
        return true;
    return value.toList().isEmpty();
}

} // namespace framework
