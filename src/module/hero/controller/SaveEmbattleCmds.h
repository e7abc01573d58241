#pragma once

#include <set>

#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "foundation/vos/model/UserHero.h"
#include "module/hero/views/lineup/EmbattleSlots.h"
#include "platform/core/Callback.h"

namespace kordane {

/// Saves the line-up as the editor's slots show it. The server answers true once it has; an empty answer is a fault.
class SaveEmbattleCmd : public Command<bool> {
public:
    /// `updatedEquips` are the types of equipment that have changed wearers: once the server has them, the loaded lists
    /// are asked for again until they come. When the editor is `leaving`, nothing will try a failed save again, so the
    /// heroes go back to the line-up that the server holds.
    SaveEmbattleCmd(const EmbattleSlots& fightPoses, bool showInfo, std::set<int> updatedEquips, bool leaving = false);

private:
    void result(bool saved) override;
    Holdings touches() const override { return Holding::HEROES | Holding::EQUIPMENT; }
    bool omitDefaultFault() const override { return true; }
    void fault(const FaultInfo& info) override;

    bool _showInfo;
    std::set<int> _updatedEquips;
    bool _leaving;
};

/// Puts heroes into the line-up at the positions that they carry; how the guide fills it. When it fails, they keep
/// those positions for the guide to send again.
class SaveEmbattleByHerosCmd : public Command<bool> {
public:
    explicit SaveEmbattleByHerosCmd(const RefList<UserHero>& fightHeros, Callback<> callBack = {});

private:
    void result(bool saved) override;
    Holdings touches() const override { return Holding::HEROES | Holding::EQUIPMENT; }

    Callback<> _callBack;
};

} // namespace kordane
