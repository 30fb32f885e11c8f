# From a tile's tap to the page's load finished, with Qt WebEngine cold and warm, and the
# process's resident memory around it (see ToolsWebOpen.cpp).
if(VELMORA_BUILD_UI)
    qt_add_executable(velmora-tools-web-open ${CMAKE_CURRENT_LIST_DIR}/ToolsWebOpen.cpp)
    target_link_libraries(velmora-tools-web-open PRIVATE velmora_tools_ui velmora_tools_uiplugin
                                                         velmora_base_ui velmora_base_uiplugin
                                                         PkgConfig::HTTPLIB Qt6::Test)
    target_include_directories(velmora-tools-web-open PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(velmora-tools-web-open PRIVATE
        VELMORA_SCREENSHOTS_DIR="${CMAKE_SOURCE_DIR}/build/screenshots")
endif()
