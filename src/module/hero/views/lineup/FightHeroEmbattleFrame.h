#pragma once

#include <map>
#include <set>

#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/lineup/ChooseEmbattleHeroPanel.h"
#include "module/hero/views/lineup/EmbattleFrame.h"
#include "module/hero/views/lineup/EmbattlePosItem.h"
#include "platform/core/Binding.h"
#include "platform/display/Node.h"

namespace kordane {

/// The line-up editor. It saves on "确定", when it is left with unsaved changes, and at once while the guide runs.
class FightHeroEmbattleFrame : public Node {
public:
    FightHeroEmbattleFrame();

private:
    void addButtons();
    void showHelp();
    void hideHelp();
    void askForHero(int position);
    void place(const Ref<UserHero>& hero);
    /// When `leaving`, a save that is not taken puts the heroes and their pieces back as the server holds them.
    void save(bool showInfo, bool leaving);

    Ref<EmbattleFrame> _frame;
    Ref<ChooseEmbattleHeroPanel> _chooser;
    Ref<Node> _help;
    EmbattlePosItem* _targetSlot = nullptr;
    std::set<int> _movedEquipTypes;
    /// What the heroes that choices have touched wore at the last save, by hero.
    std::map<Ref<UserHero>, RefList<UserEquip>> _wornWhenSaved;
    Handle _firstSwap;
};

} // namespace kordane
