#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Scope.h"

namespace kordane {

/// Asynchronous HTTP on the one thread. Nothing is retried, a request that goes unanswered too long ends as a failed
/// one, and completions run only inside `pump`.
class HttpTransport {
public:
    /// The body of a successful response; none for an error status or a broken connection.
    using Response = std::optional<std::string>;
    using Completion = std::function<void(Response)>;

    static HttpTransport& ins() { return Scope::get<HttpTransport>(); }
    virtual ~HttpTransport() = default;

    /// The transport holds the completion, and whatever that owns, until it has run.
    virtual void post(std::string url, std::string contentType, std::string body, Completion completion) = 0;
    /// Sent and forgotten.
    virtual void get(std::string url) = 0;

    /// Moves the requests along without waiting; called once a frame.
    virtual void pump() = 0;
    virtual size_t pendingCount() const = 0;
};

} // namespace kordane
