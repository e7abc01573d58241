#pragma once

#include <cstdint>
#include <initializer_list>
#include <numeric>
#include <vector>

namespace kordane::localserver {

/// Chance that is the same for the same seeds with every standard library (SplitMix64).
class Dice {
public:
    explicit Dice(uint64_t seed, std::initializer_list<int> salts = {}) : _state(seed) {
        for (const int salt : salts) _state = next() ^ static_cast<uint64_t>(salt);
    }

    size_t below(size_t limit) { return next() % limit; }
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    bool chance(int cases, int outOf) { return between(1, outOf) <= cases; }
    bool percent(int cases) { return chance(cases, 100); }

    template <class T>
    T pick(const std::vector<T>& choices) {
        return choices.at(choices.empty() ? 0 : below(choices.size()));
    }

    /// An index, each as likely as its weight.
    int weighted(const std::vector<int>& weights) {
        int rest = between(1, std::accumulate(weights.begin(), weights.end(), 0));
        int index = 0;
        while ((rest -= weights[index]) > 0) ++index;
        return index;
    }

    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[below(left)]);
    }

private:
    uint64_t next() {
        uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    uint64_t _state;
};

} // namespace kordane::localserver
