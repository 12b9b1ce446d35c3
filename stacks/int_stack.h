#pragma once

#include <array>
#include <cstddef>

// A small fixed stack of integers: a stack's overlap list holds at most one entry for
// every other stack of the table.
class TIntStk {
public:
    static constexpr int Capacity = 101;

    int Count = 0;
    std::array<int, Capacity> Items{};

    void Push(int V) {
        if (Count < Capacity) Items[size_t(Count++)] = V;
    }
    int Get(int I) const { return I < 0 ? 0 : Items[size_t(I)]; }
    void Clear() { Count = 0; }
    bool Contains(int V) const {
        for (int I = 0; I < Count; ++I)
            if (Items[size_t(I)] == V) return true;
        return false;
    }
    int GetCount() const { return Count; }
};
