#include "support/client/Battlefield.h"

#include "component/base/Navigation.h"
#include "foundation/consts/RoleTypeConst.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/manager/DicManager.h"
#include "foundation/vos/fight/Round.h"
#include "module/fight/model/FightConst.h"
#include "module/fight/views/ResultPanel.h"

namespace kordane {

namespace staged {

namespace {

/// The nth of the dictionary's rare heroes who cast a jutsu.
Ref<Hero> caster(size_t nth) {
    constexpr size_t STRIDE = 3; // a hero has a row for each stage
    RefList<Hero> casters;
    for (const auto& [id, hero] : DicManager::ins().allHeros()) {
        if (hero->actJutsuId > 0 && hero->star >= 3) casters.push_back(hero);
    }
    return casters.at(nth * STRIDE % casters.size());
}

RefList<FightRole> side(int firstKey, int roleType, const std::function<Number(int)>& roleId) {
    RefList<FightRole> roles;
    for (int slot = 0; slot < FightDataCenter::SLOT_COUNT; ++slot) {
        roles.push_back(std::make_shared<FightRole>(FightRole{.key = firstKey + slot,
                                                              .roleType = roleType,
                                                              .roleId = roleId(slot),
                                                              .position = slot + 1,
                                                              .beginLife = FULL_LIFE,
                                                              .life = FULL_LIFE}));
    }
    return roles;
}

} // namespace

Ref<Action> action(uint32_t actor, Number id, const std::vector<Target>& targets, int type) {
    const auto to = std::make_shared<To>();
    for (const Target& target : targets) to->targets.push_back(std::make_shared<Target>(target));
    return std::make_shared<Action>(
        Action{.id = id, .type = type, .from = std::make_shared<From>(From{.key = actor}), .to = to});
}

Ref<Action> jutsu(uint32_t actor, int type, const std::vector<Target>& targets) {
    return action(actor, caster(actor - 1)->actJutsuId, targets, type);
}

Ref<Action> move(uint32_t actor, uint32_t slot, uint32_t occupant) {
    auto made = action(actor, -1, {{.key = occupant, .pos = slot}});
    made->name = "movePosition";
    made->to->key = occupant;
    return made;
}

amf::Value record(const RefList<Action>& actions) {
    constexpr int FIRST_MONSTER = 1100001;
    return amf::Value::map({
        {"actFightRoles", side(1, RoleTypeConst::HERO, [](int slot) { return caster(slot)->id; })},
        {"passFihgtRoles", side(ENEMY + 1, RoleTypeConst::MONSTER, [](int slot) { return FIRST_MONSTER + slot; })},
        {"rounds", std::vector{Round{.actions = actions, .round = 1}}},
        {"winside", 1},
        {"star", 3},
    });
}

} // namespace staged

void Battlefield::show(const amf::Value& record, Number gateId) {
    FightDataCenter& fight = FightDataCenter::ins();
    fight.screenBeforFight = ScreenConst::SCREEN_HOME;
    FightConst::ins().markGate(gateId);
    changeScreen(ScreenConst::SCREEN_FIGHT);
    fight.storeFight(record);
    EventBus::ins().dispatch(GameEvent::SHOW_FIGHT, fight.fightData);
}

void Battlefield::play(const amf::Value& record) {
    show(record);
    waitUntil([this] { return sees("回合:"); });
}

bool Battlefield::reachResult(Seconds limit) {
    const bool reached = waitUntil(
        [] {
            const auto panel = std::dynamic_pointer_cast<ResultPanel>(Stage::game().children().back());
            return panel && panel->isOpen();
        },
        limit);
    settle();
    return reached;
}

} // namespace kordane
