/*
 * Holds the player's records and sends an event on the bus after changing them. The hero lists
 * depend on each other: _allHeros is the source, splitHeros derives the line-up, the resting
 * heroes and the saved positions from the marks on each hero, and updateHeroPos then fills the
 * home strip from the sorted line-up. Code that changes those marks must therefore split before it
 * announces. Equipment sits on one shelf per type, and an unfetched shelf differs from an empty
 * one. Souls, storage and friends follow a simpler path of changing the list and then dispatching
 * it.
 */
#include "foundation/model/GameModel.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "foundation/consts/EquipTypeConst.h"
#include "foundation/consts/GameConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AccountUtil.h"
#include "foundation/utils/ArrayUtil.h"
#include "foundation/utils/ObjectUtils.h"

namespace kordane {

namespace {

/// False when the list holds the record already.
template <class T>
bool putFirst(RefList<T>& list, const Ref<T>& record) {
    if (ArrayUtil::contains(list, record)) return false;
    list.insert(list.begin(), record);
    return true;
}

/// A storage entry is of the item that its carried record names.
Number storedItemId(const UserPack& pack) {
    const Number carried = pack.obj["itemId"].toNumber();
    // The entry's own itemId counts only where the carried record has none set.
    return isSet(carried) ? carried : pack.itemId;
}

} // namespace

GameModel::GameModel() {
    for (int i = 0; i < GameConst::TOTAL_FIGHT_POS; ++i) _fightHeroPos.push_back(std::make_shared<FightHeroPosData>());
}

void GameModel::setUserBase(const Ref<UserBase>& user) {
    if (!user) return;
    if (_userBase) {
        ObjectUtils::copyObj(user, _userBase);
    } else {
        _userBase = user;
    }
    AccountUtil::ins().setUserData(_userBase);
    updateUserBase();
}

void GameModel::updateUserBase() {
    if (_userBase) _bus.dispatch(GameEvent::USER_DATA_UPDATED, *_userBase);
}

void GameModel::setVip(Ref<Vip> vip) {
    _vip = std::move(vip);
    // The list is null here, while the other dispatches of this event in this class pass
    // &_allHeros, so a listener must check it before use.
    _bus.dispatch(GameEvent::ALL_HEROS_CHANGED, nullptr);
}

void GameModel::initAllHeros(RefList<UserHero> heros) {
    _allHeros = std::move(heros);
    // Split before the first event, so that a listener reading any hero list sees the new heroes.
    splitHeros();
    // An empty list skips these two events, but the strip and the full list are still announced
    // below.
    if (!_allHeros.empty()) {
        _bus.dispatch(GameEvent::FIGHT_HEROS_CHANGED, _fightHeros);
        _bus.dispatch(GameEvent::REST_HEROS_CHANGED, _restHeros);
    }
    updateHeroPos();
    _bus.dispatch(GameEvent::ALL_HEROS_CHANGED, &_allHeros);
}

void GameModel::updateFightHeros() {
    splitHeros();
    updateHeroPos();
    updateAllHeros();
    _bus.dispatch(GameEvent::FIGHT_HEROS_CHANGED, _fightHeros);
}

void GameModel::restoreFightHeros() {
    for (const Ref<UserHero>& hero : _allHeros) {
        // The positions kept by splitHeros serve as the undo record. If hero 7 stood at 2 and the
        // edit took it out, it is found here and gets isUsed and position 2 again; a hero that the
        // edit put in is not found and goes back to rest at 0.
        const auto kept = _splitPositions.find(hero->id);
        hero->isUsed = kept != _splitPositions.end();
        hero->position = hero->isUsed ? kept->second : 0;
    }
    updateFightHeros();
}

// Rebuilds the derived lists from isUsed and position. The marks as they stand now also become
// what restoreFightHeros goes back to, so an edit that may still be undone must not pass through
// here.
void GameModel::splitHeros() {
    _fightHeros.clear();
    _restHeros.clear();
    _splitPositions.clear();
    for (const Ref<UserHero>& hero : _allHeros) (hero->isUsed ? _fightHeros : _restHeros).push_back(hero);
    for (const Ref<UserHero>& hero : _fightHeros) _splitPositions[hero->id] = hero->position;
    sortFightHeros();
}

void GameModel::sortFightHeros() {
    sortFightHeros([](const UserHero& hero) { return hero.position; });
}

void GameModel::sortFightHeros(const std::function<int(const UserHero&)>& positionOf) {
    if (_fightHeros.empty()) return;
    std::ranges::stable_sort(_fightHeros, {}, [&positionOf](const Ref<UserHero>& hero) {
        const int position = positionOf(*hero);
        // False sorts before true, which puts the captain first whatever its number. Heroes at 3,
        // the captain's position and 2 come out as captain, 2, 3; equal positions keep their
        // order.
        return std::pair(position != GameConst::CAPTAIN_POSITION, position);
    });
    const UserHero& first = *_fightHeros.front();
    // Without a hero at the captain's position, leadHeroId keeps its earlier value.
    if (positionOf(first) == GameConst::CAPTAIN_POSITION) GlobalVars::ins().leadHeroId = first.heroId;
    _fightHeroClassIds.clear();
    // Entry i is the class of hero i in the sorted line-up.
    for (const Ref<UserHero>& hero : _fightHeros) _fightHeroClassIds.push_back(hero->classId);
}

void GameModel::updateHeroPos() {
    for (size_t i = 0; i < _fightHeroPos.size(); ++i) {
        // A slot is filled by rank in the line-up, not by the hero's position number: three heroes
        // at the captain's position, 3 and 5 take slots 0, 1 and 2, and the later slots are
        // emptied.
        _fightHeroPos[i]->targetHero = i < _fightHeros.size() ? _fightHeros[i] : nullptr;
    }
    _bus.dispatch(GameEvent::FIGHT_HEROS_POS_CHANGED, _fightHeroPos);
}

void GameModel::updateAllHeros() {
    _bus.dispatch(GameEvent::ALL_HEROS_CHANGED, &_allHeros);
    _bus.dispatch(GameEvent::REST_HEROS_CHANGED, _restHeros);
}

// Only announces. After a change of isUsed or position the lists are stale until updateFightHeros
// splits them again.
void GameModel::updateHero(const Ref<UserHero>& hero) {
    if (!hero) return;
    // Read before the first dispatch, since a listener may change the hero.
    const bool fights = hero->isUsed != 0;
    _bus.dispatch(GameEvent::ALL_HEROS_CHANGED, &_allHeros);
    if (fights) _bus.dispatch(GameEvent::FIGHT_HEROS_CHANGED, _fightHeros);
}

void GameModel::addHero(Ref<UserHero> hero, bool dispatchChange) {
    if (!hero) return;
    putFirst(_allHeros, hero);
    putFirst(_restHeros, hero);
    if (const Ref<Hero> row = DicManager::ins().getHero(hero->heroId)) row->owned = true;
    // Sent even when dispatchChange is false, which silences only the list events.
    _bus.dispatch(GameEvent::HAS_NEW_HERO);
    if (dispatchChange) updateAllHeros();
}

// The record is taken by value because std::erase moves list elements about while it compares; a
// reference to one of them could change midway.
void GameModel::removeHero(Ref<UserHero> hero, bool dispatchChange) {
    const bool wasOwned = std::erase(_allHeros, hero) > 0;
    const bool wasResting = std::erase(_restHeros, hero) > 0;
    if (dispatchChange && wasOwned) _bus.dispatch(GameEvent::ALL_HEROS_CHANGED, &_allHeros);
    if (dispatchChange && wasResting) _bus.dispatch(GameEvent::REST_HEROS_CHANGED, _restHeros);
}

// The list is a copy, so a caller may pass one of the model's own lists although removeHero
// shrinks those during the walk. The batch gets one event at its end, even if none of the heroes
// was held.
void GameModel::removeHeros(RefList<UserHero> heros, bool dispatchChange) {
    for (Ref<UserHero>& hero : heros) removeHero(std::move(hero), false);
    if (dispatchChange) _bus.dispatch(GameEvent::ALL_HEROS_CHANGED, &_allHeros);
}

namespace {

/// What a view of the line-up shows of its heroes, to tell whether a list that came again changed any of it.
std::vector<std::tuple<Number, Number, int, int, int, int, int, int, int, int, int, size_t>> shownOf(
    const RefList<UserHero>& heroes) {
    // Values are taken rather than pointers, because syncHeros writes into the same records and a
    // comparison of pointers would miss that. A change of order counts as a difference too.
    std::vector<std::tuple<Number, Number, int, int, int, int, int, int, int, int, int, size_t>> shown;
    for (const Ref<UserHero>& hero : heroes) {
        shown.emplace_back(hero->id, hero->heroId, hero->level, hero->exp, hero->star, hero->stage, hero->position,
                           hero->life, hero->defense, hero->attack, hero->chakra, hero->userEquips.size());
    }
    return shown;
}

} // namespace

void GameModel::syncHeros(const RefList<UserHero>& held) {
    // A list asked for again, when the client holds it already, is announced only where it changed something: a
    // line-up that is being set up before a fight would be drawn anew from it.
    const auto shownBefore = shownOf(_fightHeros);
    // The server's line-up is the one last saved, whatever the editor has changed since. Where the editor's changes
    // are what the server holds, they have been saved: a save whose answer was lost may well have been carried out.
    std::map<Number, int> heldLineUp;
    // Gathered before the merge below, which may overwrite these marks on the incoming records.
    for (const Ref<UserHero>& hero : held) {
        if (hero->isUsed) heldLineUp[hero->id] = hero->position;
    }
    if (GlobalVars::ins().embattleChanged) {
        std::map<Number, int> edited;
        for (const Ref<UserHero>& hero : _allHeros) {
            if (hero->isUsed) edited[hero->id] = hero->position;
        }
        // If the editor moved hero 7 to position 3 and the server also has 7 at 3, with all others
        // alike, nothing is left to save. One differing hero or position keeps the edit open.
        if (edited == heldLineUp) GlobalVars::ins().embattleChanged = false;
    }
    const bool lineUpSaved = !GlobalVars::ins().embattleChanged;
    // Matched by id, since the server's list brings new records for heroes already held.
    const auto gone = [&](const Ref<UserHero>& hero) { return !ArrayUtil::findBy(held, &UserHero::id, hero->id); };
    std::erase_if(_allHeros, gone);
    std::erase_if(_fightHeros, gone);
    std::erase_if(_restHeros, gone);

    RefList<UserHero> added;
    for (const Ref<UserHero>& hero : held) {
        const Ref<UserHero> kept = ArrayUtil::findBy(_allHeros, &UserHero::id, hero->id);
        if (!kept) {
            added.push_back(hero);
            if (const Ref<Hero> row = DicManager::ins().getHero(hero->heroId)) row->owned = true;
            continue;
        }
        if (!lineUpSaved) {
            // The incoming record takes over the local values first, so that the copy below writes
            // them back unchanged while the other fields come from the server.
            hero->isUsed = kept->isUsed;
            hero->position = kept->position;
            hero->userEquips = kept->userEquips;
        }
        // Copying into the kept record leaves pointers held elsewhere valid and up to date.
        ObjectUtils::copyObj(hero, kept);
    }
    // Newcomers go to the front as addHero puts them, but in the server's order among themselves.
    _allHeros.insert(_allHeros.begin(), added.begin(), added.end());

    if (lineUpSaved) {
        splitHeros();
    } else {
        // The editor's marks stay on the heroes; the saved line-up is the server's.
        _fightHeros.clear();
        _restHeros.clear();
        for (const Ref<UserHero>& hero : _allHeros)
            (heldLineUp.contains(hero->id) ? _fightHeros : _restHeros).push_back(hero);
        // Undoing the edit now leads to the server's line-up, even if that changed since the last
        // split.
        _splitPositions = heldLineUp;
        // The heroes still carry the editor's positions, so the order must come from the server's
        // map. The lookup cannot fail, as only heroes in that map were put into _fightHeros.
        sortFightHeros([&heldLineUp](const UserHero& hero) { return heldLineUp.at(hero.id); });
    }
    updateHeroPos();
    updateAllHeros();
    if (shownOf(_fightHeros) != shownBefore) _bus.dispatch(GameEvent::FIGHT_HEROS_CHANGED, _fightHeros);
}

int GameModel::getHeroCountByItemIdAndStage(Number heroId, int stage) const {
    return static_cast<int>(std::ranges::count_if(_allHeros, [&](const Ref<UserHero>& hero) {
        return hero->heroId == heroId && !hero->isUsed && hero->stage == stage;
    }));
}

Ref<UserHero> GameModel::getFightHeroById(Number userHeroId) const {
    return ArrayUtil::findBy(_fightHeros, &UserHero::id, userHeroId);
}

void GameModel::setSouls(RefList<UserSoul> souls) {
    _souls = std::move(souls);
    _bus.dispatch(GameEvent::SOUL_CHANGED, _souls);
}

void GameModel::addSoul(Ref<UserSoul> soul) {
    if (!soul) return;
    if (const Ref<UserSoul> stack = ArrayUtil::findBy(_souls, &UserSoul::heroId, soul->heroId)) {
        // A stack of 5 given a record of 8 becomes 8, not 13, and stays the same record.
        stack->number = soul->number;
    } else {
        putFirst(_souls, soul);
    }
    _bus.dispatch(GameEvent::SOUL_CHANGED, _souls);
}

void GameModel::removeUserSoul(Ref<UserSoul> soul, bool dispatchChange) {
    // The erase stands first in the condition, so it happens even when dispatchChange is false.
    if (std::erase(_souls, soul) > 0 && dispatchChange) _bus.dispatch(GameEvent::SOUL_CHANGED, _souls);
}

GameModel::EquipShelf* GameModel::shelf(int type) {
    // Checked before the subtraction, since a type below the first would turn into a huge index
    // when cast to size_t.
    if (type < EquipTypeConst::EQUIP_TYPE_ATTACK || type > EquipTypeConst::EQUIP_TYPE_LIFE) return nullptr;
    return &_equipShelves.at(static_cast<size_t>(type - EquipTypeConst::EQUIP_TYPE_ATTACK));
}

void GameModel::announceEquips(int type) {
    _bus.dispatch(GameEvent::EQUIP_CHANGED, {type, equips(type)});
}

RefList<UserEquip>* GameModel::equips(int type) {
    EquipShelf* found = shelf(type);
    // Null means not fetched or unknown; a fetched type without any items gives a pointer to an
    // empty list.
    return found && found->list ? &*found->list : nullptr;
}

RefList<UserEquip>* GameModel::weapons() {
    return equips(EquipTypeConst::EQUIP_TYPE_ATTACK);
}

RefList<UserEquip>* GameModel::clothes() {
    return equips(EquipTypeConst::EQUIP_TYPE_DEFENSE);
}

RefList<UserEquip>* GameModel::talismans() {
    return equips(EquipTypeConst::EQUIP_TYPE_LIFE);
}

void GameModel::setEquips(int type, RefList<UserEquip> equips) {
    EquipShelf* found = shelf(type);
    if (!found) return;
    *found = {std::move(equips), false};
    announceEquips(type);
}

bool GameModel::isLoadingEquips(int type) {
    const EquipShelf* found = shelf(type);
    return found && found->loading;
}

void GameModel::setLoadingEquips(int type, bool loading) {
    if (EquipShelf* found = shelf(type)) found->loading = loading;
}

void GameModel::addEquip(Ref<UserEquip> equip) {
    if (!equip) return;
    RefList<UserEquip>* list = equips(equip->equipType);
    if (list && putFirst(*list, equip)) announceEquips(equip->equipType);
    // Sent whether or not the list has been fetched, unlike the list event above.
    _bus.dispatch(GameEvent::HAS_NEW_EQUIP);
}

void GameModel::removeEquip(Ref<UserEquip> equip) {
    RefList<UserEquip>* list = equip ? equips(equip->equipType) : nullptr;
    if (!list) return;
    std::erase(*list, equip);
    announceEquips(equip->equipType);
}

void GameModel::updateEquip(Ref<UserEquip> equip) {
    if (!equip || !shelf(equip->equipType)) return;
    if (const RefList<UserEquip>* list = equips(equip->equipType)) {
        ObjectUtils::copyObj(equip, ArrayUtil::findBy(*list, &UserEquip::id, equip->id));
    }
    // Also sent for an unfetched type, in which case the event carries a null list.
    announceEquips(equip->equipType);
}

// Searches fetched shelves only, so null can also mean that the item's type has not been loaded
// yet.
Ref<UserEquip> GameModel::getUserEquipById(Number id) const {
    for (const EquipShelf& each : _equipShelves) {
        if (!each.list) continue;
        if (Ref<UserEquip> equip = ArrayUtil::findBy(*each.list, &UserEquip::id, id)) return equip;
    }
    return nullptr;
}

int GameModel::getPropsCountByItemId(Number itemId) const {
    for (const Ref<UserPack>& pack : packList) {
        // The count comes from the carried record, not from the entry's own number; entries that
        // carry no UserReborn are passed over.
        const Ref<UserReborn> material = pack->obj.record<UserReborn>();
        if (material && material->itemId == itemId) return material->number;
    }
    return 0;
}

void GameModel::addProps(Ref<UserPack> pack) {
    if (!pack) return;
    const auto held = std::ranges::find(packList, pack->itemId, [](const auto& each) { return storedItemId(*each); });
    if (held == packList.end()) {
        putFirst(packList, pack);
    } else {
        // The storage shows the entry's count and a rebirth the carried record's; they must agree.
        UserPack& entry = **held;
        // An entry of 3 given a pack of 5 ends at 5, and so does its carried record two steps
        // below.
        entry.number = pack->number;
        // Must come before the next line, so that a record just taken over gets the count as well.
        if (entry.obj.isNull()) entry.obj = pack->obj;
        if (const Ref<UserReborn> material = entry.obj.record<UserReborn>()) material->number = toInt(entry.number);
    }
    _bus.dispatch(GameEvent::STORAGE_CHANGED, packList);
}

void GameModel::removeProps(Ref<UserPack> pack) {
    if (std::erase(packList, pack) > 0) _bus.dispatch(GameEvent::STORAGE_CHANGED, packList);
}

void GameModel::setFriendList(RefList<UserDTO> friends) {
    _friendList = std::move(friends);
    _bus.dispatch(GameEvent::FRIEND_CHANGE, _friendList);
}

void GameModel::addFriend(Ref<UserDTO> player) {
    if (!player) return;
    putFirst(_friendList, player);
    _bus.dispatch(GameEvent::FRIEND_CHANGE, _friendList);
}

void GameModel::deleteFriend(Ref<UserDTO> player, bool dispatchChange) {
    if (std::erase(_friendList, player) > 0 && dispatchChange) _bus.dispatch(GameEvent::FRIEND_CHANGE, _friendList);
}

void GameModel::setAllPartners(const RefList<UserDTO>& recommended) {
    // Uses the friends known at this moment; setFriendList does not touch the pool, so friends
    // should be set first to be offered.
    _partners.merge(_friendList, recommended);
    _bus.dispatch(GameEvent::PARTNER_CHANGE, _partners.offer());
}

RefList<UserDTO>& GameModel::prepareAndGetPartners() {
    // Sends no PARTNER_CHANGE: the caller gets the refilled offer directly.
    _partners.topUp(_friendList);
    return _partners.offer();
}

void GameModel::setSysNotice(RefList<SysNotice> notices) {
    _sysNotice = std::move(notices);
    _bus.dispatch(GameEvent::ANNOUNCEMENT_DATA_CHANGE, _sysNotice);
}

void GameModel::setHeroRoadList(RefList<Pve> chapters) {
    _heroRoadList = std::move(chapters);
    _bus.dispatch(GameEvent::HEROROAD_DATA_CHANGED, &_heroRoadList);
}

} // namespace kordane
