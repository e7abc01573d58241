#pragma once

#include "foundation/vos/dic/AwardItem.h"
#include "module/fight/views/LevelUpComponet.h"
#include "module/fight/views/ResultPanel.h"
#include "platform/controls/List.h"

namespace kordane {

/// The result of a won fight. Gold, experience and a new level are booked as it is filled, the awards when the player
/// first moves on.
class WinPanel : public ResultPanel {
public:
    WinPanel();

    void showResult(int money, int exp, RefList<AwardItem> awards, int reput = 0);

private:
    void showAwards(RefList<AwardItem> awards, bool sharesRoom);
    void replayHandler() override;
    void confirmHandler();
    void grantAwards();

    Ref<Image> _glow;
    Ref<List<Ref<AwardItem>>> _awardList;
    Ref<LevelUpComponet> _levelUp;
};

} // namespace kordane
