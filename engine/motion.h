#pragma once

#include <array>
#include <cstdint>

class TCanvas;
class TCard;
class TGame;
class TMve;
class TStack;
class TStackTable;

// One card in flight from Source to Dest.
class MotionMve {
public:
    TStack* Dest = nullptr;
    TStack* Source = nullptr;
    bool Starting = true;
    TCard* Card = nullptr;
    TMve* Move = nullptr; // the step that asked for the motion; owned by the history
    int TargetX = 0, TargetY = 0;
    int StepsLeft = 0;
    uint8_t Kind = 0;

    MotionMve(TStack* Dest, TStack* Source, uint8_t Kind);
    // The card, drawn from Table's pictures, sets off from (StartX, StartY).
    void Start(const TStackTable& Table, int StartX, int StartY, int TargetX, int TargetY);
};

// The card motions of automatic moves, played strictly one after another on the timer.
class Motion_Q {
public:
    static constexpr int Capacity = 200;

    int Count = 0;
    std::array<MotionMve*, Capacity> Slots{};
    int Head = 0;

    explicit Motion_Q(TGame& Owner) : Owner(Owner) {}
    ~Motion_Q();
    Motion_Q(const Motion_Q&) = delete;
    Motion_Q& operator=(const Motion_Q&) = delete;

    bool Add(TCanvas& Canvas, TMve* Step);
    TMve* AddChain(TCanvas& Canvas, TMve* Head);
    MotionMve* Current() const;
    void Next(TCanvas& Canvas);
    void Clear();

private:
    void Free();
    TGame& Owner;
};
