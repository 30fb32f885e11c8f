#pragma once
// A program run to its end by a test: its arguments, what it is fed on standard input, and what
// it wrote to standard output and standard error.

#include <string>
#include <vector>

namespace velmora::test {

struct ProgramRun {
    std::string out;
    std::string err;
    int status = -1; // the exit status; -1 when it did not exit by itself
};

// Runs `command` (the program's path, then its arguments), feeding `input` on standard input.
// Standard output and error are read as they come, so a long output never blocks the program.
ProgramRun runProgram(const std::vector<std::string>& command, const std::string& input = "");

} // namespace velmora::test
