#pragma once

#include <string>
#include <vector>

#include "platform/amf/Number.h"

namespace kordane {

/// The records' ids in decimal, in their order: how the server takes a choice of cards.
template <class Record>
std::vector<std::string> idTexts(const RefList<Record>& records) {
    std::vector<std::string> ids;
    for (const Ref<Record>& record : records) ids.push_back(numberText(record->id));
    return ids;
}

} // namespace kordane
