#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "platform/net/HttpTransport.h"

namespace kordane {

/// The real network. Addresses may come from a server, so it opens only http and https and checks certificates.
/// A request whose connection takes longer than its limit, whose answer stops coming for that long, or that lasts six
/// times as long in all, ends as a failed one; it is never sent again, since a purchase must not be made twice.
class CurlTransport : public HttpTransport {
public:
    /// Longer than any pause of a working server over a poor phone network, short enough to wait out.
    static constexpr std::chrono::milliseconds ANSWER_LIMIT{20'000};
    /// How many of those limits a whole call may take, however its answer flows.
    static constexpr int WHOLE_CALL_STALLS = 6;

    explicit CurlTransport(std::chrono::milliseconds answerLimit = ANSWER_LIMIT);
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
    std::chrono::milliseconds _answerLimit;
    std::vector<std::unique_ptr<Request>> _requests;
};

} // namespace kordane
