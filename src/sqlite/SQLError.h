#pragma once

#include <QString>

#include <stdexcept>

namespace sqlite {

/// What reads, raw statements and connection operations throw.
class SQLError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The database's own message.
    QString details() const { return QString::fromUtf8(what()); }
};

/// Runs database work and gives the text of the error that it throws, or null.
template <typename Work>
QString errorOf(Work&& work)
{
    try {
        work();
        return {};
    } catch (const SQLError& error) {
        return error.details();
    }
}

} // namespace sqlite
