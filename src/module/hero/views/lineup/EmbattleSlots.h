#pragma once

#include "foundation/consts/GameConst.h"
#include "foundation/vos/bean/Embattle.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/lineup/EmbattlePosItem.h"
#include "platform/display/Node.h"

namespace kordane {

/// The eight slots of a line-up in two rows, 595 by 391: positions 1 to 4 above 5, 7, 8 and 6.
class EmbattleSlots : public Node {
public:
    /// Entry i is the slot of position i + 1.
    const RefList<EmbattlePosItem>& posItemAry() const { return _posItemAry; }
    /// For a position from 1 to 8, such as a slot's events carry.
    EmbattlePosItem& getPosItem(int position) const { return *_posItemAry.at(static_cast<size_t>(position - 1)); }
    EmbattlePosItem& getLeadPosItem() const { return getPosItem(GameConst::CAPTAIN_POSITION); }
    EmbattlePosItem& getPartnerPosItem() const { return getPosItem(GameConst::PARTNER_POSITION); }

    /// Clears every slot and puts each hero into that of its position.
    void showHeros(const RefList<UserHero>& heros);

protected:
    EmbattleSlots(bool isEmbattle, bool isDragable);

private:
    RefList<EmbattlePosItem> _posItemAry;
};

/// The filled slots by ascending position, as the server takes them. A partner's hero has no id, so its entry names
/// only its player.
RefList<Embattle> embattlesOf(const EmbattleSlots& frame);

} // namespace kordane
