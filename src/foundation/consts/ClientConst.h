#pragma once

#include <array>
#include <string_view>

namespace kordane {

/// The ids of the remote clients; each is also the name of its service on the server.
struct ClientConst {
    static constexpr std::string_view COMMON = "commonClient";
    static constexpr std::string_view GUIDE = "guideClient";
    static constexpr std::string_view MAIN = "mainClient";
    static constexpr std::string_view USER = "userClient";
    static constexpr std::string_view HERO = "heroClient";
    static constexpr std::string_view NOTICE = "noticeClient";
    static constexpr std::string_view EQUIP = "equipClient";
    static constexpr std::string_view SKILL = "skillClient";
    static constexpr std::string_view PVE = "pveClient";
    static constexpr std::string_view PVP = "pvpClient";
    static constexpr std::string_view PAY_MENT = "paymentClient";
    static constexpr std::string_view SHOP = "shopClient";
    static constexpr std::string_view STORAGE = "packClient";
    static constexpr std::string_view BOOK = "handBookClient";
    static constexpr std::string_view FRIEND = "friendClient";

    /// All but the login service.
    static constexpr std::array GAME_CLIENTS{MAIN, GUIDE, USER, NOTICE,   HERO,   EQUIP,   SKILL,
                                             PVE,  PVP,   SHOP, PAY_MENT, FRIEND, STORAGE, BOOK};
};

} // namespace kordane
