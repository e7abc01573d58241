#pragma once

/// The fixed numbers of the protocol and of the data tables.
namespace kordane::localserver {

inline constexpr int MILLION = 1'000'000; ///< rates and discounts are millionths

/// Item groups. For a currency the code is also the id of its item.
namespace group {
inline constexpr int CRYSTALS = 1;
inline constexpr int GOLD = 2;
inline constexpr int EXP = 104;
inline constexpr int PROP = 105;
inline constexpr int EQUIP = 106;
inline constexpr int HERO = 107;
inline constexpr int SOUL = 108;
inline constexpr int MATERIAL = 112;
inline constexpr int ENERGY = 113;
inline constexpr int REPUTE = 116;
} // namespace group

/// Line-up positions. Those from 1 to `LANES` are the front row.
namespace slot {
inline constexpr int RESTING = 0;
inline constexpr int LANES = 4;
inline constexpr int LEFT_SUPPORT = 5;
inline constexpr int RIGHT_SUPPORT = 6;
inline constexpr int PARTNER = 7;
inline constexpr int CAPTAIN = 8;
} // namespace slot

/// Kinds of `Pve` row.
namespace mode {
inline constexpr int CAMPAIGN = 1;
inline constexpr int ELITE = 2;
inline constexpr int LIMIT = 4;
inline constexpr int COPY = 6;
/// The trials' tab of a kind has this id plus the kind.
inline constexpr int TAB_IDS = 9000;
} // namespace mode

} // namespace kordane::localserver
