#pragma once

#include <cstdio>
#include <cstdlib>

// A property the input broke: the fuzzer keeps the input as a crash.
inline void Require(bool Holds, const char* What) {
    if (Holds) return;
    std::fprintf(stderr, "property broken: %s\n", What);
    std::abort();
}
