# velmora-sandbox and the server behind it. cpp-httplib stays out of velmora_core: only this
# library, the program and the tests that start a loopback server link it.
add_library(velmora_sandbox_server STATIC
    ${CMAKE_CURRENT_LIST_DIR}/VelmoraSandboxLoopback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VelmoraSandboxServer.cpp
)
target_include_directories(velmora_sandbox_server PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(velmora_sandbox_server PUBLIC PkgConfig::HTTPLIB
                                                    nlohmann_json::nlohmann_json Threads::Threads)

add_executable(velmora-sandbox ${CMAKE_CURRENT_LIST_DIR}/VelmoraSandboxMain.cpp)
target_link_libraries(velmora-sandbox PRIVATE velmora_sandbox_server)
target_compile_definitions(velmora-sandbox PRIVATE
    VELMORA_DEFAULT_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures/sandbox")
