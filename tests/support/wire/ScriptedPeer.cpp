/*
 * Queues posted calls and answers them later from per-operation scripts, falling back to the
 * relay. Scripts are stored functions that turn a waiting call into a response, where nullopt
 * stands for a failed HTTP call. A reply is normally made only at delivery, by pump or a release,
 * which is why a script set after the call was posted still applies. Scripts that alter, lose or
 * defer a call need a relay in place by the time they use it.
 */
#include "support/wire/ScriptedPeer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include <gtest/gtest.h>

#include "foundation/vos/VosMap.h"
#include "platform/amf/Codec.h"

namespace kordane {

namespace {

std::string fullName(const ScriptedPeer::Call& call) {
    return call.client + "." + call.operation;
}

bool isCallOf(const ScriptedPeer::Call& call, const std::string& operation) {
    // Accepts both spellings, so "listUserHeros" matches that operation on any client and
    // "heroClient.listUserHeros" on one only.
    return call.operation == operation || fullName(call) == operation;
}

} // namespace

void ScriptedPeer::answer(const std::string& operation, amf::Value value) {
    answerWith(operation, [value = std::move(value)](const Call&) { return value; });
}

void ScriptedPeer::answerWith(const std::string& operation, std::function<amf::Value(const Call&)> compute) {
    _scripts[operation] = [compute = std::move(compute)](const Waiting& waiting) {
        return amf::encodePacket({.messages = {waiting.request.result(compute(waiting.call))}});
    };
}

void ScriptedPeer::fault(const std::string& operation, const std::string& message, const std::string& code) {
    _scripts[operation] = [=](const Waiting& waiting) {
        return amf::encodePacket(
            {.messages = {waiting.request.fault(amf::Value::map({{"code", code}, {"message", message}}))}});
    };
}

void ScriptedPeer::respond(const std::string& operation, Response response) {
    _scripts[operation] = [response = std::move(response)](const Waiting&) { return response; };
}

void ScriptedPeer::alter(const std::string& operation, std::function<void(amf::Value&)> change) {
    _scripts[operation] = [this, change = std::move(change)](const Waiting& waiting) {
        // The relay must give a response here, as value() throws on nullopt.
        amf::Packet packet = amf::decodePacket(_relay(waiting.call.url, waiting.body).value(), VosMap::ins());
        change(packet.messages.at(0).body);
        return amf::encodePacket(packet);
    };
}

void ScriptedPeer::lose(const std::string& operation) {
    _scripts[operation] = [this](const Waiting& waiting) -> Response {
        _relay(waiting.call.url, waiting.body);
        return std::nullopt;
    };
}

void ScriptedPeer::defer(const std::string& operation) {
    _scripts[operation] = [this](const Waiting& waiting) -> Response {
        // Keeps copies of the url and body, because the waiting call is gone once its failure has
        // been delivered.
        _deferred.emplace_back(waiting.call.url, waiting.body);
        return std::nullopt;
    };
}

void ScriptedPeer::carryOut() {
    // The list is emptied before the first relay call, so a second carryOut does not repeat these
    // calls.
    for (const auto& [url, body] : std::exchange(_deferred, {})) _relay(url, body);
}

void ScriptedPeer::release(const std::string& operation) {
    // Names are erased as spelled, so release with the spelling that was given to hold or delay.
    _held.erase(operation);
    _doneAtOnce.erase(operation);
    deliverWhere([&](const Call& call) { return isCallOf(call, operation); });
}

void ScriptedPeer::releaseOne(const std::string& operation, size_t index) {
    size_t seen = 0;
    // The counter relies on deliverWhere asking once per waiting call, oldest first. With index 1
    // and three matching calls, the second is chosen and seen ends at 3. The hold itself stays in
    // force.
    deliverWhere([&](const Call& call) { return isCallOf(call, operation) && seen++ == index; });
    EXPECT_GT(seen, index) << "no such call of " << operation << " is waiting";
}

size_t ScriptedPeer::waitingCount(const std::string& operation) const {
    return static_cast<size_t>(
        std::ranges::count_if(_waiting, [&](const Waiting& each) { return isCallOf(each.call, operation); }));
}

std::vector<ScriptedPeer::Call> ScriptedPeer::calls(const std::string& operation) const {
    std::vector<Call> found;
    std::ranges::copy_if(_calls, std::back_inserter(found),
                         [&](const Call& call) { return isCallOf(call, operation); });
    return found;
}

std::vector<std::string> ScriptedPeer::operations() const {
    std::vector<std::string> names;
    for (const Call& call : _calls) names.push_back(call.operation);
    return names;
}

void ScriptedPeer::post(std::string url, std::string contentType, std::string body, Completion completion) {
    EXPECT_EQ(contentType, amf::CONTENT_TYPE);
    const amf::Packet packet = amf::decodePacket(body, VosMap::ins());
    ASSERT_EQ(packet.messages.size(), 1U);
    const amf::Message& request = packet.messages.front();
    // For "heroClient.listUserHeros" the dot is at 10, giving the client "heroClient" and, from 11
    // on, the operation.
    const size_t point = request.target.find('.');
    const std::vector<amf::Value> values = request.body.items();
    ASSERT_FALSE(values.empty()) << request.target << " carries no identity object";

    _calls.push_back({std::move(url),
                      request.target.substr(0, point),
                      request.target.substr(point + 1),
                      values.front(),
                      {values.begin() + 1, values.end()}});
    // The completion is only stored, never run from inside post, so the caller is not called back
    // before post returns.
    _waiting.push_back({_calls.back(), request, std::move(body), std::move(completion), std::nullopt});
}

void ScriptedPeer::get(std::string url) {
    if (_relay) _relay(url, "");
    _gets.push_back(std::move(url));
}

void ScriptedPeer::pump() {
    for (Waiting& each : _waiting) {
        const bool atOnce = _doneAtOnce.contains(each.call.operation) || _doneAtOnce.contains(fullName(each.call));
        // The reply is made once, however many pumps pass before release; otherwise the relay
        // would carry out the call again each time. A failed reply counts as made too, since the
        // outer optional is then set around an inner nullopt.
        if (atOnce && !each.reply) each.reply = reply(each);
    }
    deliverWhere([&](const Call& call) { return !_held.contains(call.operation) && !_held.contains(fullName(call)); });
}

void ScriptedPeer::deliverWhere(const std::function<bool(const Call&)>& chosen) {
    std::vector<Waiting> due;
    // The calls are sorted out before any completion runs. A completion may post again, and that
    // new call joins _waiting for a later delivery instead of disturbing this loop. Both lists
    // keep the order of posting.
    for (Waiting& each : std::exchange(_waiting, {})) (chosen(each.call) ? due : _waiting).push_back(std::move(each));
    for (const Waiting& each : due) each.completion(each.reply ? *each.reply : reply(each));
}

HttpTransport::Response ScriptedPeer::reply(const Waiting& waiting) const {
    // The full name is looked up first, so a script for one client's operation wins over one for
    // the bare operation name.
    auto script = _scripts.find(fullName(waiting.call));
    if (script == _scripts.end()) script = _scripts.find(waiting.call.operation);
    if (script == _scripts.end()) {
        if (_relay) return _relay(waiting.call.url, waiting.body);
        ADD_FAILURE() << "nothing is scripted for " << fullName(waiting.call);
        return std::nullopt;
    }
    return Script(script->second)(waiting); // a copy, since it may replace itself
}

} // namespace kordane
