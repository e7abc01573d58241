#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "foundation/vos/bean/UserDTO.h"
#include "module/pvp/ArenaPlayer.h"
#include "platform/controls/Button.h"
#include "platform/controls/TextInput.h"
#include "platform/core/Utf8.h"
#include "platform/text/TextField.h"

namespace kordane {
namespace {

/// Twelve characters, the most the server takes, with emoji and rare ideographs.
constexpr const char* OWN_NAME = "疾风😀忍者🥷之王🔥𠀋𪚥村";
constexpr const char* RIVAL_NAME = "🔥影刃👑霜月夜鹭𪚥🥷🇨🇳";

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

using NameCheck = std::function<void(const Driver&, const std::string& name, const std::string& where)>;

/// Names the player and the others, and visits every place that shows a name: the status bar, the statistics, the
/// friends' tabs and search, the arena with its partner choice and its top list.
void visitTheNames(const std::string& ownName, const std::string& rivalName, const NameCheck& check) {
    ArenaPlayer player([&](localserver::Player& books) { books.name = ownName; });
    const auto renamed = [rivalName]<class Record>(RefList<Record> players) {
        for (const auto& other : players) {
            if (other->userId != GameModel::ins().userBase()->userId) other->name = rivalName;
        }
        return players;
    };
    renamed(GameModel::ins().friendList());
    renamed(GameModel::ins().allPartners());
    for (const char* listed : {"enterPvp", "allTopRankList"}) {
        player.peer().alter(listed, [renamed](amf::Value& answer) {
            answer.set("pvpDTOs", renamed(answer["pvpDTOs"].list<PvpDTO>()));
        });
    }
    for (const char* listed : {"getFriendRequest", "getFriendRecommendation", "searchFriend"}) {
        player.peer().alter(listed, [renamed](amf::Value& answer) {
            answer.set("friends", renamed(answer["friends"].list<UserDTO>()));
        });
    }

    check(player, ownName, "status bar");
    player.choosePicture("moreBtn");
    player.choosePicture("relateInfoBtn_more");
    check(player, ownName, "statistics");
    player.closePopUps();

    player.choosePicture("friendBtn");
    for (const char* tab : {"好友请求", "好友推荐", "我的好友"}) {
        player.choose(tab);
        check(player, rivalName, tab);
    }
    player.choose("添加好友");
    player.tap(*player.find<TextInput>());
    player.type("1050");
    player.choose("查找");
    check(player, rivalName, "search");
    player.closePopUps();

    player.tap(80, 900);
    player.settle();
    player.enterArena();
    check(player, rivalName, "arena");
    player.tap(*player.tile(false));
    player.settle();
    check(player, rivalName, "partner choice");
    player.closePopUps();
    player.choosePicture("topListBtn");
    check(player, rivalName, "top list");
}

TEST(LongName, KeepsToItsPlaceWhereverAPlayerMeetsIt) {
    visitTheNames(OWN_NAME, RIVAL_NAME, expectNamesFit);
}

/// Every field that shows the name draws all its characters, and where `atItsSize`, each at the field's own size.
void expectShownWhole(const Driver& player, const std::string& name, const std::string& where, bool atItsSize) {
    size_t shown = 0;
    const std::u32string wanted = utf8::decode(name);
    for (const auto& field : player.all<TextField>()) {
        if (field->text().find(name) == std::string::npos) continue;
        ++shown;
        std::u32string drawn;
        bool smaller = false;
        for (const auto& character : field->layout().characters) {
            drawn += character.code;
            smaller = smaller || character.size < field->style().size;
        }
        EXPECT_NE(drawn.find(wanted), std::u32string::npos) << where << ": cut to " << utf8::encode(drawn);
        EXPECT_FALSE(atItsSize && smaller) << where << ": drawn smaller";
    }
    EXPECT_GT(shown, 0U) << where;
}

TEST(LongName, OfTwelvePlainCharactersShowsWholeWhereverAPlayerMeetsIt) {
    // The status bar and the arena's rows give it the room to be drawn at its size; elsewhere it may shrink.
    const std::set<std::string> roomy{"status bar", "arena", "top list"};
    visitTheNames("疾风忍者之王岚谷村守护者", "影刃霜月夜鹭月光下的忍者",
                  [&](const Driver& player, const std::string& name, const std::string& where) {
                      expectShownWhole(player, name, where, roomy.contains(where));
                  });
}

} // namespace
} // namespace kordane
