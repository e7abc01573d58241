#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "module/fight/model/FightGains.h"
#include "module/fight/views/LevelUpComponet.h"
#include "module/fight/views/ResultPanel.h"
#include "platform/controls/List.h"

namespace kordane {

/// The result of a won fight: its rating, its gains and what a new level brings.
class WinPanel : public ResultPanel {
public:
    WinPanel();

    void showResult(const FightGains& gains);

private:
    void showAwards(RefList<AwardItem> awards, bool sharesRoom);
    void confirmHandler();

    Ref<Image> _glow;
    Ref<List<Ref<AwardItem>>> _awardList;
    Ref<LevelUpComponet> _levelUp;
    Ref<UserBase> _levelUpOf; ///< the new record whose lines the box shows
};

} // namespace kordane
