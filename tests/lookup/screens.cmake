# Tests of the lookup screens' own rules: the saved list, My GSTIN's buttons and the QR picture.
# zbar reads the QR pictures back; only this test links it.
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
velmora_add_test(test_lookup_screens_core
    ${CMAKE_CURRENT_LIST_DIR}/QrImageTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SavedLookupsTest.cpp
    LIBS PkgConfig::ZBAR
)
