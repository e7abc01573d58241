/*
 * Lists the channels in one compile-time table and names a few of its rows by pointer. The
 * configured row number picks this build's entry through `selected()`, and the base address in
 * that entry then leads to the login server held in `Settings`. Callers compare a row's address
 * with the named pointers, so rows must be passed by reference, as a copy would match none of
 * them.
 */
#pragma once

#include <array>
#include <string>

#include "foundation/consts/PlatformInfo.h"

namespace kordane {

/// Every distribution channel that the client can be built for.
struct PlatformConst {
    // The order matters: the configured number counts these rows from 1, while the pointers below
    // index them from 0. Number 5 thus selects `ROWS[4]`, which is `RZ`. A row put in anywhere but
    // at the end shifts both.
    static constexpr std::array<PlatformInfo, 26> ROWS{{
        {100, 100000001, BaseAddress::A, "RZ_DEV"},
        {100, 100000001, BaseAddress::B},
        {100, 100000002, BaseAddress::B},
        {101, 100000003, BaseAddress::B},
        {100, 100000004, BaseAddress::B, "RZ"},
        {102, 100000005, BaseAddress::C},
        {104, 100000006, BaseAddress::B},
        {103, 100000007, BaseAddress::D},
        {100, 100000008, BaseAddress::E},
        {100, 100000009, BaseAddress::E},
        {100, 100000010, BaseAddress::E},
        {100, 100000011, BaseAddress::E},
        {100, 100000012, BaseAddress::E},
        {106, 100000013, BaseAddress::E},
        {105, 100000014, BaseAddress::E},
        {110, 100000015, BaseAddress::E},
        {100, 100000016, BaseAddress::F},
        {107, 100000017, BaseAddress::E, "MARKET_CHANNEL_A"},
        {109, 100000018, BaseAddress::E, "MARKET_CHANNEL_B"},
        {108, 100000019, BaseAddress::E, "MARKET_CHANNEL_C"},
        {100, 100000020, BaseAddress::E},
        {100, 100000021, BaseAddress::E, "RZ_TQ"},
        {111, 100000022, BaseAddress::E},
        {111, 100000023, BaseAddress::E},
        {100, 100000024, BaseAddress::E},
        {100, 100000025, BaseAddress::E},
    }};

    static constexpr const PlatformInfo* RZ_DEV = &ROWS[0];
    static constexpr const PlatformInfo* RZ = &ROWS[4];
    static constexpr const PlatformInfo* MARKET_CHANNEL_A = &ROWS[17];
    static constexpr const PlatformInfo* MARKET_CHANNEL_B = &ROWS[18];
    static constexpr const PlatformInfo* MARKET_CHANNEL_C = &ROWS[19];
    static constexpr const PlatformInfo* RZ_TQ = &ROWS[21];

    /// The row of this build.
    static const PlatformInfo& selected() { return ROWS.at(Settings::ins().channelRow - 1); }

    // Rows other than these two, named or not, get the second id.
    static const std::string& pexumIdOf(const PlatformInfo& row) {
        return &row == RZ || &row == RZ_DEV ? Settings::ins().pexumRzId : Settings::ins().pexumTqId;
    }
};

} // namespace kordane
