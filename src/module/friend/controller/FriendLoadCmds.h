#pragma once

#include "foundation/service/EntryLoad.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/vos/bean/UserDTO.h"

namespace kordane {

/// Loads the friend list, and then sees to it that there are partners to offer. An answer without a list is a failure.
class GetFriendsCmd : public EntryLoad<PresentList<UserDTO>> {
public:
    explicit GetFriendsCmd(Callback<> loaded = {}, Callback<const FaultInfo&> failed = {});

private:
    void result(PresentList<UserDTO> friends) override;
};

/// Gives the partner offer: at once if the pool at hand suffices, else after asking for more players. An answer that
/// is empty or cannot be read is a failure, not an empty offer: the panel would have no one to choose.
class GetPartnersCmd : public QuietCommand<amf::Value> {
public:
    explicit GetPartnersCmd(Callback<RefList<UserDTO>> callBack = {});

private:
    void result(amf::Value answer) override;

    Callback<RefList<UserDTO>> _callBack;
};

/// Asks how many friend requests are waiting.
class GetFriendRequestCount : public QuietCommand<int> {
public:
    explicit GetFriendRequestCount(Callback<int> callBack = {});

private:
    void result(int count) override { _callBack(count); }

    Callback<int> _callBack;
};

} // namespace kordane
