/*
 * Drives the friend panel and the partner pool through a DemoPlayer and compares three views of
 * the same state: what the screen shows, what the client's model holds and what the server has on
 * its books. The peer between client and server records calls and can hold back, fail or alter an
 * answer, and such a script has to be in place before the action that causes the call. The panel
 * tests go through taps and labels, while the pool tests set the model's offer and reserve
 * directly and send GetPartnersCmd.
 */
#include <algorithm>
#include <vector>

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
    // Rows carry buttons with the same labels, so the right one is found by lying inside the first
    // row. At least one row must be on show, because front() on an empty list is undefined. The
    // row is looked up on each call, which lets a caller repeat the action until no row is left.
    const auto row = player.all<PlayerRow>().front();
    for (const auto& button : player.all<Button>()) {
        if (row->contains(*button) && button->label() == label) player.tap(*button);
    }
    player.settle();
}

TEST(Friends, ADeletedFriendGoesAtOnceAndStaysGoneAfterAFault) {
    DemoPlayer player;
    // A copy of the list, so the first two friends can still be named after the deletion.
    const RefList<UserDTO> before = GameModel::ins().friendList();
    player.choosePicture("friendBtn");
    EXPECT_TRUE(player.sees("好友数量:6/"));

    // Holding the answer proves that the count drops from 6 to 5 before the server has replied.
    // The fault arrives on release, and the friend still does not come back.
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
    // Accepting and refusing both have to clear the request on the server, not just on the screen.
    EXPECT_THAT(player.books().friendRequests, testing::IsEmpty());

    player.closePopUps();
    player.choosePicture("friendBtn");
    // Still one call after closing and reopening: the kept panel shows its old list until a
    // refresh is asked for.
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
    // The accepted player heads the list on both sides, in the client by the same record and on
    // the server by id.
    EXPECT_EQ(player.all<PlayerRow>().front()->data(), accepted);
    EXPECT_EQ(player.books().friends.front(), accepted->userId);
}

TEST(Friends, ASearchShowsThePlayerOfThatIdOrNobody) {
    DemoPlayer player;
    player.choosePicture("friendBtn");
    player.choose("添加好友");
    // The field keeps its text between rounds. The "0" of the last round is therefore added to
    // "1050" and 10500 is sent, while an empty field sends 0. The last round also shows that an
    // earlier hit disappears when nobody is found.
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
    // Cuts the offer to the given size, asks for partners and returns the number of server
    // requests so far, so callers compare totals and not single calls.
    const auto askWithOffer = [&](size_t size) {
        model.partnerToUseAry().resize(size);
        send<GetPartnersCmd>(asker.owned([&](const RefList<UserDTO>& offer) { offered = offer.size(); }));
        player.step();
        return player.peer().calls("getFriendRecommendation").size();
    };
    // An offer of 5 is handed out as it stands. With 4, and fewer than 15 in reserve, the server
    // is asked and the offer grows to 20.
    const size_t atEntry = askWithOffer(5);
    EXPECT_EQ(offered, 5U);
    ASSERT_LT(model.allPartners().size(), 15U);
    EXPECT_EQ(askWithOffer(4), atEntry + 1);
    EXPECT_EQ(offered, 20U);

    // Fifteen in reserve is just enough: an offer of 4 is filled up to 20 without another request.
    RefList<UserDTO> strangers;
    for (int id = 1; id <= 15; ++id) strangers.push_back(std::make_shared<UserDTO>(UserDTO{.userId = id}));
    model.setAllPartners(strangers);
    EXPECT_EQ(askWithOffer(4), atEntry + 1);
    EXPECT_EQ(offered, 20U);
}

TEST(Friends, APageThatRepeatsThePoolOffersEachPlayerOnce) {
    DemoPlayer player;
    GameModel& model = GameModel::ins();
    const auto page = [&] {
        return player.server.call(player.userId, "friendClient.getFriendRecommendation", {1})
            .value["friends"]
            .list<UserDTO>();
    };
    // Players are compared by id, because the records below are copied and equal players are then
    // different objects.
    const auto ids = [](const RefList<UserDTO>& players) {
        std::vector<int> found;
        for (const auto& each : players) found.push_back(each->userId);
        return found;
    };

    // Two friends free today; an offer of 4 and a reserve of 3.
    RefList<UserDTO> friends = model.friendList();
    ASSERT_GE(friends.size(), 4U);
    for (size_t i = 2; i < friends.size(); ++i) friends[i]->isUsedToday = true;
    RefList<UserDTO> strangers = page();
    for (const auto& other : page()) {
        if (std::ranges::count(ids(strangers), other->userId) == 0) strangers.push_back(other);
    }
    // Of these 21 strangers 3 stay in reserve, as the size check confirms, and the other 18 go
    // into the offer. Cutting the offer to 4 then leaves both parts short enough for the server to
    // be asked.
    strangers.resize(21);
    model.forgetPartners();
    model.setAllPartners(strangers);
    model.partnerToUseAry().resize(4);
    ASSERT_EQ(model.allPartners().size(), 3U);

    // The friends come again as new records, and the server's page repeats everyone in the pool.
    RefList<UserDTO> again;
    // Fresh objects with the same ids, so a check for repeats that compared references would miss
    // them. The copies keep isUsedToday, so the same two friends stay free.
    for (const auto& each : friends) again.push_back(std::make_shared<UserDTO>(*each));
    model.setFriendList(again);
    RefList<UserDTO> repeated;
    for (const auto& each : model.partnerToUseAry()) repeated.push_back(std::make_shared<UserDTO>(*each));
    for (const auto& each : model.allPartners()) repeated.push_back(std::make_shared<UserDTO>(*each));
    // The 4 offered and 3 reserved players are put in front of the server's own page, so the
    // client meets seven repeats before it finds anyone new.
    player.peer().alter("getFriendRecommendation", [&](amf::Value& answer) {
        RefList<UserDTO> players = repeated;
        for (const auto& each : answer["friends"].list<UserDTO>()) players.push_back(each);
        answer.set("friends", players);
    });
    Owner asker;
    std::vector<int> offered;
    send<GetPartnersCmd>(asker.owned([&](const RefList<UserDTO>& offer) { offered = ids(offer); }));
    player.settle();

    ASSERT_EQ(offered.size(), 20U);
    // Offer and reserve are searched together, since a player could stand once in each. Sorting
    // brings equal ids side by side, which adjacent_find needs.
    std::vector<int> pool = offered;
    for (const int id : ids(model.allPartners())) pool.push_back(id);
    std::ranges::sort(pool);
    const auto twice = std::ranges::adjacent_find(pool);
    // The message reads *twice only when the expectation fails, so the end iterator is not
    // dereferenced on success.
    EXPECT_TRUE(twice == pool.end()) << "player " << *twice << " stands in the pool twice";
    for (const size_t free : {0U, 1U}) EXPECT_EQ(std::ranges::count(offered, friends[free]->userId), 1);
}

} // namespace
} // namespace kordane
