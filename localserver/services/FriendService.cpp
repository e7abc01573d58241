/*
 * Lets players find, ask, accept and drop friends, with computer players taking part alongside
 * people. A request waits in the friendRequests of the player who has to answer it, as the bare id
 * of the one who asks. Accepting it enters both players in each other's friends, and deleting
 * takes both entries out, so friendship is kept mutual. The records of people that the client gets
 * are built by profiles, which marks how each one stands to the caller.
 */
#include "localserver/rules/Growth.h"
#include "localserver/rules/Robots.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

enum Relationship { FRIEND = 1, RECOMMENDED = 5 };

/// A request's id is this plus the id of the player who asks.
constexpr int REQUEST_IDS = 50'000'000;
constexpr size_t FRIENDS_RECOMMENDED = 8;
constexpr size_t PARTNERS_RECOMMENDED = 20;
// How many computer players of about the caller's level go into the draw, before those who do not
// qualify are dropped.
constexpr size_t ROBOTS_CONSIDERED = 36;
constexpr int PEOPLE_CONSIDERED = 5;

RefList<UserDTO> profiles(Call& call, const std::vector<int>& userIds) {
    const Player& caller = call.player();
    RefList<UserDTO> views;
    for (const int id : userIds) {
        const Player* player = call.find(id);
        const Ref<OwnedHero> captain = player ? player->heroAt(slot::CAPTAIN) : nullptr;
        // A profile shows its player through the captain, so an id without a player or captain is
        // left out, and the answer can be shorter than the list of ids.
        if (!captain) continue;
        const Ref<Item> card = call.tables.items.at(captain->heroId);
        UserDTO& view = *views.emplace_back(std::make_shared<UserDTO>());
        view.userId = id;
        view.name = player->name;
        view.level = view.userLevel = player->level;
        view.vipLevel = vipOf(call.tables, *player)->level;
        view.heroId = captain->heroId;
        view.heroLevel = captain->level;
        view.star = card->star;
        view.stage = card->stage;
        view.icon = card->icon;
        view.relationshipType = contains(caller.friends, id) ? FRIEND : RECOMMENDED;
        view.isUsedToday = contains(caller.today->partners, id);
        // Set only for those who have asked the caller. Player 1001 gets 50,000,000 + 1001 =
        // 50,001,001, which takeRequest turns back into 1001.
        if (contains(caller.friendRequests, id)) view.requestId = REQUEST_IDS + id;
    }
    return views;
}

Value friendsAnswer(const RefList<UserDTO>& views) {
    return Value::map({{"friends", views}});
}

/// The client moves an accepted request's record into its friend list as it is, so it already reads as a friend.
Value getFriendRequest(Call& call) {
    const RefList<UserDTO> views = profiles(call, call.player().friendRequests);
    for (const auto& view : views) view->relationshipType = FRIEND;
    return friendsAnswer(views);
}

Value getFriends(Call& call) {
    if (call.isNewcomer()) return Value::array();
    return profiles(call, call.player().friends);
}

Value getFriendRecommendation(Call& call) {
    if (call.isNewcomer()) return friendsAnswer({});
    const Player& player = call.player();
    // Any number but 0 asks for partners: more are offered, and those already used today are left
    // out.
    const bool asPartners = call.integer(0) != 0;
    // Widened by the number of friends, because friends are dropped below: with 10 friends 46 are
    // fetched, and if all 10 are among them, 36 remain.
    std::vector<int> ids = robotsNear(call.tables, player.level, ROBOTS_CONSIDERED + player.friends.size());
    for (const int id : call.database.newestPlayers(PEOPLE_CONSIDERED)) ids.push_back(id);
    std::erase_if(ids, [&](int id) {
        return id == player.userId || contains(player.friends, id) || contains(player.friendRequests, id) ||
               (asPartners && contains(player.today->partners, id));
    });
    // Shuffled before the cut, or the nearest computer players would fill the answer and the
    // people added at the end would seldom appear.
    call.dice().shuffle(ids);
    ids.resize(std::min(ids.size(), asPartners ? PARTNERS_RECOMMENDED : FRIENDS_RECOMMENDED));
    return friendsAnswer(profiles(call, ids));
}

Value searchFriend(Call& call) {
    return friendsAnswer(profiles(call, {toInt(call.number(0))}));
}

/// A computer player answers by asking back, since accepting a request is how the client learns of a new friend.
Value friendRequest(Call& call) {
    Player& player = call.player();
    Player& asked = call.other(call.integer(0));
    require(&asked != &player, "不能添加自己为好友");
    require(!contains(player.friends, asked.userId), "你们已经是好友了");
    const bool asksBack = isRobot(call.tables, asked.userId);
    // Asking a person puts the caller into that person's list; asking a computer player puts the
    // computer player into the caller's own.
    std::vector<int>& requests = (asksBack ? player : asked).friendRequests;
    const int asker = (asksBack ? asked : player).userId;
    // Asking again while a request is waiting adds nothing.
    if (!contains(requests, asker)) requests.push_back(asker);
    return true;
}

Player& takeRequest(Call& call) {
    const int asker = toInt(call.number(0) - REQUEST_IDS);
    // The erasure is also the check: if nothing was removed, there was no such request, or it has
    // been answered already.
    require(std::erase(call.player().friendRequests, asker) > 0, "这条好友请求已经失效");
    return call.other(asker);
}

Value addFriend(Call& call) {
    Player& player = call.player();
    Player& asker = takeRequest(call);
    require(std::ssize(player.friends) < maxFriends(call.tables, player), "你的好友已经达到上限");
    require(std::ssize(asker.friends) < maxFriends(call.tables, asker), "对方的好友已经达到上限");
    // Both may have asked each other; the request going the other way is settled by this
    // friendship too.
    std::erase(asker.friendRequests, player.userId);
    // New friends go to the front on both sides, so the lists run from the newest to the oldest.
    player.friends.insert(player.friends.begin(), asker.userId);
    asker.friends.insert(asker.friends.begin(), player.userId);
    return true;
}

Value ignoreFriend(Call& call) {
    // Taking the request out of the list is all that ignoring needs; the one who asked is not
    // changed and may ask again.
    takeRequest(call);
    return true;
}

Value deleteFriend(Call& call) {
    require(std::erase(call.player().friends, call.integer(0)) > 0, "对方不是你的好友");
    std::erase(call.other(call.integer(0)).friends, call.userId);
    return true;
}

} // namespace

Operations friendOperations() {
    return {{"getFriends", getFriends},
            {"getFriendRequestCount", [](Call& call) { return Value(call.player().friendRequests.size()); }},
            {"getFriendRequest", getFriendRequest},
            {"getFriendRecommendation", getFriendRecommendation},
            {"searchFriend", searchFriend},
            {"friendRequest", friendRequest},
            {"addFriend", addFriend},
            {"ignoreFriend", ignoreFriend},
            {"deleteFriend", deleteFriend}};
}

} // namespace kordane::localserver
