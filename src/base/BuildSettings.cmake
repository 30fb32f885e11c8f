# Build settings: every service host, store page, document address and the support address.
# Each is a cache variable named VELMORA_<NAME> (set it with -D at configure time) and can be
# overridden when the program runs by an environment variable of the same name.
# Rows: field|kind|default. Kinds: site (scheme and host), page (a full address), mail.
# Maker-only addresses default to the reserved .invalid domain so nothing reaches a stranger.
set(VELMORA_BUILD_SETTING_ROWS
    "lookupServiceBase|site|https://lookup.velmora.invalid"
    "overviewServiceBase|site|https://overview.velmora.invalid"
    "configServerBase|site|https://config.velmora.invalid"
    "servicesPortal|site|https://services.gst.gov.in"
    "paymentPortal|site|https://payment.gst.gov.in"
    "registrationPortal|site|https://reg.gst.gov.in"
    "mainPortal|site|https://www.gst.gov.in"
    "gstManualSite|site|https://www.kvic.gov.in"
    "ewayBillPortal|site|https://ewaybillgst.gov.in"
    "ewayBillDocsSite|site|https://docs.ewaybillgst.gov.in"
    "appStorePage|page|https://store.velmora.invalid/app/velmora"
    "reviewStorePage|page|https://store.velmora.invalid/app/velmora?action=write-review"
    "invoiceAppStorePage|page|https://store.velmora.invalid/app/velmora-invoice"
    "makerAppsStorePage|page|https://store.velmora.invalid/developer/velmora"
    "privacyPolicyAddress|page|https://www.velmora.invalid/privacy-policy"
    "termsOfUseAddress|page|https://www.velmora.invalid/terms-of-use"
    "supportAddress|mail|support@velmora.invalid"
)

set(rows "")
foreach(row ${VELMORA_BUILD_SETTING_ROWS})
    string(REPLACE "|" ";" parts "${row}")
    list(GET parts 0 field)
    list(GET parts 1 kind)
    list(GET parts 2 default)
    string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" variable "${field}")
    string(TOUPPER "VELMORA_${variable}" variable)
    set(${variable} "${default}" CACHE STRING "Build setting ${field} (${kind})")
    set(value "${${variable}}")
    if(kind STREQUAL "mail")
        set(pattern "^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+$")
    else()
        set(pattern "^https://[A-Za-z0-9.:/?=&%_~+,;!*'()@-]+$")
    endif()
    if(NOT value MATCHES "${pattern}")
        message(FATAL_ERROR "${variable}=\"${value}\": expected ${kind} matching ${pattern}")
    endif()
    string(TOUPPER "${kind}" kind)
    string(SUBSTRING "${kind}" 0 1 first)
    string(SUBSTRING "${kind}" 1 -1 rest)
    string(TOLOWER "${rest}" rest)
    string(APPEND rows "    X(${field}, \"${variable}\", \"${value}\", ${first}${rest}) \\\n")
endforeach()
set(VELMORA_BUILD_SETTINGS_ROWS "${rows}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettingsTable.h.in
               ${CMAKE_BINARY_DIR}/generated/base/BuildSettingsTable.h @ONLY)
target_include_directories(velmora_base PUBLIC ${CMAKE_BINARY_DIR}/generated)
