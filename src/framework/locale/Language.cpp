/*
 * Moves the three texts into the members and hands the parent to QObject.
 */
#include "framework/locale/Language.h"

namespace framework {

Language::Language(QString code, QString description, QString regionName, QObject* parent)
    : QObject(parent)
    , m_code(std::move(code))
    , m_description(std::move(description))
    , m_regionName(std::move(regionName))
{
}

} // namespace framework
