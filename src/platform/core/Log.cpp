/*
 * Prints a problem to stderr and appends it to an installed ProblemLog.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Scope.h"

namespace kordane {

void reportProblemLine(const std::string& line) {
    fmt::print(stderr, "kordane: {}\n", line);
    // `find` gives null without a log, where `get` would create one.
    if (auto* log = Scope::find<ProblemLog>()) log->lines.push_back(line);
}

} // namespace kordane
