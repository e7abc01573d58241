/*
 * Runs one command per row of `ROWS` with a client and server of its own, and compares the
 * server's books from before and after. `Bench` sets the two up, the row's `prepare` makes the
 * call possible, and `made` takes the first snapshot just before the command is sent. Once the
 * call is served, `holdingsChanged` translates the changed fields through `SHOWN_AS` into
 * holdings, which `touches()` must cover. A separate test keeps that table in step with the fields
 * of the books, since an unmapped field would otherwise pass unnoticed.
 */
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "foundation/consts/EquipTypeConst.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/model/ScreenDataHolder.h"
#include "foundation/service/Command.h"
#include "foundation/service/Resync.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "foundation/vos/bean/UserDTO.h"
#include "foundation/vos/dic/Pve.h"
#include "foundation/vos/dic/PveGate.h"
#include "foundation/vos/model/UserEquip.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSecretShop.h"
#include "foundation/vos/model/UserSoul.h"
#include "foundation/vos/model/UserSysAward.h"
#include "module/dailylogin/controller/DailyLoginCmds.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/friend/controller/FriendCmds.h"
#include "module/friend/controller/SendFriendRequestCmd.h"
#include "module/guide/controller/GuideCmds.h"
#include "module/hero/controller/GrowthCmds.h"
#include "module/hero/controller/HeroLoadCmds.h"
#include "module/hero/controller/SaveEmbattleCmds.h"
#include "module/hero/views/lineup/EmbattleOverViewFrame.h"
#include "module/inforoom/controller/AwardCmds.h"
#include "module/pvp/controller/FightPvPCmd.h"
#include "module/pvp/controller/PvpCmds.h"
#include "module/shadowroad/controller/FightPveGateCmd.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/shop/controller/BuyCardPackCmd.h"
#include "module/shop/controller/BuyEnergyPropsCmd.h"
#include "module/shop/controller/BuyHeroCmd.h"
#include "module/shop/controller/OrderCmds.h"
#include "module/shop/controller/PayAwardCmds.h"
#include "module/shop/controller/ShopListCmds.h"
#include "module/storage/controller/GetStorageListCmd.h"
#include "module/trials/controller/MistShopCmds.h"
#include "module/trials/controller/TrialsCmds.h"
#include "module/userInfo/controller/GetVipInfoCmd.h"
#include "module/userInfo/controller/UserCmds.h"
#include "platform/amf/Codec.h"
#include "support/client/Pupil.h"

namespace kordane {
namespace {

using localserver::Player;

// Each command's `touches()` is written by hand. These tests run every command that changes the player against the
// local server, read which of the player's holdings the server's books changed, and hold that against what the
// command declares.

/// How the client holds each field of the server's books. A field that maps to nothing is one of which the client
/// keeps no copy: it is asked for anew wherever it is shown, or never shown. Whether a task is due follows from the
/// level, the stars and the purchases; the home's mark is told of that, and on its word the list is fetched anew.
constexpr std::pair<std::string_view, Holdings> SHOWN_AS[] = {
    {"userId", Holding::RECORD},
    {"name", Holding::RECORD},
    {"element", Holding::RECORD},
    {"guideStep", Holding::RECORD},
    {"level", Holding::RECORD},
    {"exp", Holding::RECORD},
    {"heldExp", {}}, // the record shows it once a fight adds it
    {"gold", Holding::RECORD},
    {"crystals", Holding::RECORD},
    {"repute", Holding::RECORD},
    {"energy", Holding::RECORD},
    {"lastEnergyTime", Holding::RECORD},
    {"today.day", {}},
    {"today.gateFights", Holding::GATES},
    {"today.eliteResets", Holding::GATES},
    {"today.partners", {}},
    {"today.tasksClaimed", Holding::TASKS},
    {"today.arenaFights", Holding::ARENA},
    {"today.arenaFightsBought", Holding::ARENA},
    {"heroes", Holding::HEROES},
    {"equips", Holding::EQUIPMENT}, // and the heroes, for a piece that is worn: see `holdingsChanged`
    {"souls", Holding::SOULS},
    {"storage", Holding::STORAGE},
    {"handbook", {}},
    {"stars", Holding::GATES},
    {"openedBoxes", Holding::GATES},
    {"gateFights", {}}, // the counts of the player's page
    {"gateWins", {}},
    {"freeDraws", Holding::SHOPS},
    {"mistGoods", Holding::SHOPS},
    {"mistGoodsSold", Holding::SHOPS},
    {"mistExpiresAt", Holding::SHOPS},
    {"orders", {}},
    {"paidOrders", {}},
    {"ordersMade", {}},
    {"crystalsBought", Holding::RECORD | Holding::VIP}, // the VIP level, and what the next one needs
    {"monthCardEndDay", {}},
    {"gotFirstPayHero", {}},
    {"payAwardsClaimed", {}},
    {"tasksClaimed", Holding::TASKS},
    {"codesUsed", {}},
    {"loginStreak", {}},
    {"lastLoginAwardDay", {}},
    {"friends", Holding::RECORD}, // the record counts them
    {"friendRequests", {}},
    {"arenaAwardPeriod", Holding::ARENA},
    {"arenaBoxPeriod", {}}, // the top list's, fetched when it opens
    {"arenaBox", {}},
    {"sawShopHint", {}},
    {"sawArenaHint", {}},
    {"sawEnergyHint", {}},
    {"idsMade", {}},
    {"diceUsed", {}},
};

// Used for failure messages alone. A holding without a row here would still be compared, but its
// name would be missing from the text.
constexpr std::pair<Holding, std::string_view> HOLDING_NAMES[] = {
    {Holding::RECORD, "record"},       {Holding::HEROES, "heroes"},
    {Holding::SOULS, "souls"},         {Holding::STORAGE, "storage"},
    {Holding::EQUIPMENT, "equipment"}, {Holding::GATES, "gates"},
    {Holding::SHOPS, "shops"},         {Holding::VIP, "vip"},
    {Holding::ARENA, "arena"},         {Holding::TASKS, "tasks"},
};

// Names come in the order of the table, not in that of the flags' setting: gates and record
// together give "{record gates}", and no holdings give "{}".
std::string namesOf(Holdings holdings) {
    std::string names;
    for (const auto& [holding, name] : HOLDING_NAMES) {
        if (holdings.has(holding)) names += std::string(names.empty() ? "" : " ") + std::string(name);
    }
    return "{" + names + "}";
}

/// The names of a record's fields, as `AMF_FIELDS` lists them.
std::vector<std::string> fieldNames(std::string_view list) {
    // For "a, b" the first round takes "a" and moves to the character after the comma; the second
    // takes " b", strips the space and ends the loop.
    std::vector<std::string> names;
    for (size_t start = 0; start < list.size();) {
        // After the last name `find` returns `npos`. Cut down to the size of the list, it keeps
        // the arithmetic below in range, and `start` then lands past the end.
        const size_t end = std::min(list.find(',', start), list.size());
        std::string_view name = list.substr(start, end - start);
        while (name.starts_with(' ')) name.remove_prefix(1);
        names.emplace_back(name);
        start = end + 1;
    }
    return names;
}

/// The fields of the books that differ; those of the day's counts as "today.name".
std::set<std::string> changedFields(const Player& before, const Player& after) {
    // The copies are wrapped as values so that a field can be looked up by its name.
    const amf::Value was(std::make_shared<Player>(before));
    const amf::Value is(std::make_shared<Player>(after));
    // Comparing the encoded bytes works alike for numbers, lists and nested records. A list whose
    // items merely changed places therefore counts as changed.
    const auto differ = [](const amf::Value& one, const amf::Value& other) {
        return amf::encodeValue(one) != amf::encodeValue(other);
    };
    std::set<std::string> changed;
    for (const auto& name : fieldNames(Player::FIELD_NAMES)) {
        // The day's counts belong to different holdings, so `today` is compared part by part: a
        // gate fight gives "today.gateFights", which maps to the gates, and leaves the arena's
        // counts alone.
        if (name != "today") {
            if (differ(was[name], is[name])) changed.insert(name);
            continue;
        }
        for (const auto& part : fieldNames(localserver::Today::FIELD_NAMES)) {
            if (differ(was[name][part], is[name][part])) changed.insert(name + "." + part);
        }
    }
    return changed;
}

/// True when a piece that changed is worn, before or after: each hero's record carries what it wears.
bool wornPieceChanged(const Player& before, const Player& after) {
    // For each piece by id: its encoded form before the call, and whether someone wore it then.
    std::map<Number, std::pair<std::string, bool>> was;
    for (const auto& piece : before.equips) was[piece->id] = {amf::encodeValue(piece), piece->wearerId != 0};
    for (const auto& piece : after.equips) {
        const auto old = was.find(piece->id);
        // A piece that was not there before counts as changed too.
        const bool changed = old == was.end() || old->second.first != amf::encodeValue(piece);
        // Both sides matter. A piece just taken off has no wearer now, but its former wearer's
        // record changed; a piece just put on is the reverse. A changed piece that nobody wore
        // before or after is passed over.
        if (changed && (piece->wearerId != 0 || (old != was.end() && old->second.second))) return true;
        // Pieces found again are struck out, so that what stays in the map has left the books.
        if (old != was.end()) was.erase(old);
    }
    // A piece that is gone concerns the heroes only if it was worn.
    return std::ranges::any_of(was, [](const auto& gone) { return gone.second.second; });
}

// Joins the holdings of the changed fields. For example, changes to "gold" and "souls" give the
// record and the souls, while a change to "codesUsed" alone gives nothing.
Holdings holdingsChanged(const Player& before, const Player& after) {
    Holdings changed;
    for (const auto& field : changedFields(before, after)) {
        const auto row = std::ranges::find(SHOWN_AS, field, &std::pair<std::string_view, Holdings>::first);
        // A field without a row is passed over here; `EveryFieldOfTheBooksIsMapped` is what
        // reports it.
        if (row != std::end(SHOWN_AS)) changed = changed | row->second;
    }
    // The table maps "equips" to the equipment alone, because whether the heroes are concerned
    // depends on the piece and not on the field.
    if (wornPieceChanged(before, after)) changed = changed | Holding::HEROES;
    return changed;
}

/// Who the call is made for.
enum class Start : uint8_t {
    DEMO,     ///< the demo player, at home
    IN_GUIDE, ///< a new player at the guide's third step
    NEWCOMER, ///< an account that has no player yet, at the story
};

/// The client and its server for one command, with the books as they were when the command was made.
struct Bench : World {
    // The `World` base is built first, so `server` can be used in the initialisers. The account is
    // made before `player`, which then finds it when it connects.
    explicit Bench(Start start)
        : userId(start == Start::DEMO       ? server.addDemoPlayer()
                 : start == Start::IN_GUIDE ? server.addPlayerAtGuideStep(GUIDE_STEP)
                                            : server.addAccount()),
          player(*this) {
        if (start == Start::DEMO) {
            player.goHome();
        } else {
            player.arrive();
        }
    }

    // Shared by the constructor and the row of `SaveGuideStepCmd`, so that the step saved is the
    // one the player stands at.
    static constexpr int GUIDE_STEP = 3;

    // An account that has no player yet gives default books. For `CreatNewUserCmd` the comparison
    // is therefore between an empty player and the new one.
    Player books() {
        Player books;
        // The books are copied out within the transaction, so the result outlives it and can serve
        // as a snapshot.
        server.game().transact(userId, [&](localserver::Call& call) {
            if (const Player* kept = call.find(userId)) books = *kept;
        });
        return books;
    }

    /// The server's answer, asked for as the player before the command is made.
    amf::Value ask(const std::string& call, std::vector<amf::Value> arguments = {}) {
        // Goes straight to the server and not through the client. Such a call may change the books
        // itself, so it belongs before the snapshot in `made`. A refusal is recorded as a failure,
        // but the test goes on with the value.
        const auto reply = server.call(userId, call, std::move(arguments));
        EXPECT_TRUE(reply.ok) << call;
        return reply.value;
    }
    // Position 0 stands for a hero outside the line-up, so `heroAt(0)` gives the first resting
    // one. Null if no hero has the position.
    Ref<UserHero> heroAt(int position) {
        for (const auto& hero : ask("heroClient.listUserHeros", {-1}).list<UserHero>()) {
            if (hero->position == position) return hero;
        }
        return nullptr;
    }
    /// The first piece that someone wears, or that nobody does.
    Ref<UserEquip> piece(bool worn) {
        // Relies on the equipment types being consecutive numbers from attack to life.
        for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
            for (const auto& each : ask("equipClient.listEquips", {type}).list<UserEquip>()) {
                // A wearer's id that is zero or not set both mean that nobody wears the piece.
                if ((each->userHeroId != 0 && isSet(each->userHeroId)) == worn) return each;
            }
        }
        return nullptr;
    }

    /// Makes the command, whose call goes out at once.
    template <class Cmd, class... Args>
    Ref<CommandBase> made(Args&&... args) {
        // The snapshot and the count come before the command is built, as building it sends the
        // call. The arguments were evaluated earlier still, so whatever a row's `ask` changed or
        // logged is already included and is not taken for the command's work.
        before = books();
        callsBefore = server.calls().size();
        return std::make_shared<SentCommand<Cmd>>(std::forward<Args>(args)...);
    }

    const int userId;
    Pupil player;
    Player before;
    size_t callsBefore = 0;
};

// The rows fill these fields by position, so one that needs `start` or `changesNothing` but no
// preparation passes `{}` for `prepare`.
struct Row {
    // Also the name of the test instance, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // Runs once the client has arrived and `prepare` is done. It must go through `Bench::made`, or
    // there is no snapshot to compare with.
    std::function<Ref<CommandBase>(Bench&)> make;
    /// Changes the server's books before the command is made, so that the call can be carried out.
    std::function<void(Player&, const localserver::Tables&)> prepare = {};
    Start start = Start::DEMO;
    /// A fetch: it changes nothing, and so declares nothing.
    bool changesNothing = false;
};

// GoogleTest finds this by the type's namespace and prints the name in its messages instead of the
// bytes of the row.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The instances run under the suite name "EveryCommand/Touches", so the plain `TEST(Touches, ...)`
// below does not clash with this fixture.
class Touches : public testing::TestWithParam<Row> {};

TEST_P(Touches, DeclareAllThatTheServerChanged) {
    const Row& row = GetParam();
    Bench bench(row.start);
    // Edited before `make` takes its snapshot, so the preparation is not counted as a change made
    // by the command.
    if (row.prepare) bench.server.edit(bench.userId, [&](Player& books) { row.prepare(books, bench.server.tables()); });
    const Ref<CommandBase> command = row.make(bench);
    ASSERT_TRUE(command);
    const std::string call = command->callName();
    // The log holds entries of the form "call outcome". The search starts at `callsBefore`, so an
    // earlier call of the same name is not mistaken for this one. Both iterators must come from
    // the same vector, hence the local one.
    const auto served = [&](const char* outcome) {
        const auto calls = bench.server.calls();
        return std::find(calls.begin() + static_cast<long>(bench.callsBefore), calls.end(), call + " " + outcome) !=
               calls.end();
    };
    // Waits for either outcome, so that a refused call is reported as refused further down and not
    // as one that never arrived.
    ASSERT_TRUE(bench.player.waitUntil([&] { return served("ok") || served("fault"); })) << call;
    bench.player.settle();
    // The second snapshot is to show the books at rest, so a resync still under way is given time
    // to finish.
    bench.player.waitUntil([] { return !Resync::ins().settling(); });
    ASSERT_TRUE(served("ok")) << call << " was refused";

    const Player after = bench.books();
    const Holdings changed = holdingsChanged(bench.before, after);
    const Holdings declared = command->touches();
    if (row.changesNothing) {
        // Compares fields and not holdings, so a change to a field that maps to nothing, such as
        // "handbook", is noticed as well.
        EXPECT_THAT(changedFields(bench.before, after), testing::IsEmpty());
        EXPECT_TRUE(declared.empty()) << namesOf(declared);
    } else {
        // A call without effect would pass the check below whatever it declared. If this fails,
        // the row may need a `prepare`.
        EXPECT_THAT(changedFields(bench.before, after), testing::Not(testing::IsEmpty())) << "the call changed nothing";
        // The union equals `declared` exactly when nothing changed outside it. Changed {record
        // gates} against declared {record} fails, while declaring more than changed passes.
        EXPECT_EQ(declared | changed, declared) << "changed " << namesOf(changed) << ", declared " << namesOf(declared);
    }
}

TEST(Touches, EveryFieldOfTheBooksIsMapped) {
    std::vector<std::string> fields;
    for (const auto& name : fieldNames(Player::FIELD_NAMES)) {
        if (name != "today") fields.push_back(name);
    }
    for (const auto& part : fieldNames(localserver::Today::FIELD_NAMES)) fields.push_back("today." + part);
    std::vector<std::string> mapped;
    for (const auto& [field, holdings] : SHOWN_AS) mapped.emplace_back(field);
    // Fails for a field without a row, for a row whose field is gone, and for a field listed
    // twice.
    EXPECT_THAT(mapped, testing::UnorderedElementsAreArray(fields));
}

/// The first challenger who is not the player.
Ref<PvpDTO> challenger(Bench& bench) {
    for (const auto& each : bench.ask("pvpClient.enterPvp")["pvpDTOs"].list<PvpDTO>()) {
        if (toInt(each->userId) != bench.userId) return each;
    }
    return nullptr;
}

/// The goods of the mist shop, which the first asking lays out.
RefList<UserSecretShop> mistGoods(Bench& bench) {
    return bench.ask("shopClient.listUserSecretShop")["userSecretShops"].list<UserSecretShop>();
}

// Null when the answer holds no players. The row of `SendFriendRequestCmd` reads the id at once
// and so needs at least one.
Ref<UserDTO> firstOf(Bench& bench, const std::string& call, std::vector<amf::Value> arguments = {}) {
    const amf::Value answer = bench.ask(call, std::move(arguments));
    // The answer is either the list itself or a record that holds it under "friends".
    const auto players = (answer.isList() ? answer : answer["friends"]).list<UserDTO>();
    return players.empty() ? nullptr : players.front();
}

/// A hero of the line-up that can be reborn, made ready for it.
void readyForRebirth(Player& books, const localserver::Tables& tables) {
    for (const auto& hero : books.lineUp()) {
        const Ref<Hero> row = tables.heroes.at(hero->heroId);
        // Heroes whose rebirth also uses up other heroes are passed over, since only items and
        // gold are provided here.
        if (!row->isReborn || !row->bornHeroIds.empty()) continue;
        // The full level is also the mark by which `rebornOne` finds the hero again.
        hero->level = tables.maxLevel(hero->heroId);
        for (const auto& need : row->bornPropsIds) books.storage.add(toInt(need->itemId), need->needCount);
        // Added to the gold already there, so the price is covered whatever the player had.
        books.gold += row->rebornMoney;
        return;
    }
}

Ref<UserHero> rebornOne(Bench& bench) {
    const Player books = bench.books();
    for (const auto& hero : books.lineUp()) {
        const Ref<Hero> row = bench.server.tables().heroes.at(hero->heroId);
        if (row->isReborn && hero->level >= bench.server.tables().maxLevel(hero->heroId)) {
            // The books know the hero in the server's form, while the command takes a `UserHero`;
            // the id leads from one to the other.
            for (const auto& each : bench.ask("heroClient.listUserHeros", {-1}).list<UserHero>()) {
                if (each->id == hero->id) return each;
            }
        }
    }
    return nullptr;
}

// Whether a hero can be copied stands in the tables and not in the player's record. Null if none
// qualifies.
Ref<UserHero> copiable(Bench& bench) {
    for (const auto& hero : bench.ask("heroClient.listUserHeros", {-1}).list<UserHero>()) {
        if (bench.server.tables().heroes.at(toInt(hero->heroId))->copyPercent > 0) return hero;
    }
    return nullptr;
}

/// The line-up with a resting hero in the place of the one at position 2, who wears a piece.
RefList<UserHero> changedLineUp(Bench& bench) {
    RefList<UserHero> heroes = bench.ask("heroClient.listUserHeros", {-1}).list<UserHero>();
    RefList<UserHero> lineUp;
    bool replaced = false;
    for (const auto& hero : heroes) {
        // The position is tested before it is reassigned below, so the hero who leaves is dropped
        // and the one who moves in is kept.
        if (hero->position == 2) continue;
        // Only the first resting hero moves up. The others keep position 0 and are left out of the
        // result.
        if (hero->position == 0 && !replaced) {
            hero->position = 2;
            replaced = true;
        }
        if (hero->position != 0) lineUp.push_back(hero);
    }
    return lineUp;
}

// Null when no task can be claimed.
Ref<UserSysAward> dueTask(Bench& bench) {
    for (const auto& task : bench.ask("noticeClient.listSysAwards").list<UserSysAward>()) {
        if (task->isCanAward) return task;
    }
    return nullptr;
}

// The row of `ResetSwapCmd` books one fight at gate 2001 * 10000 + 1 = 20010001, so that the reset
// has a count to clear.
constexpr int ELITE_CHAPTER = 2001;
constexpr int OPEN_BOX_CHAPTER = 1002;
constexpr int FIRST_GATE = 10010001;
/// The number of an order that the server holds as paid.
constexpr const char* PAID_ORDER = "1";

// A row that omits the trailing fields starts with the demo player, unprepared, and is expected to
// change something.
const Row ROWS[] = {
    // The arena.
    {"AddFightCountCmd", [](Bench& bench) { return bench.made<AddFightCountCmd>(20, Callback<>{}); }},
    {"GetPvpAwardCmd", [](Bench& bench) { return bench.made<GetPvpAwardCmd>(Callback<>{}); }},
    {"GetPvpBoxAwardCmd",
     [](Bench& bench) { return bench.made<GetPvpBoxAwardCmd>(std::make_shared<PvpDTO>(), Callback<>{}); }},
    {"FightPvPCmd",
     [](Bench& bench) { return bench.made<FightPvPCmd>(challenger(bench), bench.server.embattles(bench.userId)); }},
    // The player's record and the guide.
    {"RecoverEnergyCmd", [](Bench& bench) { return bench.made<RecoverEnergyCmd>(); },
     [](Player& books, const localserver::Tables&) {
         // With no energy left and the last time at zero, the call has something to restore.
         books.energy = 0;
         books.lastEnergyTime = 0;
     }},
    {"SaveIsFirstEnergyCmd", [](Bench& bench) { return bench.made<SaveIsFirstEnergyCmd>(); },
     [](Player& books, const localserver::Tables&) { books.sawEnergyHint = false; }},
    {"SaveGuideStepCmd",
     [](Bench& bench) { return bench.made<SaveGuideStepCmd>(Bench::GUIDE_STEP, Callback<>{}); },
     {},
     Start::IN_GUIDE},
    {"CreatNewUserCmd",
     [](Bench& bench) {
         // The starter comes from the server's own rules, so the row holds when the tables change.
         return bench.made<CreatNewUserCmd>("新来的", bench.server.tables().rules.starters.front(),
                                            Callback<Ref<UserBase>>{}, Callback<std::string>{});
     },
     {},
     Start::NEWCOMER},
    {"GetDailyAward", [](Bench& bench) { return bench.made<GetDailyAward>(); }},
    {"ExchangeAwardCmd",
     [](Bench& bench) {
         return bench.made<ExchangeAwardCmd>(bench.server.tables().giftCodes.rows().front()->text, Callback<>{});
     }},
    {"GetSysAward", [](Bench& bench) { return bench.made<GetSysAward>(dueTask(bench), Callback<>{}); }},
    // Heroes.
    {"UpgradeHeroCmd",
     [](Bench& bench) {
         return bench.made<UpgradeHeroCmd>(bench.heroAt(1), RefList<UserHero>{bench.heroAt(0)}, Callback<>{});
     }},
    {"RebornHeroCmd", [](Bench& bench) { return bench.made<RebornHeroCmd>(rebornOne(bench), Callback<>{}); },
     readyForRebirth},
    {"HireHeroCmd",
     [](Bench& bench) {
         return bench.made<HireHeroCmd>(bench.ask("heroClient.listUserSoul").list<UserSoul>().front());
     },
     [](Player& books, const localserver::Tables&) {
         // The row hires with whichever soul is listed first, so each kind the player holds is
         // raised by 1000.
         for (const int soul : books.souls.keys()) books.souls.add(soul, 1000);
     }},
    {"CopyHeroCmd", [](Bench& bench) { return bench.made<CopyHeroCmd>(copiable(bench)); }},
    {"SaveEmbattleByHerosCmd", [](Bench& bench) { return bench.made<SaveEmbattleByHerosCmd>(changedLineUp(bench)); }},
    {"SaveEmbattleCmd",
     [](Bench& bench) {
         // This command reads the line-up from the frame's slots, so a frame is filled with the
         // same change that the row above passes as a list.
         const auto slots = make<EmbattleOverViewFrame>();
         slots->showHeros(changedLineUp(bench));
         return bench.made<SaveEmbattleCmd>(*slots, false, std::set<int>{});
     }},
    // Equipment.
    {"PutOnEquipCmd",
     [](Bench& bench) {
         // The command is given just the piece. The hero who is to wear it is taken from this
         // shared holder, so it must be set before the call goes out.
         ScreenDataHolder::ins().selectedUserHero = bench.heroAt(1);
         return bench.made<PutOnEquipCmd>(bench.piece(false), Callback<>{});
     }},
    {"StrenEquipCmd", [](Bench& bench) { return bench.made<StrenEquipCmd>(bench.piece(true), Callback<bool>{}); }},
    {"SellEquipCmd",
     [](Bench& bench) {
         // A worn piece is avoided by asking for one without a wearer. The row needs at least one
         // such piece, as its type is read at once.
         const Ref<UserEquip> piece = bench.piece(false);
         return bench.made<SellEquipCmd>(RefList<UserEquip>{piece}, piece->equipType);
     }},
    // The campaign and the trials.
    {"FightPveGateCmd",
     [](Bench& bench) {
         return bench.made<FightPveGateCmd>(FIRST_GATE, bench.server.embattles(bench.userId), FightCost{});
     }},
    {"OpenBoxCmd", [](Bench& bench) { return bench.made<OpenBoxCmd>(OPEN_BOX_CHAPTER); }},
    {"SwapPvesCmd",
     [](Bench& bench) { return bench.made<SwapPvesCmd>(Pve{.id = ELITE_CHAPTER}, Callback<amf::Value>{}); }},
    {"ResetSwapCmd",
     [](Bench& bench) {
         return bench.made<ResetSwapCmd>(Pve{.id = ELITE_CHAPTER}, 0, Callback<const ChapterGates&>{});
     },
     [](Player& books, const localserver::Tables&) { books.today->gateFights.set(ELITE_CHAPTER * 10000 + 1, 1); }},
    {"RefreshUserSecretShopCmd",
     [](Bench& bench) {
         // Called for its effect: the goods are laid out before the snapshot, so that what is
         // measured is the refresh alone.
         mistGoods(bench);
         return bench.made<RefreshUserSecretShopCmd>();
     }},
    {"BuyUserSecretShopCmd",
     [](Bench& bench) { return bench.made<BuyUserSecretShopCmd>(mistGoods(bench).front(), Callback<>{}); }},
    // The shop and payments.
    {"BuyHeroCmd",
     [](Bench& bench) {
         const int draw = toInt(bench.server.tables().draws.rows().back()->id);
         return bench.made<BuyHeroCmd>(draw, 0, Callback<Ref<UserPveGate>>{});
     }},
    {"BuyCardPackCmd",
     [](Bench& bench) {
         const auto packs = bench.ask("shopClient.listCardPacks").list<PveGate>();
         return bench.made<BuyCardPackCmd>(*packs.front(), Callback<RefList<AwardItem>>{});
     }},
    {"BuyEnergyPropsCmd",
     [](Bench& bench) { return bench.made<BuyEnergyPropsCmd>(*bench.server.tables().props.rows().front()); }},
    {"GenerateEncryptUserOrderCmd",
     [](Bench& bench) {
         return bench.made<GenerateEncryptUserOrderCmd>(bench.server.tables().recharges.rows().front()->id,
                                                        Callback<OrderId>{});
     }},
    {"AcquireFirstPayHeroCmd",
     [](Bench& bench) {
         // The order's id is the player's number and the order's: player 7 would give "7-1". The
         // preparation below enters the same order number as paid.
         return bench.made<AcquireFirstPayHeroCmd>(OrderId{std::to_string(bench.userId) + "-" + PAID_ORDER});
     },
     [](Player& books, const localserver::Tables&) {
         books.paidOrders.add(std::stoi(PAID_ORDER));
         // Keeps the count of orders in step with the paid order 1 entered above.
         books.ordersMade = std::stoi(PAID_ORDER);
     }},
    {"GetPayAwardCmd",
     [](Bench& bench) { return bench.made<GetPayAwardCmd>(bench.server.tables().payAwards.rows().front()->id); },
     [](Player& books, const localserver::Tables& tables) {
         // A pay award's id serves as the amount of crystals it asks for. The last row's amount is
         // set and the first row is claimed, which relies on the rows rising.
         books.crystalsBought = toInt(tables.payAwards.rows().back()->id);
     }},
    // Friends.
    {"ConfirmFriendRequestCmd",
     [](Bench& bench) { return bench.made<ConfirmFriendRequestCmd>(firstOf(bench, "friendClient.getFriendRequest")); }},
    {"IgnoreRequestCmd",
     [](Bench& bench) { return bench.made<IgnoreRequestCmd>(firstOf(bench, "friendClient.getFriendRequest")); }},
    {"DelFriendCmd", [](Bench& bench) { return bench.made<DelFriendCmd>(firstOf(bench, "friendClient.getFriends")); }},
    {"SendFriendRequestCmd",
     [](Bench& bench) {
         return bench.made<SendFriendRequestCmd>(firstOf(bench, "friendClient.getFriendRecommendation", {1})->userId,
                                                 false);
     }},
    // The fetches by which the client asks again for what a call in doubt touched.
    {"RefreshArenaCmd", [](Bench& bench) { return bench.made<RefreshArenaCmd>(); }, {}, Start::DEMO, true},
    {"ReloadHerosCmd",
     [](Bench& bench) { return bench.made<ReloadHerosCmd>(Callback<>{}, false); },
     {},
     Start::DEMO,
     true},
    {"GetUserSoulCmd", [](Bench& bench) { return bench.made<GetUserSoulCmd>(); }, {}, Start::DEMO, true},
    {"GetStorageListCmd",
     [](Bench& bench) { return bench.made<GetStorageListCmd>(Callback<>{}, Callback<const FaultInfo&>{}); },
     {},
     Start::DEMO,
     true},
    {"GetUserEquipByTypeCmd",
     [](Bench& bench) { return bench.made<GetUserEquipByTypeCmd>(EquipTypeConst::EQUIP_TYPE_ATTACK); },
     {},
     Start::DEMO,
     true},
    {"GetHeroShopList",
     [](Bench& bench) {
         // Asked once beforehand, so that anything the first asking changes is in the snapshot and
         // the fetch itself is seen to change nothing.
         bench.ask("shopClient.listSelectedHerosMapV2");
         return bench.made<GetHeroShopList>(Callback<RefList<UserPveGate>>{}, GetHeroShopList::QUIETLY);
     },
     {},
     Start::DEMO,
     true},
    {"GetMistShopDataCmd",
     [](Bench& bench) {
         // Without this the fetch would be the first asking, which lays out the goods and so
         // changes the books.
         mistGoods(bench);
         return bench.made<GetMistShopDataCmd>(GetMistShopDataCmd::QUIETLY);
     },
     {},
     Start::DEMO,
     true},
    {"GetVipInfoCmd",
     [](Bench& bench) { return bench.made<GetVipInfoCmd>(Callback<amf::Value>{}, GetVipInfoCmd::QUIETLY); },
     {},
     Start::DEMO,
     true},
    {"GetSysAwardsListCmd",
     [](Bench& bench) { return bench.made<GetSysAwardsListCmd>(Callback<>{}, true); },
     {},
     Start::DEMO,
     true},
    {"GetPvesListCmd",
     [](Bench& bench) {
         return bench.made<GetPvesListCmd>(PveTypeConst::PVE_SHADOWROAD, Callback<RefList<Pve>>{}, false);
     },
     {},
     Start::DEMO,
     true},
    {"RefreshChapterGatesCmd",
     [](Bench& bench) { return bench.made<RefreshChapterGatesCmd>(Number{1001}); },
     {},
     Start::DEMO,
     true},
};

// The generator names the instances after their commands instead of numbering them, so a failure
// or a test filter can point to one command.
INSTANTIATE_TEST_SUITE_P(EveryCommand, Touches, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

} // namespace
} // namespace kordane
