#pragma once

#include "platform/amf/RecordType.h"

namespace kordane {

/// The game's class aliases, as the decoder takes them: `amf::decodePacket(bytes, VosMap::ins())`.
class VosMap : public amf::AliasTable {
public:
    /// Complete from its first use on and never changed, so any thread may read it.
    static const VosMap& ins();

    void regAlias(const amf::RecordType& type) { emplace(type.alias, &type); }
};

} // namespace kordane
