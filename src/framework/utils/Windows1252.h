#pragma once

#include <QString>

namespace framework {

/// The Western encoding in which spreadsheets read a CSV file. Qt has it only where it is built with ICU.
class Windows1252 {
public:
    /// A character that it lacks becomes "?".
    static QByteArray encode(const QString& text);
};

} // namespace framework
