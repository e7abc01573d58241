#pragma once

#include <string>
#include <string_view>

#include "foundation/language/Language.h"
#include "foundation/utils/TimeTransUtil.h"
#include "foundation/utils/UserInfoUtil.h"

namespace kordane {

/// The way to the utilities that all code shares. Each is made on first use.
struct GUtil {
    static Language& language();
    static TimeTransUtil& timeTransUtil();
    static UserInfoUtil& userInfoUtil();

    /// A text of the table: `GUtil::text("goRecg", price)`.
    template <class... Args>
    static std::string text(std::string_view key, const Args&... args) {
        return language().getValue(key, {amf::Value(args)...});
    }
};

} // namespace kordane
