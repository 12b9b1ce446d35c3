#include "cards/rand.h"

#include <QTime>

thread_local constinit TRand* DealRand = nullptr;

namespace {
uint32_t SystemState = 0;
constexpr uint32_t SeedDrawRange = 63000;
} // namespace

void SeedSystemRandom(uint32_t State) {
    SystemState = State;
}

void SeedSystemRandomFromClock() {
    const QTime Now = QTime::currentTime();
    SeedSystemRandom(
        uint32_t(((Now.hour() * 60 + Now.minute()) * 60 + Now.second()) * 1000 + Now.msec()));
}

uint32_t SystemRandom(uint32_t R) {
    SystemState = SystemState * 134775813u + 1u;
    return uint32_t((uint64_t(SystemState) * R) >> 32);
}

TRand::TRand() {
    const uint32_t R1 = SystemRandom(SeedDrawRange);
    const uint32_t R2 = SystemRandom(SeedDrawRange);
    Seed = ((R1 << 16) | R2) & 0x7FFFFFFF;
    SavedSeed = Seed;
}

int TRand::Next(int N) {
    Seed = (Seed * 214013u + 2531011u) & 0x7FFFFFFF;
    const int V = int((Seed & 0x7FFF0000) >> 16);
    return V % N;
}
