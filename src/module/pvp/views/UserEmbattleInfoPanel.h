#pragma once

#include "component/base/BasePanel.h"
#include "module/hero/views/lineup/EmbattleOverViewFrame.h"

namespace kordane {

/// Another player's line-up, to look at.
class UserEmbattleInfoPanel : public BasePanel {
public:
    UserEmbattleInfoPanel();

    void showEmbattleInfo(const RefList<UserHero>& fightHeros);

private:
    Ref<EmbattleOverViewFrame> _frame;
    Ref<TextField> _jutsuT;
};

} // namespace kordane
