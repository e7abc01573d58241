#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/event/EventBus.h"
#include "foundation/model/FightHeroPosData.h"
#include "foundation/model/PartnerPool.h"
#include "foundation/vos/Records.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The client's copy of the player's state. Commands write it, and it announces each change on the bus before the
/// operation returns. It never calls the server.
///
/// A list holds a record when it holds that very pointer, and never holds null: an operation that is given none does
/// nothing. The lists are handed out as themselves, so copy one before walking it with code that may change it.
class GameModel {
public:
    /// None until it has been fetched.
    using EquipList = std::optional<RefList<UserEquip>>;

    static GameModel& ins() { return Scope::get<GameModel>(); }

    GameModel();

    // The player.

    /// Null until the player has a record; from then on always the same one.
    const Ref<UserBase>& userBase() const { return _userBase; }
    /// Keeps the first record and copies each later one into it.
    void setUserBase(const Ref<UserBase>& user);
    /// Announces changes made to the kept record.
    void updateUserBase();
    /// Above 0 while the new-player guide runs.
    int guideStep() const { return _userBase ? _userBase->guideStep : 0; }

    const Ref<Vip>& vip() const { return _vip; }
    void setVip(Ref<Vip> vip);

    // Heroes.

    /// Sorting it changes the order for every later reader.
    RefList<UserHero>& getAllHeros() { return _allHeros; }
    /// The line-up: the captain first, then by position.
    const RefList<UserHero>& getFightHeros() const { return _fightHeros; }
    const RefList<UserHero>& getRestHeros() const { return _restHeros; }
    const std::vector<Number>& fightHeroClassIds() const { return _fightHeroClassIds; }
    /// The seven slots of the home's strip. The slots stay; their heroes change.
    const RefList<FightHeroPosData>& fightHeroPos() const { return _fightHeroPos; }

    void initAllHeros(RefList<UserHero> heros);
    /// Splits the heroes anew after their `isUsed` or `position` has changed.
    void updateFightHeros();
    /// Puts every hero back where it stood when the heroes were last split: after an edit of the line-up that the
    /// server has not taken.
    void restoreFightHeros();
    void updateHeroPos();
    void updateAllHeros();
    /// Announces changes made to one hero.
    void updateHero(const Ref<UserHero>& hero);
    void addHero(Ref<UserHero> hero, bool dispatchChange = true);
    /// Never takes a hero out of the line-up.
    void removeHero(Ref<UserHero> hero, bool dispatchChange = true);
    void removeHeros(RefList<UserHero> heros, bool dispatchChange = true);
    /// Makes the heroes those that the server holds, keeping the records of those that stay. While the line-up is
    /// unsaved, a kept hero keeps where it stands and what it wears.
    void syncHeros(const RefList<UserHero>& held);
    /// Counts resting heroes only.
    int getHeroCountByItemIdAndStage(Number heroId, int stage) const;
    Ref<UserHero> getFightHeroById(Number userHeroId) const;

    // Souls.

    const RefList<UserSoul>& souls() const { return _souls; }
    void setSouls(RefList<UserSoul> souls);
    /// The record's number is the new total of its stack, not an increment.
    void addSoul(Ref<UserSoul> soul);
    void removeUserSoul(Ref<UserSoul> soul, bool dispatchChange = true);

    // Equipment, by the types of `EquipTypeConst`.

    /// Null until that type has been fetched, and for an unknown type.
    RefList<UserEquip>* equips(int type);
    RefList<UserEquip>* weapons();
    RefList<UserEquip>* clothes();
    RefList<UserEquip>* talismans();
    /// Also ends the type's loading.
    void setEquips(int type, RefList<UserEquip> equips);
    /// Whether a fetch of that type is under way.
    bool isLoadingEquips(int type);
    void setLoadingEquips(int type, bool loading);

    /// A list that has not been fetched is left so; it arrives whole on the first visit.
    void addEquip(Ref<UserEquip> equip);
    void removeEquip(Ref<UserEquip> equip);
    /// Copies the record into the kept one of the same id.
    void updateEquip(Ref<UserEquip> equip);
    Ref<UserEquip> getUserEquipById(Number id) const;

    // Storage.

    int getPropsCountByItemId(Number itemId) const;
    /// The entry's number is the new total of its item.
    void addProps(Ref<UserPack> pack);
    void removeProps(Ref<UserPack> pack);

    // Friends and partners.

    const RefList<UserDTO>& friendList() const { return _friendList; }
    void setFriendList(RefList<UserDTO> friends);
    void addFriend(Ref<UserDTO> player);
    void deleteFriend(Ref<UserDTO> player, bool dispatchChange = true);

    /// The partner offer. The battle takes the chosen partner out of it.
    RefList<UserDTO>& partnerToUseAry() { return _partners.offer(); }
    /// The partner reserve.
    const RefList<UserDTO>& allPartners() const { return _partners.reserve(); }
    /// Merges the server's recommendations into the pool.
    void setAllPartners(const RefList<UserDTO>& recommended);
    /// Tops the offer up without asking the server.
    RefList<UserDTO>& prepareAndGetPartners();
    void forgetPartners() { _partners = {}; }

    // Notices and the campaign.

    const RefList<SysNotice>& sysNotice() const { return _sysNotice; }
    void setSysNotice(RefList<SysNotice> notices);
    const RefList<Pve>& heroRoadList() const { return _heroRoadList; }
    void setHeroRoadList(RefList<Pve> chapters);

    // Kept for their writers; nothing is announced.

    RefList<UserPack> packList;
    Ref<UserRelateInfo> userRelateInfo;
    RefList<UserSysAward> sysAwardList;
    RefList<UserPveGate> shopHeroList;
    RefList<UserSecretShop> mistGoods; ///< of the mist shop, each with its `secretShop` row
    amf::Value vipListData;
    amf::Value rechargeItemListData;

    int pveOpenCount = 0;
    std::map<int64_t, RefList<UserPveGate>> pveGates; ///< by chapter id, as `toInt<int64_t>` gives it
    std::vector<Number> opendBoxPveId;                ///< chapters whose star box is open
    Number currentPartnerId = unset;
    std::vector<Number> addedFriendIds; ///< partners whom the battle has already offered as friends

    std::vector<std::string> randNames;
    std::vector<Number> newGuideHeros; ///< the starter heroes on offer
    Ref<Hero> firstHero;               ///< the one that the new player picked

private:
    struct EquipShelf {
        EquipList list;
        bool loading = false;
    };

    EquipShelf* shelf(int type);
    void announceEquips(int type);
    void splitHeros();
    void sortFightHeros();
    /// By the positions that `positionOf` gives, the captain first.
    void sortFightHeros(const std::function<int(const UserHero&)>& positionOf);

    EventBus& _bus = EventBus::ins();
    Ref<UserBase> _userBase;
    Ref<Vip> _vip;
    RefList<UserHero> _allHeros;
    RefList<UserHero> _fightHeros;
    RefList<UserHero> _restHeros;
    std::vector<Number> _fightHeroClassIds;
    std::map<Number, int> _splitPositions; ///< of the line-up, by hero id
    RefList<FightHeroPosData> _fightHeroPos;
    RefList<UserSoul> _souls;
    std::array<EquipShelf, 3> _equipShelves;
    RefList<UserDTO> _friendList;
    PartnerPool _partners;
    RefList<SysNotice> _sysNotice;
    RefList<Pve> _heroRoadList;
};

} // namespace kordane
