#include <algorithm>

#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "foundation/vos/bean/UserDTO.h"
#include "module/pvp/ArenaPlayer.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/text/TextField.h"

namespace kordane {
namespace {

/// Twelve characters, the most the server takes, with emoji and rare ideographs.
constexpr const char* OWN_NAME = "疾风😀忍者🥷之王🔥𠀋𪚥村";
constexpr const char* RIVAL_NAME = "🔥火影👑宇智波鼬𪚥🥷🇨🇳";

template <class Record>
RefList<Record> renamed(RefList<Record> players) {
    for (const auto& player : players) {
        if (player->userId != GameModel::ins().userBase()->userId) player->name = RIVAL_NAME;
    }
    return players;
}

/// Every field that shows the name keeps it on one line inside its box and clear of the buttons beside it, and there
/// is at least one.
void expectNamesFit(const Driver& player, const std::string& name, const std::string& where) {
    size_t shown = 0;
    const auto buttons = player.all<Button>();
    for (const auto& field : player.all<TextField>()) {
        if (field->text().find(name) == std::string::npos) continue;
        ++shown;
        const Rect text = field->textBounds();
        EXPECT_EQ(field->layout().lines.size(), 1U) << where;
        EXPECT_TRUE(text.x >= -0.5 && text.right() <= field->size().width + 0.5) << where << ": " << text.width;
        const Rect onStage = field->matrixToStage().apply(text);
        EXPECT_TRUE(std::ranges::none_of(buttons,
                                         [&](const auto& button) {
                                             return button->parent() == field->parent() &&
                                                    !button->stageBounds().intersection(onStage).empty();
                                         }))
            << where << ": under a button";
    }
    EXPECT_GT(shown, 0U) << where;
}

TEST(LongName, KeepsToItsPlaceWhereverAPlayerMeetsIt) {
    ArenaPlayer player([](localserver::Player& books) { books.name = OWN_NAME; });
    renamed(GameModel::ins().friendList());
    renamed(GameModel::ins().allPartners());
    for (const char* listed : {"enterPvp", "allTopRankList"}) {
        player.peer().alter(
            listed, [](amf::Value& answer) { answer.set("pvpDTOs", renamed(answer["pvpDTOs"].list<PvpDTO>())); });
    }
    for (const char* listed : {"getFriendRequest", "getFriendRecommendation", "searchFriend"}) {
        player.peer().alter(
            listed, [](amf::Value& answer) { answer.set("friends", renamed(answer["friends"].list<UserDTO>())); });
    }

    expectNamesFit(player, OWN_NAME, "status bar");
    player.choosePicture("moreBtn");
    player.choosePicture("relateInfoBtn_more");
    expectNamesFit(player, OWN_NAME, "statistics");
    player.closePopUps();

    player.choosePicture("friendBtn");
    for (const char* tab : {"好友请求", "好友推荐", "我的好友"}) {
        player.choose(tab);
        expectNamesFit(player, RIVAL_NAME, tab);
    }
    player.choose("添加好友");
    player.tap(*player.find<TextInput>());
    player.type("1050");
    player.choose("查找");
    expectNamesFit(player, RIVAL_NAME, "search");
    player.closePopUps();

    player.tap(80, 900);
    player.settle();
    player.enterArena();
    expectNamesFit(player, RIVAL_NAME, "arena");
    player.tap(*player.tile(false));
    player.settle();
    expectNamesFit(player, RIVAL_NAME, "partner choice");
    player.closePopUps();
    player.choosePicture("topListBtn");
    expectNamesFit(player, RIVAL_NAME, "top list");
}

} // namespace
} // namespace kordane
