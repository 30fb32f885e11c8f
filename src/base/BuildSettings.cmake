# Build settings: every service host, store page, document address, the support address and the
# support mail's subject.
# Each is a cache variable named VELMORA_<NAME> (set it with -D at configure time) and can be
# overridden when the program runs by an environment variable of the same name.
# Rows: field|kind|default. Kinds: site (scheme and host), page (a full address), mail, text (one
# line of text).
# Maker-only addresses default to the reserved .invalid domain so nothing reaches a stranger.
set(VELMORA_BUILD_SETTING_ROWS
    "lookupServiceBase|site|https://lookup.velmora.invalid"
    "overviewServiceBase|site|https://overview.velmora.invalid"
    "configServerBase|site|https://config.velmora.invalid"
    # The member of the configuration file that carries the lowest version needing no update.
    "configVersionMember|text|iOS_version"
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
    "ledgerleafStorePage|page|https://store.velmora.invalid/app/ledgerleaf"
    "stockwiseStorePage|page|https://store.velmora.invalid/app/stockwise"
    "rupeeDiaryStorePage|page|https://store.velmora.invalid/app/rupee-diary"
    "emiPlannerStorePage|page|https://store.velmora.invalid/app/emi-planner"
    "unitShiftStorePage|page|https://store.velmora.invalid/app/unit-shift"
    "tipSplitStorePage|page|https://store.velmora.invalid/app/tip-split"
    "scanDeskStorePage|page|https://store.velmora.invalid/app/scan-desk"
    "quickQuoteStorePage|page|https://store.velmora.invalid/app/quick-quote"
    "paySlipsStorePage|page|https://store.velmora.invalid/app/pay-slips"
    "shopClockStorePage|page|https://store.velmora.invalid/app/shop-clock"
    "coinCounterStorePage|page|https://store.velmora.invalid/app/coin-counter"
    "privacyPolicyAddress|page|https://www.velmora.invalid/privacy-policy"
    "termsOfUseAddress|page|https://www.velmora.invalid/terms-of-use"
    "supportAddress|mail|support@velmora.invalid"
    # The support inbox sorts mail by this subject.
    "supportMailSubject|text|Feedback for Velmora iOS"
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
    set(backslash -1)
    if(kind STREQUAL "mail")
        set(pattern "^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+$")
    elseif(kind STREQUAL "text")
        # One line of text, without the quote and backslash that would end or bend the C++
        # string it becomes.
        set(pattern "^[^\"\n\r\t]+$")
        string(FIND "${value}" "\\" backslash)
    else()
        set(pattern "^https://[A-Za-z0-9.:/?=&%_~+,;!*'()@-]+$")
    endif()
    if(NOT value MATCHES "${pattern}" OR NOT backslash EQUAL -1)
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
