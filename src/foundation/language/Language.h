#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "platform/amf/Value.h"

namespace kordane {

/// The table of the client's own texts.
class Language {
public:
    /// Replaces the table with the children of the document's root. Of two entries with one key the first holds.
    void setLanguageXML(std::string_view document);

    /// The text with "#n" as a line break and "@0@", "@1@" ... as the arguments. A missing key is reported and gives
    /// "".
    std::string getValue(std::string_view key, std::initializer_list<amf::Value> args = {}) const;

    size_t size() const { return _texts.size(); }

private:
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace kordane
