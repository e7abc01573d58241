#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/model/GameModel.h"
#include "foundation/utils/ArrayUtil.h"
#include "platform/amf/Number.h"
#include "support/client/Driver.h"

namespace kordane {

/// Whether the client shows what the server holds: every hero with its kind, level and place, the souls, the storage,
/// the equipment of the types that it has loaded, and the wallet.
inline ::testing::AssertionResult holdsAsServer(DemoPlayer& player) {
    const localserver::Player books = player.books();
    GameModel& model = GameModel::ins();
    const auto differ = [](std::vector<std::string> client, std::vector<std::string> server) {
        std::ranges::sort(client);
        std::ranges::sort(server);
        return client == server
                   ? std::string()
                   : fmt::format("client [{}], server [{}]; ", fmt::join(client, " "), fmt::join(server, " "));
    };
    std::string wrong;

    std::vector<std::string> heroes;
    std::vector<std::string> resting;
    for (const auto& hero : model.getAllHeros()) {
        heroes.push_back(fmt::format("{}:{}:{}", numberText(hero->id), numberText(hero->heroId), hero->level));
    }
    for (const auto& hero : model.getRestHeros()) resting.push_back(numberText(hero->id));
    std::vector<std::string> heldHeroes;
    std::vector<std::string> heldResting;
    for (const auto& hero : books.heroes) {
        heldHeroes.push_back(fmt::format("{}:{}:{}", numberText(hero->id), hero->heroId, hero->level));
        if (hero->position == 0) heldResting.push_back(numberText(hero->id));
    }
    wrong += differ(heroes, heldHeroes) + differ(resting, heldResting);

    std::vector<std::string> souls;
    for (const auto& stack : model.souls()) {
        if (stack->number > 0) souls.push_back(fmt::format("{}:{}", numberText(stack->itemId), stack->number));
    }
    std::vector<std::string> heldSouls;
    for (const int item : books.souls.keys()) heldSouls.push_back(fmt::format("{}:{}", item, books.souls.count(item)));
    wrong += differ(souls, heldSouls);

    std::vector<std::string> packs;
    for (const auto& pack : model.packList) {
        if (pack->number > 0) packs.push_back(fmt::format("{}:{}", numberText(pack->itemId), pack->number));
    }
    std::vector<std::string> heldPacks;
    for (const int item : books.storage.keys())
        heldPacks.push_back(fmt::format("{}:{}", item, books.storage.count(item)));
    wrong += differ(packs, heldPacks);

    // Each piece of a loaded type, with the wearer that it names.
    for (int type = 1; type <= 3; ++type) {
        const RefList<UserEquip>* equips = model.equips(type);
        if (!equips) continue;
        std::vector<std::string> pieces;
        for (const auto& piece : *equips) {
            pieces.push_back(fmt::format("{}:{}:{}:{}", numberText(piece->id), piece->level,
                                         numberText(piece->userHeroId), numberText(piece->heroId)));
        }
        std::vector<std::string> heldPieces;
        for (const auto& piece : books.equips) {
            if (player.server.tables().equips.at(piece->equipId)->equipType != type) continue;
            const auto wearer = ArrayUtil::findBy(books.heroes, &localserver::OwnedHero::id, piece->wearerId);
            heldPieces.push_back(fmt::format("{}:{}:{}:{}", numberText(piece->id), piece->level,
                                             numberText(piece->wearerId), wearer ? wearer->heroId : 0));
        }
        wrong += differ(pieces, heldPieces);
    }

    const UserBase& user = *model.userBase();
    const auto wallet = [](int gold, int crystals, int repute, int energy) {
        return std::vector{fmt::format("gold {} crystals {} repute {} energy {}", gold, crystals, repute, energy)};
    };
    wrong += differ(wallet(user.goldMoney, user.gameMoney, user.repute, user.energy),
                    wallet(books.gold, books.crystals, books.repute, books.energy));

    if (wrong.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wrong;
}

} // namespace kordane
