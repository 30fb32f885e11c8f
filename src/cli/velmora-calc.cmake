# velmora-calc: the calculator engine on the command line.
add_executable(velmora-calc
    VelmoraCalc.cpp
    VelmoraCalcOutput.cpp
)
target_link_libraries(velmora-calc PRIVATE velmora_core)
