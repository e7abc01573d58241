#pragma once

#include "foundation/service/Command.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/service/Resync.h"
#include "foundation/vos/model/UserBase.h"
#include "foundation/vos/model/UserEquip.h"
#include "platform/core/Callback.h"

namespace kordane {

/// Loads the player's equipment of one type. Views hear of it through `EQUIP_CHANGED`. An answer without a list is a
/// failure: the list is kept for the run, and one kept empty would hide the pieces for good.
class GetUserEquipByTypeCmd : public QuietCommand<PresentList<UserEquip>> {
public:
    explicit GetUserEquipByTypeCmd(int equipType, Callback<> callBack = {});

private:
    void result(PresentList<UserEquip> equips) override;

    int _equipType;
    Callback<> _callBack;
};

/// Puts a piece on the hero of the team screen, in place of what that hero wore.
class PutOnEquipCmd : public Command<Ref<UserEquip>> {
public:
    PutOnEquipCmd(Ref<UserEquip> targetUEquip, Callback<> callBack);

private:
    void result(Ref<UserEquip> worn) override;
    Holdings touches() const override { return Holding::EQUIPMENT | Holding::HEROES; }

    Ref<UserEquip> _targetUEquip;
    Callback<> _callBack;
};

/// Raises a piece's level, and books the price that its record named.
class StrenEquipCmd : public Command<Ref<UserEquip>> {
public:
    /// `callBack` hears whether the server strengthened the piece from the level that the client held.
    StrenEquipCmd(Ref<UserEquip> targetUEquip, Callback<bool> callBack);

private:
    void result(Ref<UserEquip> strengthened) override;
    Holdings touches() const override { return Holding::EQUIPMENT | Holding::RECORD | Holding::HEROES; }

    Ref<UserEquip> _targetUEquip;
    int _cost;
    int _levelBefore;
    Callback<bool> _callBack;
};

/// Sells pieces of one type, and calls back with the gold gained.
class SellEquipCmd : public Command<Ref<UserBase>> {
public:
    SellEquipCmd(RefList<UserEquip> equips, int type, Callback<int> callBack = {});

private:
    void result(Ref<UserBase> user) override;
    Holdings touches() const override { return Holding::EQUIPMENT | Holding::RECORD; }

    RefList<UserEquip> _equips;
    int _type;
    Callback<int> _callBack;
};

} // namespace kordane
