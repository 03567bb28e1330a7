#pragma once
// A scripted IRandom for tests: every call answers the configured value.

#include "QV.Core/Utils/i_random.h"

namespace QV::Core::Testing {

struct FakeRandom final : IRandom {
    float value = 0.0f;  // Next() and NextDouble()
    int integer = 0;     // Next(size) and Next(low, high), before clamping into the range

    float Next() override { return value; }
    double NextDouble() override { return value; }
    int Next(int size) override { return integer < size ? integer : size - 1; }
    int Next(int low, int high) override { return integer < low ? low : (integer < high ? integer : high - 1); }
};

}  // namespace QV::Core::Testing
