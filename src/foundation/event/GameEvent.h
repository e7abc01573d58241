#pragma once

#include <string_view>

#include "foundation/model/FightHeroPosData.h"
#include "foundation/vos/Records.h"
#include "platform/core/Event.h"

namespace kordane {

/// The data of `GameEvent::EQUIP_CHANGED`.
struct EquipChange {
    int type;
    const RefList<UserEquip>* data; ///< null while that type has not been fetched
};

/// The game's events, each with the type of its data. They travel on the `EventBus`, except for the group that
/// bubbles up the display tree.
struct GameEvent {
    // Changes of the client state.

    static constexpr EventType<const UserBase&> USER_DATA_UPDATED{"userDataUpdated"};
    static constexpr EventType<> VIP_UPDATED{"vipUpdated"};
    /// Null when only their looks have changed.
    static constexpr EventType<const RefList<UserHero>*> ALL_HEROS_CHANGED{"allHerosChanged"};
    static constexpr EventType<RefList<UserHero>> FIGHT_HEROS_CHANGED{"fightHerosChanged"};
    static constexpr EventType<RefList<UserHero>> REST_HEROS_CHANGED{"restHerosChanged"};
    static constexpr EventType<RefList<FightHeroPosData>> FIGHT_HEROS_POS_CHANGED{"fightHerosPosChanged"};
    static constexpr EventType<> HAS_NEW_HERO{"hasNewHero"};
    static constexpr EventType<RefList<UserSoul>> SOUL_CHANGED{"soulChanged"};
    static constexpr EventType<EquipChange> EQUIP_CHANGED{"equipChanged"};
    static constexpr EventType<> HAS_NEW_EQUIP{"hasNewEquip"};
    static constexpr EventType<RefList<UserPack>> STORAGE_CHANGED{"storageChanged"};
    static constexpr EventType<RefList<UserDTO>> FRIEND_CHANGE{"friendChange"};
    static constexpr EventType<RefList<UserDTO>> PARTNER_CHANGE{"partnerChange"};
    static constexpr EventType<RefList<SysNotice>> ANNOUNCEMENT_DATA_CHANGE{"announcementDataChange"};
    /// Null when the chapters are the same and one more has opened.
    static constexpr EventType<const RefList<Pve>*> HEROROAD_DATA_CHANGED{"heroRoadDataChanged"};

    // The root and the home.

    /// The story movie also sends it from itself at its end, with no server.
    static constexpr EventType<Ref<Server>> ENTER_GAME{"enterGame"};
    /// An id of `ScreenConst`, or `ScreenConst::BACK`.
    static constexpr EventType<std::string_view> CHANGE_SCREEN{"changeScreen"};
    static constexpr EventType<> EXIT_GAME{"exitGame"};
    static constexpr EventType<> SHOW_USER_CENTER{"showUserCenter"};
    static constexpr EventType<> SHOW_VIP_PANEL{"showVipPanel"};
    static constexpr EventType<> SHOW_RECHARGE{"showRecharge"};
    static constexpr EventType<> SHOW_INFO_PANEL{"showInfoPanel"};
    static constexpr EventType<> SHOW_FRIEND_PANEL{"showFriend"};
    static constexpr EventType<> SHOW_RANK_UP{"showRankUp"};
    static constexpr EventType<> SHOW_FRIEND_ATTENTION{"showFrdAtt"};
    static constexpr EventType<> SHOW_TRAIL_ATTENTION{"showTrailAtt"};
    static constexpr EventType<> SHOW_SYS_AWD_AT{"showSysAwdAt"};
    /// True when muted.
    static constexpr EventType<bool> TOGGLE_SOUND{"toggleSound"};
    /// True when muted.
    static constexpr EventType<bool> TOGGLE_MUSIC{"toggleMusic"};
    /// True shows it.
    static constexpr EventType<bool> TOGGLE_CONTROLBAR{"toggleControlbar"};
    /// True shows it.
    static constexpr EventType<bool> TOGGLE_ANNOUNCEMENT{"toggleAnnouncement"};

    // Heroes and equipment.

    static constexpr EventType<> SHOW_EMBATTLE_TAB{"showEmbattleTab"};
    static constexpr EventType<Ref<UserHero>> SHOW_CHOOSE_HERO_TO_UPGRADE_PANEL{"showChooseHeroToUpgradePanel"};
    static constexpr EventType<Ref<UserHero>> SHOW_HERO_REBORN_PANEL{"showHeroRebornPanel"};
    static constexpr EventType<Ref<UserHero>> EMBATTLE_HERO_SELECTED{"embattleHeroSelected"};
    static constexpr EventType<Ref<UserEquip>> EQUIP_PUT_ON{"equipPutOn"};
    static constexpr EventType<Ref<UserEquip>> EQUIP_STRENTHED{"equipStrenthed"};

    // The shop.

    static constexpr EventType<int> SHOW_SHOP_TAB{"showShopTab"};
    /// What was won: a `UserHero` or a `UserSoul`.
    static constexpr EventType<amf::Value> BUY_HERO_SUCCESS{"buyHeroSuccess"};
    static constexpr EventType<> RECHARGE_SUCCESS{"rechargeSuccess"};

    // The campaign, the trials and the arena.

    static constexpr EventType<> GUIDE_TO_AWARD{"guideToAward"};
    static constexpr EventType<> GUIDE_TO_OPEN_BOX{"guideToOpenBox"};
    static constexpr EventType<> SHOW_NEW_PVE_OPEN{"showNewPveOpen"};
    static constexpr EventType<> RERENDER_CURRENT_PVE{"rerenderCPve"};
    /// The gate that was won for the first time.
    static constexpr EventType<Ref<UserPveGate>> PVE_GATE_WIN{"pveGateWin"};
    static constexpr EventType<> SHOW_ELITE_FRAME{"shoEliteFrame"};
    static constexpr EventType<Ref<PvpDTO>> GET_RANK_BOX_AWARD{"getRankBoxAward"};

    // The battle.

    /// The fight record.
    static constexpr EventType<amf::Value> SHOW_FIGHT{"showFight"};
    static constexpr EventType<> SHOW_FIGHT_RESULT{"showFightResult"};
    static constexpr EventType<> REPLAY_FIGHT{"replayFight"};
    /// True when the sender goes to another screen itself.
    static constexpr EventType<bool> EXIT_FIGHT_SCREEN{"exitFightScreen"};
    static constexpr EventType<int> LEVEL_UP{"levelUp"};

    // Up the display tree, from a row or slot, which is the event's target.

    static constexpr EventType<> SHOW_STORAGE_PANEL{"showStoragePanel"};
    /// The slot's position.
    static constexpr EventType<int> SHOW_CHOOSE_HERO_LIST{"showChooseHeroList"};
    /// The slot's position.
    static constexpr EventType<int> SHOW_FRIEND_HERO_DETAIL{"showFriendHD"};
    static constexpr EventType<> EMBATTLE_CHANGED{"embattleChanged"};
    static constexpr EventType<Ref<UserSoul>> SHOW_HERO_HIRE_PANEL{"showHeroHirePanel"};
    static constexpr EventType<Ref<UserEquip>> SHOW_EQUIP_STREN_PANEL{"showEquipStrenPanel"};
    /// The row's record: a shop offer or a storage entry.
    static constexpr EventType<amf::Value> BUY_ENERGY_PROPS{"buyEnergyProps"};
    static constexpr EventType<Ref<RechargeItem>> RECHARGE{"recharege"};
    static constexpr EventType<Ref<UserDTO>> DEL_FRIEND{"delFriend"};
    static constexpr EventType<Ref<UserDTO>> CONFIRM_FRIEND_REQUEST{"confirmRequest"};
    static constexpr EventType<Ref<UserDTO>> SEND_FRIEND_REQUEST{"sendRequest"};
    static constexpr EventType<Ref<UserSysAward>> GET_SYS_AWD{"getSysAwd"};

    // Reserved names that nothing sends.

    static constexpr EventType<> INIT_HERO{"initHero"};
    static constexpr EventType<> GET_ALL_HEROS{"getAllHeros"};
    static constexpr EventType<> HIDE_HERO_CAMP_PANEL{"hideHeroCampPanel"};
    static constexpr EventType<> UPGRADE_HERO{"upgradeHero"};
    static constexpr EventType<> SHOW_TRAIN_HERO_PANEL{"showTrainHeroPanel"};
    static constexpr EventType<> TRAIN_HERO{"trainHero"};
    static constexpr EventType<> SHOW_COMBINE_HERO_PANEL{"showCombineHeroPanel"};
    static constexpr EventType<> COMBINE_HERO{"combineHero"};
    static constexpr EventType<> SAVE_EMBATTLE{"saveEmbattle"};
    static constexpr EventType<> WEAPON_CHANGED{"weaponChanged"};
    static constexpr EventType<> CLOTHE_CHANGED{"clotheChanged"};
    static constexpr EventType<> TALISMAN_CHANGED{"talismanChanged"};
    static constexpr EventType<> JUTSU_CHANGED{"jutsuChanged"};
    static constexpr EventType<> SHOW_CHOOSE_JUTSU_TO_TRAIN_PANEL{"showChoosJutsutoTrainPanel"};
    static constexpr EventType<> STREN_AFTER_FIGHT{"strenAfterFight"};
};

} // namespace kordane
