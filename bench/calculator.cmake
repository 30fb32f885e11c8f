# Calculator engine: key presses, equals, evaluation and number display.
velmora_add_bench(bench_calculator ${CMAKE_CURRENT_LIST_DIR}/CalculatorBench.cpp)
