#include "journeys/Audit.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "foundation/consts/ScreenConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Ladder.h"
#include "module/hero/views/lineup/FightHeroEmbattleFrame.h"
#include "module/pvp/model/ArenaModel.h"
#include "module/pvp/views/PvpScreen.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/tween/Clip.h"

namespace kordane {
namespace {

/// The server's books, with what the client is told of them.
struct Truth {
    localserver::Player player;
    /// The arena's fights a day with the player's rank and VIP level; none before the player has joined it.
    std::optional<int> arenaAllowance;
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
    std::vector<std::string> take() { return std::move(_lines); }

private:
    std::vector<std::string> _lines;
};

constexpr Seconds PAYMENT_HEARD_WITHIN{100.5};
/// Past this many payments that may be unheard, any shortfall passes.
constexpr size_t MOST_UNHEARD_PAYMENTS = 12;
/// What the guide says when it offers to send again what did not reach the server.
constexpr const char* GUIDE_RETRY = "消息没能送到岚冠府";

int dayAt(int64_t epochMs) {
    return static_cast<int>(epochMs / localserver::DAY_MS);
}

std::optional<Truth> readBooks(LocalServer& server, int userId) {
    std::optional<Truth> truth;
    server.game().transact(userId, [&](localserver::Call& call) {
        const localserver::Player* player = call.find(userId);
        if (!player) return;
        truth.emplace(Truth{*player, std::nullopt});
        if (const int rank = localserver::Ladder(call).rankOf(userId)) {
            const auto award =
                call.tables.arenaAwards.where([&](const PvpAward& row) { return row.rankBegin <= rank; });
            truth->arenaAllowance = award.back()->perdayCount + localserver::vipOf(call.tables, *player)->pvpFightCount;
        }
    });
    return truth;
}

/// Whether a node of that kind is on a stage, shown or not: a screen that slides away is still there.
template <class Kind>
bool isOnStage(const Node& node) {
    if (dynamic_cast<const Kind*>(&node)) return true;
    return std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return isOnStage<Kind>(*child); });
}

Number storedItemId(const UserPack& pack) {
    const Number carried = pack.obj["itemId"].toNumber();
    return isSet(carried) ? carried : pack.itemId;
}

} // namespace

Audit::Audit(Driver& player, LocalServer& server, int userId) : _player(player), _server(server), _userId(userId) {
    everyFrame(_frames, [this](Seconds passed) { _frameTime += passed; });
}

void Audit::beforeMove() {
    _dayBeforeMove = dayAt(_server.nowMs());
}

void Audit::notePayments(const localserver::Player& books) {
    // What was paid before the first look has been heard at the entry.
    const bool firstLook = !std::exchange(_looked, true);
    if (firstLook) _crystalsBought = books.crystalsBought;
    for (const auto& order : books.orders) {
        if (!order->paid || !_paidOrders.insert(order->id).second || firstLook) continue;
        // The first crystals ever bought come twice.
        const int crystals = _server.tables().recharges.at(order->rechargeId)->gameMoney;
        _payments.push_back({_frameTime, crystals * (_crystalsBought == 0 ? 2 : 1)});
        _crystalsBought += crystals;
    }
}

bool Audit::isQuiet() const {
    if (_player.peer().pendingCount() > 0) return false;
    const auto clips = _player.all<Clip>();
    return std::ranges::none_of(clips, [](const Ref<Clip>& clip) { return clip->isPlaying(); });
}

template <class Record>
int Audit::dayOf(const std::shared_ptr<Record>& record) {
    auto& [kept, day] = _daySeen[record.get()];
    if (kept.lock().get() != record.get()) {
        kept = record;
        day = _dayBeforeMove;
    }
    return day;
}

std::vector<std::string> Audit::differences() {
    // One walk over what is on show.
    const std::vector<Ref<Node>> shown = _player.all<Node>();
    const auto allShown = [&shown]<class Kind>(std::type_identity<Kind>) {
        std::vector<std::shared_ptr<Kind>> found;
        for (const Ref<Node>& node : shown) {
            if (auto kind = std::dynamic_pointer_cast<Kind>(node)) found.push_back(std::move(kind));
        }
        return found;
    };
    std::erase_if(_daySeen, [](const auto& entry) { return entry.second.first.expired(); });
    GameModel& model = GameModel::ins();
    const Ref<UserBase>& user = model.userBase();
    const std::optional<Truth> truth = readBooks(_server, _userId);
    if (!user || !truth) return {};
    const localserver::Player& books = truth->player;
    const localserver::Today& today = *books.today;
    Findings found;

    // The payment firm tells the server of a payment, and the client hears of it from the server when it next asks
    // about the order: half a second after paying, and then every five seconds for a hundred, as the client's frames
    // count time. Till then its crystals may lack the credit of that order, and of no other.
    notePayments(books);
    std::vector<int> unheard;
    for (const Payment& payment : _payments) {
        if (_frameTime - payment.seenAt < PAYMENT_HEARD_WITHIN) unheard.push_back(payment.credit);
    }
    const auto explainedByPayments = [&unheard](int shortfall) {
        if (unheard.size() > MOST_UNHEARD_PAYMENTS) return shortfall >= 0;
        for (size_t subset = 0; subset < (size_t{1} << unheard.size()); ++subset) {
            int sum = 0;
            for (size_t index = 0; index < unheard.size(); ++index)
                sum += (subset >> index & 1) != 0 ? unheard[index] : 0;
            if (sum == shortfall) return true;
        }
        return false;
    };

    // A fight and a sweep are booked whole when their answer comes.
    const bool gainsDue = false;

    if (!explainedByPayments(books.crystals - user->gameMoney))
        found.compare("crystals", user->gameMoney, books.crystals);
    if (!gainsDue) {
        found.compare("gold", user->goldMoney, books.gold);
        found.compare("energy", user->energy, books.energy);
        found.compare("experience", user->curExp, books.exp);
        found.compare("level", user->level, books.level);
    }

    // The heroes, and where each stands in the line-up.
    std::map<Number, std::string> clientHeroes;
    std::map<Number, std::string> serverHeroes;
    std::map<Number, int> clientLineUp;
    std::map<Number, int> serverLineUp;
    std::set<Number> marked;
    const auto describe = [](Number heroId, int level, int exp) {
        return fmt::format("{} at level {} with {} experience", heroId, level, exp);
    };
    for (const Ref<UserHero>& hero : model.getAllHeros()) {
        clientHeroes[hero->id] = describe(hero->heroId, hero->level, hero->curExp);
        if (hero->isUsed) clientLineUp[hero->id] = hero->position;
        if (hero->isUsed) marked.insert(hero->id);
    }
    for (const Ref<localserver::OwnedHero>& hero : books.heroes) {
        serverHeroes[hero->id] = describe(hero->heroId, hero->level, hero->exp);
        if (hero->position != localserver::slot::RESTING) serverLineUp[hero->id] = hero->position;
    }
    if (!gainsDue) found.compare("hero card", clientHeroes, serverHeroes, std::string("none"));

    // The model's line-up is the one last saved. The heroes' own marks follow the editor while it has changes to save,
    // which it sends when it leaves the stage, and while the guide offers to send again a line-up that did not reach
    // the server.
    std::map<Number, int> saved;
    for (const Ref<UserHero>& hero : model.getFightHeros()) saved[hero->id] = 0;
    const bool editing = GlobalVars::ins().embattleChanged && (isOnStage<FightHeroEmbattleFrame>(Stage::game()) ||
                                                               isOnStage<FightHeroEmbattleFrame>(Stage::native()));
    if (editing || _player.sees(GUIDE_RETRY)) {
        for (auto& [id, position] : serverLineUp) position = 0;
        found.compare("line-up, as last saved, of hero card", saved, serverLineUp, -1);
    } else {
        found.compare("line-up place of hero card", clientLineUp, serverLineUp, 0);
        std::set<Number> fighting;
        for (const auto& [id, position] : saved) fighting.insert(id);
        if (fighting != marked) found.add("the line-up holds other heroes than those marked as in it");
    }

    // Souls by the hero that they hire, and storage by item.
    std::map<Number, int> clientSouls;
    std::map<Number, int> serverSouls;
    for (const Ref<UserSoul>& soul : model.souls()) clientSouls[soul->heroId] += soul->number;
    for (const int itemId : books.souls.keys())
        serverSouls[_server.tables().items.at(itemId)->itemId] += books.souls.count(itemId);
    std::map<Number, int> clientStorage;
    std::map<Number, int> serverStorage;
    for (const Ref<UserPack>& pack : model.packList) {
        clientStorage[storedItemId(*pack)] += toInt(pack->number);
        if (const auto carried = pack->obj.record<UserReborn>(); carried && carried->number != toInt(pack->number))
            found.add(fmt::format("storage {}: the entry counts {}, its carried record {}", storedItemId(*pack),
                                  pack->number, carried->number));
    }
    for (const int itemId : books.storage.keys()) serverStorage[itemId] = books.storage.count(itemId);
    if (!gainsDue) {
        found.compare("souls of hero", clientSouls, serverSouls, 0);
        found.compare("storage of item", clientStorage, serverStorage, 0);
    }

    // The day's counts start afresh at the server's midnight, which the client hears of only when it asks again. So a
    // count that the client had before the last midnight may be of the day before.
    const int day = dayAt(_server.nowMs());
    std::set<const UserPveGate*> gatesSeen;
    const auto compareGate = [&](const Ref<UserPveGate>& gate) {
        if (!gate || !gatesSeen.insert(gate.get()).second || dayOf(gate) < day) return;
        found.compare(fmt::format("fights today at gate {}", gate->pveGateId), gate->todayCount,
                      today.gateFights.count(toInt(gate->pveGateId)));
    };
    for (const auto& [chapter, gates] : model.pveGates) std::ranges::for_each(gates, compareGate);
    for (const auto& tile : allShown(std::type_identity<IGateItem>{})) compareGate(tile->gate());

    const auto arenas = allShown(std::type_identity<PvpScreen>{});
    const auto& standing = ArenaModel::ins().state();
    if (const auto arena = arenas.empty() ? nullptr : arenas.back(); arena && standing && dayOf(arena) == day) {
        found.compare("arena fights bought today", standing->pvpAddedCount, today.arenaFightsBought);
        if (truth->arenaAllowance && unheard.empty())
            found.compare("arena fights left today", standing->fightsLeft,
                          *truth->arenaAllowance + today.arenaFightsBought - today.arenaFights);
    }
    return found.take();
}

} // namespace kordane
