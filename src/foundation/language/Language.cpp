/*
 * Parses the text table from XML and builds the finished texts from it. Each child element of the
 * root gives one entry, its tag name being the key. A lookup works on a copy, so the stored text
 * keeps its markers for the next call.
 */
#include "foundation/language/Language.h"

#include <pugixml.hpp>

#include "platform/core/Log.h"

namespace kordane {

namespace {

void replaceAll(std::string& text, std::string_view marker, std::string_view replacement) {
    // The search resumes behind the inserted text; otherwise a replacement that contains the
    // marker would be replaced without end.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + replacement.size())) {
        text.replace(at, marker.size(), replacement);
    }
}

} // namespace

void Language::setLanguageXML(std::string_view document) {
    pugi::xml_document xml;
    const auto parsed =
        xml.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) reportProblem("the text table is damaged: {}", parsed.description());
    _texts.clear();
    for (const pugi::xml_node entry : xml.document_element().children()) {
        if (entry.type() == pugi::node_element) _texts.emplace(entry.name(), entry.text().get());
    }
}

std::string Language::getValue(std::string_view key, std::initializer_list<amf::Value> args) const {
    const auto found = _texts.find(key);
    if (found == _texts.end()) {
        reportProblem("there is no text for the key {}", key);
        return {};
    }
    std::string text = found->second;
    // Line breaks come first, so a "#n" inside an argument stays as it is.
    replaceAll(text, "#n", "\n");
    size_t index = 0;
    for (const amf::Value& arg : args) replaceAll(text, fmt::format("@{}@", index++), arg.toText());
    return text;
}

} // namespace kordane
