#pragma once

#include <string_view>
#include <vector>

/// The two kinds of list that the tables hold as text. A malformed one throws `std::runtime_error`.
namespace kordane::localserver {

struct Drop {
    int itemId;
    int count;
    int percent;
};

struct Placement {
    int position;
    int id;
    int level;
};

/// "itemId:count:percent;..."
std::vector<Drop> parseAwards(std::string_view text);

/// "position:id:level;..."
std::vector<Placement> parseLineUp(std::string_view text);

/// Whole numbers with any one character between them, as in "101;102" or "12:00-18:00".
std::vector<int> parseNumbers(std::string_view text);

} // namespace kordane::localserver
