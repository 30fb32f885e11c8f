# Tests of the lookup screens' own rules: the saved list, My GSTIN's buttons and the QR picture.
# zbar reads the QR pictures back; only this test links it.
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
velmora_add_test(test_lookup_screens_core
    ${CMAKE_CURRENT_LIST_DIR}/OwnGstinTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrImageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SavedLookupsTest.cpp
    LIBS PkgConfig::ZBAR
)

# The screens' controllers against the sandbox server, with a manual queue and a temporary store.
if(VELMORA_BUILD_UI)
    velmora_add_test(test_lookup_screens_ui
        ${CMAKE_CURRENT_LIST_DIR}/GSTQRVCTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/GSTverfyVCTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/MyGSTVCTest.cpp
        ${CMAKE_CURRENT_LIST_DIR}/PageViewVCTest.cpp
        LIBS velmora_lookup_ui velmora_sandbox_server Qt6::Test
    )
endif()

# The screens in an offscreen window, clicked and typed into; screenshots go to build/screenshots.
if(VELMORA_BUILD_UI)
    velmora_add_test(test_lookup_screens_e2e
        ${CMAKE_CURRENT_LIST_DIR}/LookupScreensEndToEndTest.cpp
        LIBS velmora_lookup_ui velmora_lookup_uiplugin velmora_base_ui velmora_base_uiplugin
             velmora_sandbox_server PkgConfig::ZBAR Qt6::Test Qt6::Quick
    )
    # The UI tests' shared helpers.
    target_include_directories(test_lookup_screens_e2e PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(test_lookup_screens_e2e PRIVATE
        VELMORA_SCREENSHOTS_DIR="${CMAKE_SOURCE_DIR}/build/screenshots")
endif()
