# What a care service sets for its own build. The defaults are for development.

string(REPEAT "Ab3dEf6h" 8 development_key)

set(HALVENA_VERSION "1.0.0" CACHE STRING "Version number, shown in titles and sent at login")
set(HALVENA_SCRAMBLING_KEY "${development_key}" CACHE STRING "Key shared with the back end: 64 letters and digits")
set(HALVENA_DEDICATED_HOST "care.example.org" CACHE STRING "Host of the back end on the dedicated network")
set(HALVENA_SUPPORT_ADDRESS "errors@example.org" CACHE STRING "Mail address that receives error reports")
set(HALVENA_SERVICE_WEB "http://www.example.org" CACHE STRING "About screen: the care service's web address")
set(HALVENA_SERVICE_MAIL "support@example.org" CACHE STRING "About screen: the care service's mail address")
set(HALVENA_SERVICE_SOCIAL "http://social.example.org/ornevo" CACHE STRING "About screen: the care service's social page")
set(HALVENA_MAKER_WEB "http://maker.example.org" CACHE STRING "About screen: the maker's web address")
set(HALVENA_MAKER_MAIL "hello@maker.example.org" CACHE STRING "About screen: the maker's mail address")

string(LENGTH "${HALVENA_SCRAMBLING_KEY}" key_length)
if(NOT key_length EQUAL 64 OR NOT HALVENA_SCRAMBLING_KEY MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "HALVENA_SCRAMBLING_KEY must be 64 letters and digits")
endif()

configure_file(src/platform/BuildSettings.h.in generated/platform/BuildSettings.h @ONLY ESCAPE_QUOTES)
