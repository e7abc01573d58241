#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/amf/Packet.h"
#include "platform/net/HttpTransport.h"

namespace kordane {

/// A server played by the test: it answers and faults by operation, through the real codec. Install it with
/// `Scope::install<HttpTransport, ScriptedPeer>()`. An operation is named "listUserHeros", or
/// "heroClient.listUserHeros" where two clients share it. Replies arrive with the next `pump`; a call that has no
/// script fails the test, unless there is a relay.
class ScriptedPeer : public HttpTransport {
public:
    struct Call {
        std::string url;
        std::string client;
        std::string operation;
        amf::Value identity;
        std::vector<amf::Value> args; ///< after the identity object
    };

    /// Lets a real server take the calls that have no script, and every GET (which has no body).
    using Relay = std::function<Response(const std::string& url, const std::string& body)>;
    void relayTo(Relay relay) { _relay = std::move(relay); }
    /// The relay in place, for one that watches or alters what passes through it.
    const Relay& relay() const { return _relay; }

    // Each replaces the operation's script, also for calls that are out already.
    void answer(const std::string& operation, amf::Value value);
    void answerWith(const std::string& operation, std::function<amf::Value(const Call&)> compute);
    void fault(const std::string& operation, const std::string& message, const std::string& code = "");
    /// The HTTP call fails.
    void fail(const std::string& operation) { respond(operation, std::nullopt); }
    /// The response is these very bytes.
    void respond(const std::string& operation, Response response);
    /// The relay answers, and `change` alters that answer on its way.
    void alter(const std::string& operation, std::function<void(amf::Value&)> change);
    /// The relay answers, and the answer is lost on its way: the server has acted on a call that the client sees fail.
    void lose(const std::string& operation);
    /// The call fails at once for the client, and the relay carries it out only at `carryOut`: a server that was held
    /// up does the call after it has answered calls that were sent after it.
    void defer(const std::string& operation);
    /// Carries out the deferred calls, oldest first; their answers reach nobody.
    void carryOut();
    size_t deferredCount() const { return _deferred.size(); }
    /// Leaves the operation to the relay again.
    void unscript(const std::string& operation) { _scripts.erase(operation); }

    /// Keeps the operation's replies back until `release`; the relay does the call only then.
    void hold(const std::string& operation) { _held.insert(operation); }
    /// The relay does the call at once, but its reply is kept back until `release`: answers come out of order.
    void delay(const std::string& operation) {
        _held.insert(operation);
        _doneAtOnce.insert(operation);
    }
    /// Delivers the operation's waiting replies at once, oldest first, and holds no further ones.
    void release(const std::string& operation);
    /// Delivers only one of them, counted from the oldest that waits.
    void releaseOne(const std::string& operation, size_t index = 0);
    size_t waitingCount(const std::string& operation) const;

    const std::vector<Call>& calls() const { return _calls; }
    std::vector<Call> calls(const std::string& operation) const;
    /// The operations called so far, in order.
    std::vector<std::string> operations() const;
    const std::vector<std::string>& gets() const { return _gets; }

    void post(std::string url, std::string contentType, std::string body, Completion completion) override;
    void get(std::string url) override;
    void pump() override;
    size_t pendingCount() const override { return _waiting.size(); }

private:
    struct Waiting {
        Call call;
        amf::Message request;
        std::string body;
        Completion completion;
        std::optional<Response> reply; ///< made already, for a call done at once
    };
    using Script = std::function<Response(const Waiting&)>;

    void deliverWhere(const std::function<bool(const Call&)>& chosen);
    Response reply(const Waiting& waiting) const;

    std::map<std::string, Script> _scripts;
    Relay _relay;
    std::set<std::string> _held;
    std::set<std::string> _doneAtOnce;
    std::vector<Waiting> _waiting;
    std::vector<std::pair<std::string, std::string>> _deferred; ///< url and body
    std::vector<Call> _calls;
    std::vector<std::string> _gets;
};

} // namespace kordane
