#pragma once

#include <string>

namespace kordane {

/// What an experience bar shows for the experience within a level and the amount that completes it.
struct ExpUtil {
    /// From 0 to 1.
    static double getExpRate(int curExp, int nextExp);
    /// "35/100", or "MAX" beyond the last level.
    static std::string getExpStr(int curExp, int nextExp);
};

} // namespace kordane
