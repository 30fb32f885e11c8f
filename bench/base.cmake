velmora_add_bench(bench_base ${CMAKE_CURRENT_LIST_DIR}/PreferenceStoreBench.cpp)
