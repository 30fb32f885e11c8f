// velmora-tape-fill FOLDER [CALCULATIONS]: writes the kept tape of a busy day (10,000
// calculations unless told) into FOLDER as Velmora keeps it, for bench/keylat.sh to start
// Velmora with a long tape. FOLDER is Velmora's data folder ($XDG_DATA_HOME/velmora).

#include "BusyDayTape.h"

#include "base/ManualQueue.h"
#include "calculator/TapeKeeper.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: velmora-tape-fill FOLDER [CALCULATIONS]\n", stderr);
        return 2;
    }
    const int calculations = argc == 3 ? std::atoi(argv[2]) : 10000;
    velmora::CalculatorEngine engine("en_IN");
    velmora::bench::fillBusyDay(engine, calculations);
    velmora::ManualQueue queue;
    velmora::TapeKeeper keeper(argv[1], queue);
    keeper.changed(engine.state());
    return keeper.flush() ? 0 : 1;
}
