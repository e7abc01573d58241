/*
 * Serves the player's hero cards: listing them, hiring with souls, feeding, rebirth, copying and
 * the line-up. A card's position is its place in the line-up or RESTING, and only resting cards
 * may be used up as material. Growth and rebirth change the owned card in place, so its id,
 * position and equipment stay with it, whereas hiring adds a new card. Saving the line-up moves
 * the cards first and then passes on the equipment of those who left, comparing the new line-up
 * with the one before.
 */
#include <set>

#include "localserver/rules/Awards.h"
#include "localserver/rules/Growth.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

// The star argument that turns the filter off.
constexpr int ALL_STARS = -1;
constexpr size_t MAX_MATERIALS = 20;

Value listUserHeros(Call& call) {
    if (call.isNewcomer()) return Value::array();
    RefList<UserHero> heroes = userHeroes(call.tables, call.player(), call.player().heroes);
    if (const int star = call.integer(0); star != ALL_STARS) {
        std::erase_if(heroes, [&](const auto& hero) { return hero->star != star; });
    }
    return heroes;
}

Value listUserHerosUsed(Call& call) {
    const Player& owner = call.other(call.integer(0));
    // Built with the owner, not the caller, since the equipment that the heroes wear is looked up
    // in the player passed along.
    return userHeroes(call.tables, owner, owner.lineUp());
}

Value listUserSoul(Call& call) {
    if (call.isNewcomer()) return Value::array();
    RefList<UserSoul> stacks;
    for (const int itemId : call.player().souls.keys()) stacks.push_back(userSoul(call.tables, call.player(), itemId));
    return stacks;
}

Value hireUserSoul(Call& call) {
    Player& player = call.player();
    const int heroId = call.integer(0);
    const Ref<Hero> row = call.tables.heroes.at(heroId);
    // Souls are stored under an item id of their own, not under the hero's id.
    const int souls = call.tables.soulsOf(heroId);
    require(player.souls.count(souls) >= row->needSoulCount, "魂魄不足");
    player.souls.add(souls, -row->needSoulCount);
    pay(player, group::GOLD, row->needGoldMoney);
    return userHero(call.tables, player, player.addHero(heroId));
}

Value compoundHero(Call& call) {
    const Tables& tables = call.tables;
    Player& player = call.player();
    const Ref<OwnedHero> hero = player.hero(call.number(0));
    const std::vector<Number> materials = call.ids(1);
    requireArgument(!materials.empty() && materials.size() <= MAX_MATERIALS);
    require(hero->level < tables.maxLevel(hero->heroId), "这名忍者已经满级");

    int exp = 0;
    for (const Number id : materials) {
        const Ref<OwnedHero> material = player.hero(id);
        // The hero cannot be fed to itself, and a card in the line-up has to be rested first.
        require(material != hero && material->position == slot::RESTING, "这名忍者不能作为材料");
        pay(player, group::GOLD, feedPrice(tables, *material));
        exp += feedExp(tables, *material);
        // Erased at once, so a card gives its experience only once even if its id is in the list
        // twice.
        std::erase(player.heroes, material);
    }
    const bool lucky = call.dice().percent(vipOf(tables, player)->levelupHeroPercent);
    // One roll covers the whole meal: with a boost of 2, materials worth 100 and 200 give 600
    // instead of 300. levelUpExp then reports the 600, and stays 0 without luck.
    if (lucky) exp *= tables.rules.vipBoost;
    gainHeroExp(tables, *hero, exp);

    const Ref<UserHero> grown = userHero(tables, player, *hero);
    grown->levelUpRate = lucky ? tables.rules.vipBoost : 0;
    grown->levelUpExp = lucky ? exp : 0;
    return grown;
}

/// Takes the least grown of the resting cards of that kind.
void takeCard(Player& player, Number heroId, const Ref<OwnedHero>& spared) {
    Ref<OwnedHero> least;
    for (const auto& card : player.heroes) {
        if (card == spared || card->heroId != heroId || card->position != slot::RESTING) continue;
        // Of cards at the same level the first found is kept: among levels 12, 3 and 3 the second
        // card is taken.
        if (!least || card->level < least->level) least = card;
    }
    require(least != nullptr, "重生所需的忍者不足");
    std::erase(player.heroes, least);
}

Value rebornHero(Call& call) {
    Player& player = call.player();
    const Ref<OwnedHero> hero = player.hero(call.number(0));
    const Ref<Hero> row = call.tables.heroes.at(hero->heroId);
    require(row->isReborn, "这名忍者不能重生");
    require(hero->level >= call.tables.maxLevel(hero->heroId), "满级之后才能重生");

    pay(player, group::GOLD, row->rebornMoney);
    for (const auto& need : row->bornPropsIds) {
        require(player.storage.count(toInt(need->itemId)) >= need->needCount, "重生材料不足");
        player.storage.add(toInt(need->itemId), -need->needCount);
    }
    for (const auto& need : row->bornHeroIds) {
        // The hero itself is spared, because the recipe may ask for cards of its own kind. Each
        // round removes one card, so the next round finds another.
        for (int i = 0; i < need->needCount; ++i) takeCard(player, need->itemId, hero);
    }
    // The card turns into the next stage under the same owned id. All the needs above are read
    // from the old stage's row, which was fetched before this change.
    hero->heroId = row->stageItemId;
    hero->level = row->passUseLevel;
    hero->exp = 0;
    player.noteInHandbook(hero->heroId);
    return userHero(call.tables, player, *hero);
}

/// A copy is always of the first stage.
Value copyHero(Call& call) {
    const Tables& tables = call.tables;
    Player& player = call.player();
    const Ref<Hero> row = tables.heroes.at(player.hero(call.number(0))->heroId);
    require(player.level >= tables.pves.at(mode::TAB_IDS + mode::COPY)->useLevel, "等级不足");
    require(row->copyPercent > 0, "这名忍者不能拷贝");
    // Gold and repute are spent on the attempt, whether or not the copy succeeds.
    pay(player, group::GOLD, row->copyGoldMoney);
    pay(player, group::REPUTE, row->copyRepute);

    const int souls = toInt(row->copySuccessSoulId);
    // copyPercent is counted in millionths, not hundredths: 250,000 is one chance in four.
    const bool copied = call.dice().chance(row->copyPercent, MILLION);
    // Success grants the card that the soul item points to; failure grants a number of the souls
    // themselves as consolation.
    const Ref<AwardItem> award = copied ? grant(tables, player, tables.items.at(souls)->itemId)
                                        : grant(tables, player, souls, tables.rules.failedCopySouls);
    return Value::map({{"copyResult", copied}, {"awardItems", Value::array({award})}});
}

/// As in the client's editor, a newcomer takes over what the hero that it replaced was wearing. When it has been moved
/// since, the list no longer says whom it replaced, and those who left are paired with the newcomers in order.
void handOverEquipment(Player& player, const std::map<int, Ref<OwnedHero>>& before) {
    // Those who are in the line-up now but were not before. Heroes who only changed places are not
    // among them and keep what they wear.
    RefList<OwnedHero> newcomers = player.lineUp();
    for (const auto& [position, hero] : before) std::erase(newcomers, hero);

    // The first pass serves leavers whose own place went to a newcomer, the second pairs the rest
    // in order. With A at 1 and B at 2 replaced by C at 2 and D at 3, C takes over from B first,
    // and then D from A.
    for (const bool inPlace : {true, false}) {
        for (const auto& [position, leaver] : before) {
            if (leaver->position != slot::RESTING) continue;
            const RefList<OwnedEquip> worn = player.wornBy(*leaver);
            Ref<OwnedHero> heir = player.heroAt(position);
            // A leaver without equipment uses up no newcomer here, which also covers those served
            // in the first pass, as their pieces have already moved on.
            if (!inPlace) heir = worn.empty() || newcomers.empty() ? nullptr : newcomers.front();
            // Erasing the heir keeps a newcomer from inheriting twice. In the first pass a failed
            // erasure means that the place is empty or went to a hero who was already in the
            // line-up, so the leaver waits for the second pass.
            if (std::erase(newcomers, heir) == 0 && inPlace) continue;
            // With no newcomer left, the pieces come off, so that no resting hero keeps any.
            for (const auto& piece : worn) piece->wearerId = heir ? heir->id : 0;
        }
    }
}

/// A list with a captain is the whole line-up; one without adds to it, as the guide's automatic placement needs.
Value saveEmbattle(Call& call) {
    Player& player = call.player();
    const RefList<Embattle> places = call.list(0).list<Embattle>();
    // The sizes differ if some entries could not be read as places; such a list is refused as a
    // whole.
    requireArgument(places.size() == call.list(0).size());

    std::map<int, Ref<OwnedHero>> wanted;
    std::set<Ref<OwnedHero>> placed;
    for (const auto& place : places) {
        const Ref<OwnedHero> hero = player.hero(place->userHeroId);
        requireArgument(place->position >= 1 && place->position <= slot::CAPTAIN && place->position != slot::PARTNER);
        // Neither a place nor a hero may be named twice, or two heroes would share a place or one
        // would stand in two.
        requireArgument(wanted.emplace(place->position, hero).second && placed.insert(hero).second);
    }

    std::map<int, Ref<OwnedHero>> before;
    for (const auto& hero : player.lineUp()) {
        before[hero->position] = hero;
        // The old places are noted before they are cleared, and cleared before the new ones are
        // given. A list that names only place 2 rests just the hero who stood there; one with a
        // captain rests everyone.
        if (wanted.contains(slot::CAPTAIN) || wanted.contains(hero->position)) hero->position = slot::RESTING;
    }
    for (const auto& [position, hero] : wanted) hero->position = position;
    // A list without a captain can still move the present captain to another place, which would
    // leave the team without one.
    require(!before.contains(slot::CAPTAIN) || player.heroAt(slot::CAPTAIN), "请先安排一名队长");
    handOverEquipment(player, before);
    return true;
}

} // namespace

Operations heroOperations() {
    return {{"listUserHeros", listUserHeros}, {"listUserHerosUsed", listUserHerosUsed},
            {"listUserSoul", listUserSoul},   {"hireUserSoul", hireUserSoul},
            {"compoundHero", compoundHero},   {"rebornHero", rebornHero},
            {"copyHero", copyHero},           {"saveEmbattle", saveEmbattle}};
}

} // namespace kordane::localserver
