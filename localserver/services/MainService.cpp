/*
 * Answers init with the server time, the player's state and the rules a client starts from, and
 * looks up dictionary entries by key.
 */
#include "localserver/rules/Growth.h"
#include "localserver/rules/NewPlayers.h"
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

Value init(Call& call) {
    const Tables& tables = call.tables;
    require(call.database.hasAccount(call.userId), "账号不存在，请重新登录", Fault::UNKNOWN_PLAYER);
    // An account can exist before its player does, so null is expected here and means a newcomer.
    Player* player = call.find(call.userId);
    if (player) {
        // Both steps run before userBase reads the player, so that the answer reflects what they
        // change.
        restoreEnergy(tables, *player, call.now);
        rewindGuideStep(call);
    }
    // A default player stands in for a newcomer in the level, VIP and first-time fields, while
    // userBase itself is sent as null.
    const Player newcomer;
    const Player& known = player ? *player : newcomer;
    return Value::map({{"serverTime", call.now},
                       {"userBase", player ? userBase(tables, *player) : nullptr},
                       {"curLevel", tables.levels.at(known.level)},
                       {"vip", vipOf(tables, known)},
                       {"isFirstPay", known.crystalsBought == 0},
                       {"isFirstEnergy", int{!known.sawEnergyHint}},
                       {"newGuideHeros", tables.rules.starters},
                       {"energyProp", tables.props.at(tables.rules.energyPillId)},
                       {"pvpUseLevel", tables.rules.arenaLevel},
                       {"payUrl", std::string(PAY_PATH) + "?" + PAY_KEY + "=" + call.settings.payKey},
                       {"google_play_pay_rsa_key", ""}});
}

Value dic(Call& call) {
    const std::string key = call.text(0);
    requireArgument(!key.empty());
    return Value::map({{key, call.tables.dictionary[key].items()}});
}

} // namespace

Operations mainOperations() {
    return {{"init", init}, {"dic", dic}};
}

} // namespace kordane::localserver
