#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/net/HttpTransport.h"

namespace kordane {

/// The real network. Addresses may come from a server, so it opens only http and https and checks certificates.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    void post(std::string url, std::string contentType, std::string body, Completion completion) override;
    void get(std::string url) override;
    void pump() override;
    size_t pendingCount() const override { return _requests.size(); }

    /// Blocks until `pump` has something to do, for a caller that has no frames to draw meanwhile.
    void waitForActivity(std::chrono::milliseconds atMost);

private:
    class Request;

    void* _multi;
    std::vector<std::unique_ptr<Request>> _requests;
};

} // namespace kordane
