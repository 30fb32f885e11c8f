#pragma once
// A property a fuzz target checks: when it does not hold, the input is a finding, so stop with
// a message libFuzzer keeps beside the input.

#include <cstdio>
#include <cstdlib>

#define VELMORA_FUZZ_CHECK(condition)                                                              \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
