#pragma once

#include <string>

#include "platform/amf/Number.h"

namespace kordane {

/// The picture that stands for a whole item group ("awGoldIcon" for gold); empty for an unknown group.
std::string awardGroupPicture(Number groupId);

/// Whether the things of a group (props, materials, equipment, heroes, souls) each have an icon of their own.
bool hasOwnIcon(Number groupId);

} // namespace kordane
