# The WebAssembly build's libraries, under the names the desktop build finds them by, so that the
# core's own CMakeLists.txt files serve both builds unchanged:
#   ICU::uc, ICU::i18n   ICU built from Debian's source by scripts/icu-wasm.sh (VELMORA_WASM_ICU)
#   libcsv               the same, by scripts/libcsv-wasm.sh (VELMORA_WASM_CSV)
#   header-only          nlohmann/json, Boost, {fmt} and fast_float straight from Debian's
#                        packages: their headers are linked into one folder, as the machine's
#                        /usr/include itself must stay out of a WebAssembly compile.
#   Threads::Threads     nothing: the web build runs on one thread.

set(VELMORA_WASM_ICU "" CACHE PATH "ICU built for WebAssembly (scripts/icu-wasm.sh)")
set(VELMORA_WASM_CSV "" CACHE PATH "libcsv built for WebAssembly (scripts/libcsv-wasm.sh)")
foreach(folder VELMORA_WASM_ICU VELMORA_WASM_CSV)
    if(NOT EXISTS "${${folder}}/lib")
        message(FATAL_ERROR "${folder} must name a built library folder; scripts/web.sh sets it")
    endif()
endforeach()

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder nlohmann boost fmt fast_float)
    file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()

# The definitions ICU was built with, which its headers must see the same way.
file(READ ${VELMORA_WASM_ICU}/config.txt icu_definitions)
string(REGEX REPLACE "-D([^ \n]+)" "\\1;" icu_definitions "${icu_definitions}")
string(REGEX REPLACE "[ \n]" "" icu_definitions "${icu_definitions}")

add_library(ICU::data STATIC IMPORTED GLOBAL)
set_target_properties(ICU::data PROPERTIES IMPORTED_LOCATION ${VELMORA_WASM_ICU}/lib/libicudata.a)
add_library(ICU::uc STATIC IMPORTED GLOBAL)
set_target_properties(ICU::uc PROPERTIES
    IMPORTED_LOCATION ${VELMORA_WASM_ICU}/lib/libicuuc.a
    INTERFACE_INCLUDE_DIRECTORIES ${VELMORA_WASM_ICU}/include
    INTERFACE_COMPILE_DEFINITIONS "${icu_definitions}"
    INTERFACE_LINK_LIBRARIES ICU::data)
add_library(ICU::i18n STATIC IMPORTED GLOBAL)
set_target_properties(ICU::i18n PROPERTIES
    IMPORTED_LOCATION ${VELMORA_WASM_ICU}/lib/libicui18n.a
    INTERFACE_LINK_LIBRARIES ICU::uc)

set(CSV_INCLUDE_DIR ${VELMORA_WASM_CSV}/include CACHE PATH "" FORCE)
set(CSV_LIBRARY ${VELMORA_WASM_CSV}/lib/libcsv.a CACHE FILEPATH "" FORCE)

foreach(target nlohmann_json::nlohmann_json fmt::fmt-header-only FastFloat::fast_float)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})
endforeach()
set_target_properties(fmt::fmt-header-only PROPERTIES INTERFACE_COMPILE_DEFINITIONS
                                                      FMT_HEADER_ONLY=1)
set(Boost_INCLUDE_DIRS ${host_headers})
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
