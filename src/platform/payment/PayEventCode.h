#pragma once

#include <string_view>

namespace kordane {

/// The codes of the payment extension's status notices.
struct PayEventCode {
    static constexpr std::string_view PAY_RESULT_OK = "pay_result_ok";
    static constexpr std::string_view PAY_RESULT_NO = "pay_result_no";
    static constexpr std::string_view PAY_RESULT_BEGIN = "pay_result_begin";
    static constexpr std::string_view PAY_RESULT_END = "pay_result_end";
};

} // namespace kordane
