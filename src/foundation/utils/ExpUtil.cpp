/*
 * Derives the bar's fill and its label by one rule: only experience above the needed amount counts
 * as the maximum, so 100 of 100 fills the bar but still reads "100/100".
 */
#include "foundation/utils/ExpUtil.h"

#include <algorithm>

#include <fmt/core.h>

namespace kordane {

double ExpUtil::getExpRate(int curExp, int nextExp) {
    if (curExp > nextExp) return 1;
    return nextExp > 0 ? std::max(0.0, static_cast<double>(curExp) / nextExp) : 0;
}

std::string ExpUtil::getExpStr(int curExp, int nextExp) {
    return curExp > nextExp ? "MAX" : fmt::format("{}/{}", curExp, nextExp);
}

} // namespace kordane
