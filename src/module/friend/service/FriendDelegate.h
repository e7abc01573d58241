/*
 * Turns each operation into a named call on the friend service, whose answer goes to the command
 * given at construction. The names are strings that the server must know, so a misspelt one is not
 * caught by the compiler.
 */
#pragma once

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The operations of the friend service.
class FriendDelegate : public ServiceDelegate {
public:
    /// What recommended players are wanted for.
    static constexpr int AS_FRIENDS = 0;
    static constexpr int AS_PARTNERS = 1;

    explicit FriendDelegate(CommandBase& command) : ServiceDelegate(ClientConst::FRIEND, command) {}

    void getFriends(int platform) { call("getFriends", platform); }
    void getFriendRequest() { call("getFriendRequest"); }
    // Takes AS_FRIENDS or AS_PARTNERS; the same operation serves both lists.
    void getFriendRecommendation(int isRobot) { call("getFriendRecommendation", isRobot); }
    void searchFriend(Number userId) { call("searchFriend", userId); }
    void friendRequest(Number userId) { call("friendRequest", userId); }
    void addFriend(Number requestId) { call("addFriend", requestId); }
    void deleteFriend(Number userId) { call("deleteFriend", userId); }
    void ignoreFriend(Number requestId) { call("ignoreFriend", requestId); }
    void getFriendRequestCount() { call("getFriendRequestCount"); }
};

} // namespace kordane
