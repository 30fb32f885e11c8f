# The start-up measurement's helper (see bench/startup.sh): first window mapped and peak RSS.
pkg_check_modules(XCB IMPORTED_TARGET xcb)
if(XCB_FOUND)
    add_executable(velmora-mapwatch ${CMAKE_CURRENT_LIST_DIR}/mapwatch.cpp)
    target_link_libraries(velmora-mapwatch PRIVATE PkgConfig::XCB)
endif()
