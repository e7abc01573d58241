#pragma once

#include <set>

#include "foundation/service/Command.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/lineup/EmbattleSlots.h"
#include "platform/core/Callback.h"

namespace kordane {

/// Saves the line-up as the editor's slots show it.
class SaveEmbattleCmd : public Command<void> {
public:
    /// `updatedEquips` are the types of equipment that have changed wearers, loaded anew once the server has them.
    SaveEmbattleCmd(const EmbattleSlots& fightPoses, bool showInfo, std::set<int> updatedEquips);

private:
    void result() override;

    bool _showInfo;
    std::set<int> _updatedEquips;
};

/// Puts heroes into the line-up at the positions that they carry; how the guide fills it.
class SaveEmbattleByHerosCmd : public Command<void> {
public:
    explicit SaveEmbattleByHerosCmd(const RefList<UserHero>& fightHeros, Callback<> callBack = {});

private:
    void result() override;

    Callback<> _callBack;
};

} // namespace kordane
