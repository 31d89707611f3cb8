/*
 * Carries a status code and a text from the place that refuses a call to the one that answers it;
 * NotFound, for instance, becomes a fault with the code "404" as text.
 */
#pragma once

#include "amf/Fault.h"

#include <stdexcept>

namespace gateway {

/// Ends a call with a fault.
class ServiceError : public std::runtime_error {
public:
    enum Code { BadRequest = 400, Unauthorized = 401, NotFound = 404, Internal = 500 };

    ServiceError(Code code, const QString& text)
        : std::runtime_error(text.toStdString())
        , m_code(code)
    {
    }

    amf::Fault fault() const { return {QString::number(m_code), what()}; }

private:
    Code m_code;
};

} // namespace gateway
