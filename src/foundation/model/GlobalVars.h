#pragma once

#include <string>
#include <string_view>

#include "foundation/consts/PlatformConst.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "foundation/vos/dic/EnergyProp.h"
#include "foundation/vos/dic/Level.h"
#include "platform/core/Scope.h"

namespace kordane {

/// The switches of this run and the values that one screen leaves for another. Nothing here is saved.
struct GlobalVars {
    static GlobalVars& ins() { return Scope::get<GlobalVars>(); }

    static constexpr std::string_view version = "1.0.17";

    const PlatformInfo* currentPlatform = &PlatformConst::selected(); ///< never null
    std::string pexumId = PlatformConst::pexumIdOf(*currentPlatform); ///< the payment application id
    std::string locale = "zh_CN";
    unsigned isDebug = 0; ///< non-zero takes the dictionary from the server instead of the shipped file
    bool enableRecharge = true;
    bool muteMusic = false;
    bool muteSound = false;

    // From the server, when the player enters it.
    std::string appkey;
    Ref<Level> curLevel;        ///< its energy is the player's cap
    Ref<EnergyProp> energyPorp; ///< offered when the energy runs out
    int pvpUserLevel = 0;       ///< opens the arena
    bool isFirstPay = false;    ///< the player has not paid yet
    bool isNewGuy = false;      ///< this run came in through the guide

    // Hints and lessons.
    int isFirstEnergy = 0;     ///< non-zero while the free-energy hint is due
    bool isFirstShop = false;  ///< the shop's hints have been shown or are not due
    bool newPveOpen = false;   ///< a chapter has opened and is yet to be shown
    bool guideOpenBox = false; ///< the lesson of the star box is due

    bool enableBack = true;       ///< no lesson or clip holds the back key; popups hold it by being shown
    bool embattleChanged = false; ///< the line-up was edited and not saved
    bool hasNewSysAward = true;   ///< the task awards must be fetched again
    int trailIndex = -1;          ///< above 0, the trials tab to open first
    Number leadHeroId = unset;    ///< the captain's hero row

    bool isPvP = false; ///< the current fight is an arena fight
    // The exchange of ranks that winning it brings; no `friendrank` when it brings none.
    Ref<PvpDTO> selfrank = std::make_shared<PvpDTO>();
    Ref<PvpDTO> friendrank;
};

} // namespace kordane
