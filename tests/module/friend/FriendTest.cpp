#include <gmock/gmock.h>

#include "foundation/model/GameModel.h"
#include "module/friend/controller/FriendLoadCmds.h"
#include "module/friend/views/SearchFriendItem.h"
#include "platform/controls/TextInput.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

/// Taps a button of the topmost row by its label.
void actOnFirstRow(Driver& player, const std::string& label) {
    const auto row = player.all<PlayerRow>().front();
    for (const auto& button : player.all<Button>()) {
        if (row->contains(*button) && button->label() == label) player.tap(*button);
    }
    player.settle();
}

TEST(Friends, ADeletedFriendGoesAtOnceAndStaysGoneAfterAFault) {
    DemoPlayer player;
    const RefList<UserDTO> before = GameModel::ins().friendList();
    player.choosePicture("friendBtn");
    EXPECT_TRUE(player.sees("好友数量:6/"));

    player.peer().hold("deleteFriend");
    player.peer().fault("deleteFriend", "E:稍后再试");
    actOnFirstRow(player, "删除");
    EXPECT_TRUE(player.sees("好友数量:5/"));
    player.peer().release("deleteFriend");
    EXPECT_TRUE(player.sees("稍后再试"));
    EXPECT_EQ(player.peer().calls("deleteFriend").at(0).args.at(0).toInt(), before[0]->userId);
    EXPECT_EQ(player.all<PlayerRow>().front()->data(), before[1]);
}

TEST(Friends, RequestsAreAcceptedOrRefusedAndTheKeptPanelLoadsOnlyOnRefresh) {
    DemoPlayer player;
    player.choosePicture("friendBtn");
    player.choose("好友请求");
    const auto accepted = player.all<PlayerRow>().front()->data();
    actOnFirstRow(player, "确定");
    EXPECT_TRUE(player.sees("好友添加成功"));
    while (player.find<PlayerRow>()) actOnFirstRow(player, "删除");
    EXPECT_THAT(player.books().friendRequests, testing::IsEmpty());

    player.closePopUps();
    player.choosePicture("friendBtn");
    EXPECT_EQ(player.peer().calls("getFriendRequest").size(), 1U);
    player.choose("刷新");
    EXPECT_TRUE(player.sees("纳尼,没有请求..."));

    player.choose("好友推荐");
    actOnFirstRow(player, "添加");
    EXPECT_TRUE(player.sees("好友请求发送成功"));
    player.choose("好友请求");
    player.choose("刷新");
    EXPECT_FALSE(player.sees("纳尼,没有请求...")) << "a computer player asks back";

    player.choose("我的好友");
    EXPECT_EQ(player.all<PlayerRow>().front()->data(), accepted);
    EXPECT_EQ(player.books().friends.front(), accepted->userId);
}

TEST(Friends, ASearchShowsThePlayerOfThatIdOrNobody) {
    DemoPlayer player;
    player.choosePicture("friendBtn");
    player.choose("添加好友");
    for (const auto& [typed, sent, found] : {std::tuple{"", 0, false}, {"1050", 1050, true}, {"0", 10500, false}}) {
        player.tap(*player.find<TextInput>());
        player.type(typed);
        player.choose("查找");
        EXPECT_EQ(player.peer().calls("searchFriend").back().args.at(0).toNumber(), sent);
        EXPECT_EQ(player.find<SearchFriendItem>() != nullptr, found);
    }
}

TEST(Friends, ThePartnerPoolAsksTheServerOnlyWhenOfferAndReserveAreBothShort) {
    DemoPlayer player;
    GameModel& model = GameModel::ins();
    Owner asker;
    size_t offered = 0;
    const auto askWithOffer = [&](size_t size) {
        model.partnerToUseAry().resize(size);
        send<GetPartnersCmd>(asker.owned([&](const RefList<UserDTO>& offer) { offered = offer.size(); }));
        player.step();
        return player.peer().calls("getFriendRecommendation").size();
    };
    const size_t atEntry = askWithOffer(5);
    EXPECT_EQ(offered, 5U);
    ASSERT_LT(model.allPartners().size(), 15U);
    EXPECT_EQ(askWithOffer(4), atEntry + 1);
    EXPECT_EQ(offered, 20U);

    RefList<UserDTO> strangers;
    for (int id = 1; id <= 15; ++id) strangers.push_back(std::make_shared<UserDTO>(UserDTO{.userId = id}));
    model.setAllPartners(strangers);
    EXPECT_EQ(askWithOffer(4), atEntry + 1);
    EXPECT_EQ(offered, 20U);
}

} // namespace
} // namespace kordane
