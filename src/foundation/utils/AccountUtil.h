#pragma once

#include "foundation/vos/model/UserBase.h"
#include "platform/core/Owner.h"
#include "platform/core/Scope.h"

namespace kordane {

/// Checks a price against the player's wallet before the server is asked.
class AccountUtil : public Owner {
public:
    static AccountUtil& ins() { return Scope::get<AccountUtil>(); }

    void setUserData(Ref<const UserBase> user) { _user = std::move(user); }

    /// Whether the player holds that many crystals. If not, the alert offers the recharge.
    bool checkGameMoney(int price, bool alert = true);
    bool checkGoldMoney(int price, bool alert = true);

private:
    Ref<const UserBase> _user;
};

} // namespace kordane
