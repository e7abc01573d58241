/*
 * Parses the list texts of the tables. Both triple formats go through `parseNumbers`, which
 * ignores what the separators are, and are then cut into groups of three.
 */
#include "localserver/data/Lists.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace kordane::localserver {

namespace {

template <class Triple>
std::vector<Triple> parseTriples(std::string_view text) {
    const std::vector<int> numbers = parseNumbers(text);
    if (numbers.size() % 3 != 0) throw std::runtime_error("not a list of triples: " + std::string(text));
    std::vector<Triple> triples;
    for (size_t i = 0; i < numbers.size(); i += 3) triples.push_back({numbers[i], numbers[i + 1], numbers[i + 2]});
    return triples;
}

} // namespace

std::vector<Drop> parseAwards(std::string_view text) {
    return parseTriples<Drop>(text);
}

std::vector<Placement> parseLineUp(std::string_view text) {
    return parseTriples<Placement>(text);
}

std::vector<int> parseNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (size_t at = 0; at < text.size();) {
        // The number is parsed straight into a new last element; the throw discards the list if
        // that fails.
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) throw std::runtime_error("not a list of numbers: " + std::string(text));
        // Steps over one separator, whatever it is: "12:00-18:00" gives 12, 0, 18, 0. A single
        // trailing separator is accepted, and an empty text gives an empty list.
        at = end - text.data() + 1;
    }
    return numbers;
}

} // namespace kordane::localserver
