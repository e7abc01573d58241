/*
 * Turns rich text into a flat list of runs, and plain text into markup. `parseMarkup` wraps its
 * input as XML, then `collectRuns` walks the tree depth first, handing each tag a copy of the look
 * around it, so runs come out in reading order.
 */
#include "platform/text/Markup.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace kordane {
namespace {

constexpr int DEEPEST_TAG = 32;
constexpr double SMALLEST_MARKUP_SIZE = 8;
constexpr double LARGEST_MARKUP_SIZE = 120;

// The search resumes behind each replacement, so the `&` in a new `&amp;` is not replaced again.
std::string replaceEvery(std::string text, std::string_view old, std::string_view replacement) {
    for (size_t at = text.find(old); at != std::string::npos; at = text.find(old, at + replacement.size())) {
        text.replace(at, old.size(), replacement);
    }
    return text;
}

void collectRuns(const pugi::xml_node& parent, const TextRun& look, int depth, std::vector<TextRun>& runs) {
    const auto write = [&](const char* text) { runs.emplace_back(look).text = text; };
    for (const pugi::xml_node node : parent.children()) {
        const std::string_view tag = node.name();
        if (node.type() != pugi::node_element) {
            write(node.value());
        } else if (tag == "br") {
            write("\n");
        } else if (depth < DEEPEST_TAG) {
            TextRun inner = look;
            inner.bold = look.bold || tag == "b";
            if (const char* color = node.attribute("color").value(); *color == '#') {
                inner.color = static_cast<Color>(std::strtoul(color + 1, nullptr, 16)) & WHITE;
            }
            // A missing size reads as 0 and keeps the outer one; 4 becomes 8, and 200 becomes 120.
            if (const double size = node.attribute("size").as_double(); size > 0) {
                inner.size = std::clamp(size, SMALLEST_MARKUP_SIZE, LARGEST_MARKUP_SIZE);
            }
            collectRuns(node, inner, depth + 1, runs);
            if (tag == "p" && node.next_sibling()) write("\n");
        }
    }
}

} // namespace

std::vector<TextRun> parseMarkup(std::string_view markup, const TextRun& base) {
    const std::string xml = "<text>" + replaceEvery(std::string(markup), "<br>", "<br/>") + "</text>";
    std::vector<TextRun> runs;
    pugi::xml_document document;
    // Without `parse_ws_pcdata`, the blank in `<b>a</b> <b>b</b>` would be lost.
    if (document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                             pugi::encoding_utf8)) {
        collectRuns(document, base, 0, runs);
    } else {
        runs.emplace_back(base).text = markup;
    }
    return runs;
}

std::string escapeMarkup(std::string_view text) {
    // `&` goes first: after `<`, it would turn `&lt;` into `&amp;lt;`.
    return replaceEvery(replaceEvery(replaceEvery(std::string(text), "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string colouredMarkup(std::string_view text, Color color) {
    return fmt::format("<font color='#{:06X}'>{}</font>", color, escapeMarkup(text));
}

} // namespace kordane
