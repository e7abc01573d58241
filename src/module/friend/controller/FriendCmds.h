#pragma once

#include <utility>

#include "foundation/service/QuietCommand.h"
#include "foundation/service/Resync.h"
#include "foundation/vos/bean/UserDTO.h"

namespace kordane {

/// A call that answers with a list of players under "friends". An empty answer counts as no players.
class PlayerListCmd : public QuietCommand<amf::Value> {
protected:
    explicit PlayerListCmd(Callback<RefList<UserDTO>> callBack) : _callBack(std::move(callBack)) {}

private:
    void result(amf::Value answer) override { _callBack(answer["friends"].list<UserDTO>()); }
    void emptyResult() override { _callBack({}); }

    Callback<RefList<UserDTO>> _callBack;
};

/// Fetches the players who have asked to be friends.
class GetFriendRequestsCmd : public PlayerListCmd {
public:
    explicit GetFriendRequestsCmd(Callback<RefList<UserDTO>> callBack);
};

/// Fetches players whom the server recommends as friends.
class GetFriendRequestRecommendCmd : public PlayerListCmd {
public:
    explicit GetFriendRequestRecommendCmd(Callback<RefList<UserDTO>> callBack);
};

/// A call on the player's behalf that the server may refuse: after the usual tip, `refused` runs.
class RefusableCmd : public Command<void> {
protected:
    explicit RefusableCmd(Callback<> refused) : _refused(std::move(refused)) {}

private:
    bool omitDefaultFault() const override { return true; }
    void fault(const FaultInfo& info) override {
        defaultFault(info);
        _refused();
    }

    Callback<> _refused;
};

/// Accepts a friend request; the player becomes a friend when the server has answered.
class ConfirmFriendRequestCmd : public RefusableCmd {
public:
    explicit ConfirmFriendRequestCmd(Ref<UserDTO> player, Callback<> refused = {});

private:
    void result() override;
    /// The record counts the friends.
    Holdings touches() const override { return Holding::RECORD; }

    Ref<UserDTO> _player;
};

/// Refuses a friend request.
class IgnoreRequestCmd : public RefusableCmd {
public:
    explicit IgnoreRequestCmd(const Ref<UserDTO>& player, Callback<> refused = {});

private:
    void result() override {}
};

/// Ends a friendship. The friend leaves the client's list only when the server has answered.
class DelFriendCmd : public RefusableCmd {
public:
    explicit DelFriendCmd(Ref<UserDTO> player, Callback<> refused = {});

private:
    void result() override;
    /// The record counts the friends.
    Holdings touches() const override { return Holding::RECORD; }

    Ref<UserDTO> _player;
};

/// Looks a player up by id; the callback gets none when there is no such player.
class SearchFriendCmd : public Command<amf::Value> {
public:
    SearchFriendCmd(Number userId, Callback<Ref<UserDTO>> callBack);

private:
    void result(amf::Value answer) override { _callBack(answer["friends"][size_t{0}].record<UserDTO>()); }
    void emptyResult() override { _callBack(nullptr); }

    Callback<Ref<UserDTO>> _callBack;
};

} // namespace kordane
