#pragma once

namespace kordane {

/// Books a payment or a reward into the client's copy of the player record, where an answer tells no new totals.
class UserInfoUtil {
public:
    /// Adds the amount (negative for a payment) to what the `ItemConst` code names, then announces the record.
    /// A balance stays within 0 and the largest int; experience stops at the full bar until the server raises the
    /// level.
    void changeUserInfo(int code, int amount) const;
    /// Takes a price off; one below 0 takes nothing.
    void pay(int code, int price) const { changeUserInfo(code, price > 0 ? -price : 0); }
};

} // namespace kordane
