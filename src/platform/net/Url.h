#pragma once

#include <string>
#include <string_view>

namespace kordane {

/// Makes any text safe as one key or value of a query.
std::string percentEncode(std::string_view text);

/// Whether the address is a well-formed http or https one whose host is this machine: 127.0.0.0/8, localhost or
/// [::1]. The host is the one a request would reach, read by the same parser that sends it, so a name before an "@"
/// or a host that merely begins with "127." does not count.
bool isLoopbackUrl(const std::string& url);

} // namespace kordane
