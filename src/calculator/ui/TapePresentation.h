#pragma once
// How the screen reads the tape: sections newest first (one per calculation, or the lines of a
// first calculation not yet filed), rows newest first, with their kinds, heights and the gap
// between calculations; and the tape as shared text. Plain C++ over the engine's state.

#include "calculator/CalculatorEngine.h"
#include "calculator/ui/TapeListModel.h"

#include <cstddef>
#include <string>

namespace velmora {

class TapePresentation {
public:
    TapePresentation(const CalculatorState& state, bool tablet);

    std::size_t rowCount() const;
    // Row i of the whole tape, 0 being the newest line of the newest calculation.
    TapeRow row(std::size_t i) const;

    // Every line, calculations oldest first, joined by line feeds ("" for an empty tape).
    std::string shareText() const;

    static TapeRow::Kind kindOf(const std::string& line);

private:
    const CalculatorState& state_;
    bool tablet_;
};

} // namespace velmora
