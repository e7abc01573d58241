/*
 * Escapes text for a query and decides whether an address points at this machine. For the latter,
 * libcurl splits the address and only the scheme and host it reports are judged; an address it
 * cannot parse counts as not local.
 */
#include "platform/net/Url.h"

#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <strings.h>

namespace kordane {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;
using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

CurlText partOf(const UrlHandle& url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) text = nullptr;
    return {text, &curl_free};
}

bool isLoopbackHost(std::string_view host) {
    constexpr std::string_view LOCALHOST = "localhost";
    // Equal sizes are required first, so "localhost.example" does not pass on its first nine
    // letters.
    if (host.size() == LOCALHOST.size() && strncasecmp(host.data(), LOCALHOST.data(), LOCALHOST.size()) == 0) {
        return true;
    }

    // `inet_pton` takes no brackets and needs a terminated string, so "[::1]" is copied as "::1".
    const std::string bare(host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host);
    in_addr ipv4{};
    if (inet_pton(AF_INET, bare.c_str(), &ipv4) == 1) return (ntohl(ipv4.s_addr) >> 24) == 127;
    in6_addr ipv6{};
    return host.starts_with('[') && inet_pton(AF_INET6, bare.c_str(), &ipv6) == 1 && IN6_IS_ADDR_LOOPBACK(&ipv6);
}

} // namespace

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Without the cast, a byte above 0x7F would be negative where `char` is signed; with
            // it, 0xE6 gives "%E6".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

bool isLoopbackUrl(const std::string& url) {
    const UrlHandle parsed(curl_url(), &curl_url_cleanup);
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;

    const CurlText scheme = partOf(parsed, CURLUPART_SCHEME);
    const CurlText host = partOf(parsed, CURLUPART_HOST);
    if (!scheme || !host) return false;
    const std::string_view name = scheme.get();
    return (name == "http" || name == "https") && isLoopbackHost(host.get());
}

} // namespace kordane
