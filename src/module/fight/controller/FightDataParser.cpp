/*
 * Feeds one record to three consumers: the roles to `FightDataCenter`, their pictures to the asset
 * queue and the rounds to `FightController`.
 */
#include "module/fight/controller/FightDataParser.h"

#include <algorithm>

#include <fmt/format.h>

#include "component/assets/AssetUtil.h"
#include "foundation/consts/PathConst.h"
#include "foundation/model/GlobalVars.h"
#include "module/fight/controller/FightController.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/fight/model/RoleRow.h"

namespace kordane {

namespace {

void readSide(const RefList<FightRole>& roles, bool selfSide, std::vector<std::string>& pictures) {
    for (const auto& role : roles) {
        role->selfSide = selfSide;
        // The player's side, and both sides in the arena, are looked up as heroes; the opponents
        // in a gate fight are looked up as monsters. An unknown id adds no picture, and a picture
        // shared by several roles is queued once.
        const auto item = RoleRow::of(selfSide || GlobalVars::ins().isPvP, role->roleId).item;
        if (item && std::ranges::find(pictures, item->pic) == pictures.end()) pictures.push_back(item->pic);
    }
    FightDataCenter::ins().addFightRoleDatas(roles);
}

} // namespace

void FightDataParser::parseFightData(const amf::Value& fightData) {
    std::vector<std::string> pictures;
    readSide(fightData["actFightRoles"].list<FightRole>(), true, pictures);
    readSide(fightData["passFihgtRoles"].list<FightRole>(), false, pictures);
    for (const std::string& picture : pictures)
        AssetUtil::ins().fightAsset.enqueue(fmt::format("{}{}.atf", PathConst::HERO_FOLDER, picture));
    FightController::ins().parseFightData(fightData);
}

void FightDataParser::cleanUp() {
    // The playback stops first, because it works on the cards that the next call retires.
    FightController::ins().dispose();
    FightDataCenter::ins().resetData();
    AssetUtil::ins().fightAsset.purge();
}

} // namespace kordane
