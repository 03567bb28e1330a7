#pragma once
// A replaceable source of random numbers for RandomUtil and the weighted pick.

namespace QV::Core {

class IRandom {
public:
    virtual ~IRandom() = default;
    virtual float Next() = 0;                // [0, 1)
    virtual double NextDouble() = 0;         // [0, 1)
    virtual int Next(int size) = 0;          // [0, size)
    virtual int Next(int low, int high) = 0; // [low, high)
};

}  // namespace QV::Core
