/*
 * Gathers the statistics names as compile-time constants, so callers share one spelling of each.
 * The views point at string literals, which live as long as the program and may be kept without
 * copying.
 */
#pragma once

#include <string_view>

namespace kordane {

/// The statistics server's names for categories and events.
struct AnalyticsCode {
    static constexpr std::string_view INIT_CATEGORY = "initCategory";
    // The quoted text is the name itself: renaming the constant is harmless to the server,
    // changing the text is not.
    static constexpr std::string_view GUIDE_CATEGORY = "guideGetegory";
    static constexpr std::string_view BTN_CLICK_NUM = "btnClickNum";
    static constexpr std::string_view ERROR_CATEGORY = "errorCategory";

    static constexpr std::string_view ASSET_LOADED = "assetLoaded";
    static constexpr std::string_view INIT_RESPONED = "initResponed";
    static constexpr std::string_view INIT_FUNC = "init_func";
    static constexpr std::string_view FUNC_ERROR = "func_error";
    static constexpr std::string_view AMF_ERROR = "amfError";
    static constexpr std::string_view START_CREAT_ROLE = "startCreateRole";
    static constexpr std::string_view CREATE_ROLE = "createRole";
    static constexpr std::string_view CREATE_ROLE_FAIL = "createRoleFailed";
};

} // namespace kordane
