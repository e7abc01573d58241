#pragma once

#include "foundation/vos/dic/Vip.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

namespace kordane {

/// One level of the VIP table: its badge and its privileges. It is as high as its text needs.
class VipInfoItem : public Box {
public:
    explicit VipInfoItem(const Vip& data);

    /// Marks it as the player's level.
    void setIsCurrent(bool current) { _shade->visible = _highlight->visible = current; }

private:
    Ref<Quad> _shade;
    Ref<Image> _highlight;
};

} // namespace kordane
