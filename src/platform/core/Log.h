#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

namespace kordane {

/// Where it is installed (tests do), problems are collected here as well, so that none passes unnoticed.
struct ProblemLog {
    std::vector<std::string> lines;
};

void reportProblemLine(const std::string& line);

/// Says on stderr that something the client can live without is missing or damaged: a picture, a sound, a text key.
template <class... Args>
void reportProblem(fmt::format_string<Args...> format, Args&&... args) {
    reportProblemLine(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace kordane
