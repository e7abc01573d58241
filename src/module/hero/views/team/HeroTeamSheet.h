#pragma once

#include <string_view>

#include "component/detail/UserHeroPropertyDetails.h"
#include "component/frame/DetailCard.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/team/HeroTeamDetailEquipItem.h"
#include "platform/display/Image.h"
#include "platform/display/Node.h"
#include "platform/text/TextField.h"

namespace kordane {

/// All that the team screen shows of one hero: card, place, stats, equipment slots, jutsus and bonds.
class HeroTeamSheet : public Node {
public:
    HeroTeamSheet();

    void showHero(Ref<UserHero> hero);

private:
    Ref<TextField> addSection(double top, std::string_view titleKey, double textHeight);
    void showEquipment();
    void openSlot(const HeroTeamDetailEquipItem& slot);

    Ref<UserHero> _hero;
    Ref<DetailCard> _detailCard;
    Ref<Image> _positionImg;
    Ref<UserHeroPropertyDetails> _stats;
    RefList<HeroTeamDetailEquipItem> _slots;
    Ref<TextField> _jutsuT;
    Ref<TextField> _bondsT;
};

} // namespace kordane
