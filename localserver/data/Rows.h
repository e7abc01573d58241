#pragma once

#include "platform/amf/Record.h"

/// The rows of the tables that never leave the server. Their `awards` and `lineUp` texts are those of Lists.h.
namespace kordane::localserver {

/// The numbers that stand alone.
struct Rules {
    std::string serverName;
    std::vector<int> starters;
    std::string startingAwards;
    std::vector<std::string> surnames;
    std::vector<std::string> givenNames;
    int energyPillId = 0;

    int heroExpBase = 0; ///< a hero's level takes this much experience, and `heroExpPerLevel` for each level it has
    int heroExpPerLevel = 0;
    int vipBoost = 0; ///< what a VIP's lucky upgrade or strengthening is multiplied by
    int failedCopySouls = 0;

    int firstPayHeroId = 0;
    int monthCardDays = 0;
    std::string weekGiftText;

    int arenaLevel = 0;
    int arenaPeriodDays = 0;
    int robotCount = 0;
    int robotTopLevel = 0;

    AMF_FIELDS(serverName, starters, startingAwards, surnames, givenNames, energyPillId, heroExpBase, heroExpPerLevel,
               vipBoost, failedCopySouls, firstPayHeroId, monthCardDays, weekGiftText, arenaLevel, arenaPeriodDays,
               robotCount, robotTopLevel)
};

/// What a rarity is worth.
struct Rarity {
    int id = 0; ///< the stars
    int feedExp = 0;
    int feedPrice = 0;
    int strengthenPrice = 0; ///< for each level that the piece has

    AMF_FIELDS(id, feedExp, feedPrice, strengthenPrice)
};

/// One slot of the ninja selection.
struct Draw {
    int id = 0; ///< the slot's index
    int price = 0;
    int freeCount = 0;
    int waitMinutes = 0;   ///< between two free draws
    int refillMinutes = 0; ///< after the last of them
    std::vector<int> odds; ///< the weights of one to six stars
    int soulPercent = 0;   ///< how often souls come in place of the card
    int soulCount = 0;

    AMF_FIELDS(id, price, freeCount, waitMinutes, refillMinutes, odds, soulPercent, soulCount)
};

struct CardPack {
    int id = 0;
    std::string name;
    std::string description;
    std::string icon;
    int payType = 0;
    int price = 0;
    int groupId = 0; ///< heroes or equipment
    int cards = 0;
    std::vector<int> odds;
    std::vector<int> lastOdds; ///< of the last card, which keeps the pack's promise

    AMF_FIELDS(id, name, description, icon, payType, price, groupId, cards, odds, lastOdds)
};

/// Awards that are given once: after a step of the guide, for a gift code, or for crystals bought in all.
struct Gift {
    int id = 0;
    std::string text;
    std::string awards;

    AMF_FIELDS(id, text, awards)
};

/// The well-stocked player of `--demo`.
struct Demo {
    std::string name;
    int level = 0;
    std::string lineUp;
    std::string resting; ///< as a line-up, at position 0
    std::string worn;    ///< as a line-up: the wearer's position, the piece, its level
    std::string awards;
    int lastGateWon = 0;
    int lastEliteGateWon = 0;
    std::vector<int> openedBoxes;
    int friendCount = 0;
    int arenaRank = 0;

    AMF_FIELDS(name, level, lineUp, resting, worn, awards, lastGateWon, lastEliteGateWon, openedBoxes, friendCount,
               arenaRank)
};

} // namespace kordane::localserver
