#include "support/client/Holdings.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/model/GameModel.h"
#include "foundation/utils/ArrayUtil.h"
#include "localserver/data/Codes.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Ladder.h"
#include "localserver/services/Services.h"
#include "module/fight/model/IGateItem.h"
#include "module/pvp/model/ArenaModel.h"
#include "module/pvp/views/PvpScreen.h"
#include "module/shop/views/draw/HeroShopItem.h"
#include "module/trials/views/mist/MistShopFrame.h"
#include "module/trials/views/mist/MistShopItem.h"
#include "platform/display/Image.h"

namespace kordane {
namespace {

/// The arena as the server tells it; nothing before the player has joined it.
struct ArenaBooks {
    int rank = 0;
    int fightsLeft = 0;
};

class Findings {
public:
    template <class Value>
    void compare(const std::string& what, const Value& client, const Value& server) {
        if (client != server) add(fmt::format("{}: the client has {}, the server {}", what, client, server));
    }

    /// Compares the entries of two maps, an entry missing on one side reading as `none`.
    template <class Key, class Value>
    void compare(const std::string& what, const std::map<Key, Value>& client, const std::map<Key, Value>& server,
                 const Value& none) {
        std::set<Key> keys;
        for (const auto& [key, value] : client) keys.insert(key);
        for (const auto& [key, value] : server) keys.insert(key);
        const auto at = [&](const std::map<Key, Value>& side, const Key& key) {
            const auto found = side.find(key);
            return found == side.end() ? none : found->second;
        };
        for (const Key& key : keys) compare(fmt::format("{} {}", what, key), at(client, key), at(server, key));
    }

    void add(std::string line) { _lines.push_back(std::move(line)); }
    bool empty() const { return _lines.empty(); }
    std::string text() const { return fmt::format("{}", fmt::join(_lines, "\n")); }

private:
    std::vector<std::string> _lines;
};

/// Past this many payments that may be unheard, any shortfall passes.
constexpr size_t MOST_UNHEARD_PAYMENTS = 12;

/// Whether a shortfall of crystals is the credit of some of the payments that the client may not have heard of.
bool explainedByPayments(const std::vector<int>& unheard, int shortfall) {
    if (unheard.size() > MOST_UNHEARD_PAYMENTS) return shortfall >= 0;
    for (size_t subset = 0; subset < (size_t{1} << unheard.size()); ++subset) {
        int sum = 0;
        for (size_t index = 0; index < unheard.size(); ++index) sum += (subset >> index & 1) != 0 ? unheard[index] : 0;
        if (sum == shortfall) return true;
    }
    return false;
}

std::optional<ArenaBooks> readArena(LocalServer& server, int userId) {
    std::optional<ArenaBooks> arena;
    server.game().transact(userId, [&](localserver::Call& call) {
        const localserver::Player* player = call.find(userId);
        const int rank = player ? localserver::Ladder(call).rankOf(userId) : 0;
        if (rank == 0) return;
        const auto award = call.tables.arenaAwards.where([&](const PvpAward& row) { return row.rankBegin <= rank; });
        const int allowance = award.back()->perdayCount + localserver::vipOf(call.tables, *player)->pvpFightCount;
        arena = ArenaBooks{rank, allowance + player->today->arenaFightsBought - player->today->arenaFights};
    });
    return arena;
}

Number storedItemId(const UserPack& pack) {
    const Number carried = pack.obj["itemId"].toNumber();
    return isSet(carried) ? carried : pack.itemId;
}

/// Every node of that kind under `node`, in the order of the tree, whether it is scrolled into sight or not.
template <class Kind>
void collect(const Ref<Node>& node, std::vector<std::shared_ptr<Kind>>& found) {
    if (auto kind = std::dynamic_pointer_cast<Kind>(node)) found.push_back(std::move(kind));
    for (const Ref<Node>& child : node->children()) collect(child, found);
}

/// Whether a mist shop's tile marks its good as sold.
bool showsSold(const Ref<MistShopItem>& tile) {
    std::vector<std::shared_ptr<Image>> images;
    collect(tile, images);
    return std::ranges::any_of(images, [](const auto& image) {
        return image->visible && image->texture().name.find("soldIcon") != std::string::npos;
    });
}

class Comparer {
public:
    Comparer(Driver& player, LocalServer& server, int userId, const Lags& lags, localserver::Player books)
        : _player(player), _server(server), _userId(userId), _lags(lags), _books(std::move(books)) {}

    std::string run() {
        compareRecord();
        compareHeroes();
        compareSoulsAndStorage();
        compareEquipment();
        compareGates();
        compareTasks();
        compareShops();
        compareArena();
        return _found.text();
    }

private:
    bool fromBeforeMidnight(const std::shared_ptr<const void>& record) const {
        return _lags.fromBeforeMidnight && _lags.fromBeforeMidnight(record);
    }

    void compareRecord() {
        const UserBase& user = *_model.userBase();
        if (!explainedByPayments(_lags.unheardPayments, _books.crystals - user.gameMoney))
            _found.compare("crystals", user.gameMoney, _books.crystals);
        _found.compare("gold", user.goldMoney, _books.gold);
        _found.compare("energy", user.energy, _books.energy);
        _found.compare("experience", user.curExp, _books.exp);
        _found.compare("level", user.level, _books.level);
        _found.compare("repute", user.repute, _books.repute);
        // The VIP level follows the crystals bought, which a payment that is not heard of yet lacks.
        if (_lags.unheardPayments.empty())
            _found.compare("VIP level", user.vipLevel, localserver::vipOf(_server.tables(), _books)->level);
    }

    void compareHeroes() {
        std::map<Number, std::string> clientHeroes;
        std::map<Number, std::string> serverHeroes;
        std::map<Number, int> clientLineUp;
        std::map<Number, int> serverLineUp;
        std::set<Number> marked;
        const auto describe = [](Number heroId, int level, int exp) {
            return fmt::format("{} at level {} with {} experience", heroId, level, exp);
        };
        for (const Ref<UserHero>& hero : _model.getAllHeros()) {
            clientHeroes[hero->id] = describe(hero->heroId, hero->level, hero->curExp);
            if (hero->isUsed) clientLineUp[hero->id] = hero->position;
            if (hero->isUsed) marked.insert(hero->id);
        }
        for (const Ref<localserver::OwnedHero>& hero : _books.heroes) {
            serverHeroes[hero->id] = describe(hero->heroId, hero->level, hero->exp);
            if (hero->position != localserver::slot::RESTING) serverLineUp[hero->id] = hero->position;
        }
        _found.compare("hero card", clientHeroes, serverHeroes, std::string("none"));

        // The model's line-up is the one last saved; the heroes' own marks follow the editor.
        std::map<Number, int> saved;
        for (const Ref<UserHero>& hero : _model.getFightHeros()) saved[hero->id] = 0;
        if (_lags.lineUpUnsaved) {
            for (auto& [id, position] : serverLineUp) position = 0;
            _found.compare("line-up, as last saved, of hero card", saved, serverLineUp, -1);
            return;
        }
        _found.compare("line-up place of hero card", clientLineUp, serverLineUp, 0);
        std::set<Number> fighting;
        for (const auto& [id, position] : saved) fighting.insert(id);
        if (fighting != marked) _found.add("the line-up holds other heroes than those marked as in it");
    }

    void compareSoulsAndStorage() {
        std::map<Number, int> clientSouls;
        std::map<Number, int> serverSouls;
        for (const Ref<UserSoul>& soul : _model.souls()) clientSouls[soul->heroId] += soul->number;
        for (const int itemId : _books.souls.keys())
            serverSouls[_server.tables().items.at(itemId)->itemId] += _books.souls.count(itemId);
        std::map<Number, int> clientStorage;
        std::map<Number, int> serverStorage;
        for (const Ref<UserPack>& pack : _model.packList) {
            clientStorage[storedItemId(*pack)] += toInt(pack->number);
            if (const auto carried = pack->obj.record<UserReborn>(); carried && carried->number != toInt(pack->number))
                _found.add(fmt::format("storage {}: the entry counts {}, its carried record {}", storedItemId(*pack),
                                       pack->number, carried->number));
        }
        for (const int itemId : _books.storage.keys()) serverStorage[itemId] = _books.storage.count(itemId);
        _found.compare("souls of hero", clientSouls, serverSouls, 0);
        _found.compare("storage of item", clientStorage, serverStorage, 0);
    }

    /// Each piece of a type that the client has loaded, with its level and the wearer that it names.
    void compareEquipment() {
        for (int type = 1; type <= 3; ++type) {
            const RefList<UserEquip>* equips = _model.equips(type);
            if (!equips) continue;
            std::map<Number, std::string> pieces;
            for (const auto& piece : *equips) {
                pieces[piece->id] = fmt::format("level {} on {} ({})", piece->level, numberText(piece->userHeroId),
                                                numberText(piece->heroId));
            }
            std::map<Number, std::string> heldPieces;
            for (const auto& piece : _books.equips) {
                if (_server.tables().equips.at(piece->equipId)->equipType != type) continue;
                const auto wearer = ArrayUtil::findBy(_books.heroes, &localserver::OwnedHero::id, piece->wearerId);
                heldPieces[piece->id] = fmt::format("level {} on {} ({})", piece->level, numberText(piece->wearerId),
                                                    wearer ? wearer->heroId : 0);
            }
            _found.compare("piece", pieces, heldPieces, std::string("none"));
        }
    }

    /// The stars, openness and the day's fights of each gate that the client holds, as the server lists them; and
    /// the chapters' boxes opened, once the client has listed the campaign.
    void compareGates() {
        const std::map<int64_t, RefList<UserPveGate>> listed = listGates();
        std::set<const UserPveGate*> seen;
        for (const auto& [chapter, gates] : _model.pveGates) {
            const Ref<Pve> row = _server.tables().pves.find(static_cast<int>(chapter));
            const auto list = listed.find(chapter);
            if (!row || list == listed.end()) continue;
            std::map<Number, Ref<UserPveGate>> held;
            for (const auto& gate : list->second) held[gate->pveGateId] = gate;
            for (const Ref<UserPveGate>& gate : gates) {
                seen.insert(gate.get());
                const auto found = held.find(gate->pveGateId);
                if (found == held.end()) continue;
                const std::string name = fmt::format("gate {}", numberText(gate->pveGateId));
                _found.compare(name + " stars", gate->star, found->second->star);
                // A limit battle opens and closes with the clock.
                if (row->type != localserver::mode::LIMIT)
                    _found.compare(name + " open", gate->isOpen > 0, found->second->isOpen > 0);
                if (!fromBeforeMidnight(gate))
                    _found.compare(name + " fights today", gate->todayCount, found->second->todayCount);
            }
        }
        for (const auto& tile : _player.all<IGateItem>()) {
            const Ref<UserPveGate> gate = tile->gate();
            if (!gate || !seen.insert(gate.get()).second || fromBeforeMidnight(gate)) continue;
            _found.compare(fmt::format("fights today at gate {}", numberText(gate->pveGateId)), gate->todayCount,
                           _books.today->gateFights.count(toInt(gate->pveGateId)));
        }

        if (_model.heroRoadList().empty()) return;
        std::set<int> clientBoxes;
        for (const Number chapter : _model.opendBoxPveId) clientBoxes.insert(toInt(chapter));
        const std::set<int> serverBoxes(_books.openedBoxes.begin(), _books.openedBoxes.end());
        if (clientBoxes != serverBoxes)
            _found.add(fmt::format("opened boxes: the client has [{}], the server [{}]", fmt::join(clientBoxes, " "),
                                   fmt::join(serverBoxes, " ")));
    }

    /// The gates of each chapter that the client holds, as the server would list them now: in one call, and one that
    /// keeps nothing.
    std::map<int64_t, RefList<UserPveGate>> listGates() {
        std::map<int64_t, RefList<UserPveGate>> listed;
        if (_model.pveGates.empty()) return listed;
        const auto list = localserver::pveOperations().at("listUserPveGates");
        struct Unchanged {};
        try {
            _server.game().transact(_userId, [&](localserver::Call& call) {
                for (const auto& [chapter, gates] : _model.pveGates) {
                    if (gates.empty() || !_server.tables().pves.find(static_cast<int>(chapter))) continue;
                    call.arguments = {static_cast<Number>(chapter)};
                    listed[chapter] = list(call)["userPveGates"].list<UserPveGate>();
                }
                throw Unchanged{};
            });
        } catch (const Unchanged&) {
        }
        return listed;
    }

    /// A task award that the client offers must not have been given already.
    void compareTasks() {
        for (const Ref<UserSysAward>& task : _model.sysAwardList) {
            const int id = toInt(task->sysAwardId);
            if (localserver::contains(_books.tasksClaimed, id) || localserver::contains(_books.today->tasksClaimed, id))
                _found.add(fmt::format("task award {}: the client offers it, the server has given it", id));
        }
    }

    /// The hero shop's slots, as the model holds them, and the mist shop's goods, as shown. While the hero shop is on
    /// show, its slots show the records that their draws brought, which the model may not hold yet; it shows the
    /// model's again when it is next opened.
    void compareShops() {
        const bool drawing = !_player.all<HeroShopItem>().empty();
        for (const Ref<UserPveGate>& slot : drawing ? RefList<UserPveGate>{} : _model.shopHeroList) {
            const int id = toInt(slot->pveGateId);
            const Ref<localserver::Draw> draw = _server.tables().draws.find(id);
            if (!draw || id < 0 || static_cast<size_t>(id) >= _books.freeDraws.size()) continue;
            const localserver::FreeDraws& free = *_books.freeDraws.at(static_cast<size_t>(id));
            _found.compare(fmt::format("free draws of slot {}", id),
                           fmt::format("{} from {}", slot->canFreeCount, numberText(slot->expiredAt)),
                           fmt::format("{} from {}", draw->freeCount - free.used, numberText(free.readyAt)));
        }

        for (const auto& shop : _player.all<MistShopFrame>()) {
            std::vector<Ref<MistShopItem>> tiles;
            collect(std::static_pointer_cast<Node>(shop), tiles);
            if (tiles.size() != _books.mistGoods.size()) continue;
            for (size_t index = 0; index < tiles.size(); ++index) {
                _found.compare(fmt::format("mist good {} sold", _books.mistGoods[index]), showsSold(tiles[index]),
                               localserver::contains(_books.mistGoodsSold, _books.mistGoods[index]));
            }
        }
    }

    /// The arena as its model holds it, while its screen shows it.
    void compareArena() {
        const auto arenas = _player.all<PvpScreen>();
        const auto arena = arenas.empty() ? nullptr : arenas.back();
        const std::optional<ArenaState>& held = ArenaModel::ins().state();
        if (!arena || !held || fromBeforeMidnight(arena)) return;
        const ArenaState& state = *held;
        _found.compare("arena fights bought today", state.pvpAddedCount, _books.today->arenaFightsBought);
        const std::optional<ArenaBooks> books = readArena(_server, _userId);
        if (!books) return;
        _found.compare("arena rank", state.ownRank, books->rank);
        // The allowance grows with the VIP level, which a payment not heard of yet lacks.
        if (_lags.unheardPayments.empty())
            _found.compare("arena fights left today", state.fightsLeft, books->fightsLeft);
    }

    Driver& _player;
    LocalServer& _server;
    int _userId;
    const Lags& _lags;
    const localserver::Player _books;
    GameModel& _model = GameModel::ins();
    Findings _found;
};

} // namespace

::testing::AssertionResult holdsAsServer(Driver& player, LocalServer& server, int userId, const Lags& lags) {
    if (lags.resyncing || !GameModel::ins().userBase()) return ::testing::AssertionSuccess();
    std::optional<localserver::Player> books;
    server.game().transact(userId, [&](localserver::Call& call) {
        if (const localserver::Player* held = call.find(userId)) books = *held;
    });
    if (!books) return ::testing::AssertionSuccess();
    const std::string differences = Comparer(player, server, userId, lags, std::move(*books)).run();
    if (differences.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differences;
}

} // namespace kordane
