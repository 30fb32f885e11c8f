# velmora-lookup: GSTINs checked offline and looked up from the command line, no Qt. libcsv
# reads and writes the CSV; the parts beside main() are a library so that tests link them.
find_path(CSV_INCLUDE_DIR csv.h REQUIRED)
find_library(CSV_LIBRARY csv REQUIRED)

add_library(velmora_lookup_cli STATIC
    ${CMAKE_CURRENT_LIST_DIR}/HeadlessServices.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VelmoraLookupInput.cpp
    ${CMAKE_CURRENT_LIST_DIR}/VelmoraLookupReport.cpp
)
target_include_directories(velmora_lookup_cli PRIVATE ${CSV_INCLUDE_DIR})
target_link_libraries(velmora_lookup_cli PUBLIC velmora_core PRIVATE ${CSV_LIBRARY})

add_executable(velmora-lookup ${CMAKE_CURRENT_LIST_DIR}/VelmoraLookup.cpp)
target_link_libraries(velmora-lookup PRIVATE velmora_lookup_cli)
