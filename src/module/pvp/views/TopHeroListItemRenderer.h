#pragma once

#include "component/award/AwardItemIcon.h"
#include "module/pvp/views/PvpHeroItem.h"
#include "module/pvp/views/RankAward.h"
#include "platform/controls/List.h"

namespace kordane {

/// One place of the top list: the player's tile, the rank's box (or what came out of it), gold and repute.
class TopHeroListItemRenderer : public ItemRenderer<Ref<PvpDTO>> {
public:
    TopHeroListItemRenderer();

private:
    void commitData() override;
    Ref<AwardItem> wonItem() const;
    void onBoxTapped();

    Ref<PvpHeroItem> _tile;
    Ref<TextField> _rankT;
    Ref<RankAward> _award;
    Ref<Image> _box;
    Ref<AwardItemIcon> _won;
    Ref<Node> _ownFrame;
};

} // namespace kordane
