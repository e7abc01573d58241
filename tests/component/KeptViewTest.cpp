/*
 * Checks that a view whose first load failed asks again when it is next shown. A table of KeptView
 * entries describes the views by steps on a Driver; the test scripts a fault or a null answer for
 * the view's operation, reaches the view, removes the script and shows the view again. The steps
 * run after the helpers that built them have returned, so they capture by value.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/utils/GUtil.h"
#include "module/equip/views/EquipListItemRenderer.h"
#include "module/friend/views/PlayerRow.h"
#include "module/inforoom/views/SysAwardsListItemRenderer.h"
#include "module/more/views/BookListItemRenderer.h"
#include "module/shop/views/OfferListItemRenderers.h"
#include "module/shop/views/recharge/RechargeListItemRender.h"
#include "platform/controls/Button.h"
#include "support/client/Driver.h"

namespace kordane {
namespace {

using Steps = std::function<void(Driver&)>;

/// A view that loads what it shows, and the ways to it.
struct KeptView {
    const char* name;
    // The peer's name for the call; the test scripts its answer and looks for it among the calls
    // made.
    const char* operation;
    Steps reach;     ///< from the home, the first showing
    Steps showAgain; ///< from that showing, the next one
    // Must be false after a failed load and true after a good one, so it has to look for something
    // that a failure does not show.
    std::function<bool(const Driver&)> hasCome;
    const char* waitingButton = nullptr; ///< one that can do nothing before the answer
    // Handed to the DemoPlayer's constructor, so the data is changed before the view is reached.
    std::function<void(localserver::Player&)> prepare = {};
    bool emptyIsNone = false; ///< an empty answer is a list of none, which the view's refresh button can mend
};

/// Chooses the texts of these keys in turn.
Steps choosing(std::vector<const char*> keys) {
    return [keys = std::move(keys)](Driver& player) {
        for (const char* key : keys) player.choose(GUtil::text(key));
    };
}

Steps reopening(const std::string& picture) {
    return [picture](Driver& player) {
        player.closePopUps();
        player.choosePicture(picture);
    };
}

template <class Row>
bool shows(const Driver& player) {
    return !player.all<Row>().empty();
}

// Counts by label and state together, so a button that is present but disabled counts as none.
long enabledCount(const Driver& player, const std::string& label) {
    return std::ranges::count_if(player.all<Button>(),
                                 [&](const auto& each) { return each->label() == label && each->isEnabled(); });
}

TEST(KeptViews, WhatHasNotComeIsAskedForOnTheNextShowingAndNothingWaitsForItEnabled) {
    const auto toFriends = [](const char* tab) {
        return [tab](Driver& player) {
            player.choosePicture("friendBtn");
            player.choose(tab);
        };
    };
    const auto toShopTab = [](const char* tabKey) {
        return [tabKey](Driver& player) {
            player.choosePicture("shopBtn");
            player.choose(GUtil::text(tabKey));
        };
    };
    const auto toHandbook = [](Driver& player) {
        player.choosePicture("moreBtn");
        player.choosePicture("bookBtn_more");
    };
    // The way back differs by view: a tab is left for a neighbour and chosen again, a pop-up is
    // closed and reopened. For the player without friends the sign of success is the text for an
    // empty list, so a null answer must not be taken for having no friends.
    const std::vector<KeptView> views{
        {"an equipment page", "listEquips",
         [](Driver& player) {
             player.choosePicture("equipBtnUp");
             player.choose(GUtil::text("clothe"));
         },
         choosing({"weapon", "clothe"}), shows<EquipListItemRenderer>, "出售"},
        {"the friend requests",
         "getFriendRequest",
         toFriends("好友请求"),
         reopening("friendBtn"),
         shows<PlayerRow>,
         nullptr,
         {},
         true},
        {"the recommended players",
         "getFriendRecommendation",
         toFriends("好友推荐"),
         reopening("friendBtn"),
         shows<PlayerRow>,
         nullptr,
         {},
         true},
        {"the friends of a player who has none", "getFriends", toFriends("我的好友"), reopening("friendBtn"),
         [](const Driver& player) { return player.sees("纳尼,没有好友..."); }, nullptr,
         [](localserver::Player& books) { books.friends.clear(); }},
        {"the recharge options", "listRechargeItem", [](Driver& player) { player.choosePicture("rechargeBtnUp"); },
         reopening("rechargeBtnUp"), shows<RechargeListItemRender>},
        {"the card packs", "listCardPacks", toShopTab("cardBag"), choosing({"props", "cardBag"}),
         shows<CardPackListItemRenderer>},
        {"the props", "listEnergyProp", toShopTab("props"), choosing({"cardBag", "props"}),
         shows<PropsListItemRenderer>},
        {"the tasks", "listSysAwards", [](Driver& player) { player.choosePicture("infoRoomBtnUp"); },
         [](Driver& player) {
             // Leaves for the home and comes back, which makes this a new showing.
             player.choosePicture("homeBtn");
             player.choosePicture("infoRoomBtnUp");
         },
         shows<SysAwardsListItemRenderer>},
        {"a handbook page", "listUserHeroHandBook", toHandbook, choosing({"weapon", "hero"}),
         shows<BookListItemRenderer>},
    };
    for (const bool empty : {false, true})
        for (const KeptView& view : views) {
            if (empty && view.emptyIsNone) continue;
            SCOPED_TRACE(std::string(view.name) + (empty ? ", answered with nothing" : ", refused"));
            DemoPlayer player(view.prepare);
            if (empty)
                player.peer().answer(view.operation, nullptr);
            else
                player.peer().fault(view.operation, "E:忙");
            view.reach(player);
            // Proves that the view was reached and did ask; otherwise the next check would also
            // hold for a view that never opened.
            ASSERT_FALSE(player.peer().calls(view.operation).empty());
            EXPECT_FALSE(view.hasCome(player));
            if (view.waitingButton) EXPECT_EQ(enabledCount(player, view.waitingButton), 0);

            // From here the operation gets its ordinary answer again. This must come before
            // showAgain, whose request would otherwise fail like the first.
            player.peer().unscript(view.operation);
            view.showAgain(player);
            EXPECT_TRUE(view.hasCome(player));
            // Exactly one: the button was waiting for the data and was not merely missing.
            if (view.waitingButton) EXPECT_EQ(enabledCount(player, view.waitingButton), 1);
        }
}

} // namespace
} // namespace kordane
