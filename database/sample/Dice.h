#pragma once

#include <iterator>
#include <random>

namespace harbane::sample {

/// Chance that gives the same throws on every machine, which the standard distributions do not promise.
class TDice
{
public:
    explicit TDice(unsigned seed) : FEngine(seed) {}

    /// Both ends are included.
    int Between(int low, int high) { return low + static_cast<int>(FEngine() % static_cast<unsigned>(high - low + 1)); }

    bool Percent(int chance) { return Between(1, 100) <= chance; }

    template <typename TList>
    const auto& Pick(const TList& list)
    {
        return *std::next(std::begin(list), Between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    std::mt19937 FEngine;
};

} // namespace harbane::sample
