#include "journeys/Spoiler.h"

#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "platform/amf/Codec.h"

namespace kordane {
namespace {

/// Every list and object in a value, each once.
void collectContainers(const amf::Value& value, std::set<void*>& seen, std::vector<amf::Value>& found) {
    if ((!value.asArray() && !value.asObject()) || !seen.insert(value.instance()).second) return;
    found.push_back(value);
    for (const amf::Value& item : value.items()) collectContainers(item, seen, found);
    if (const amf::Object* object = value.asObject()) {
        for (const amf::Member& member : object->members) collectContainers(member.value, seen, found);
    }
}

} // namespace

Spoiler::Spoiler(Driver& player, uint32_t seed) : _peer(player.peer()), _dice(seed) {
    _peer.relayTo([this, relay = Driver::relayOverHttp()](const std::string& url, const std::string& body) {
        HttpTransport::Response answer = relay(url, body);
        return answer && !body.empty() && below(5) == 0 ? spoil(std::move(*answer), body) : answer;
    });
}

void Spoiler::meddle() {
    if (_held.empty()) {
        if (below(10) != 0) return;
        _held = _peer.calls()[below(_peer.calls().size())].operation;
        _peer.hold(_held);
    } else if (below(12) == 0) {
        const size_t waiting = _peer.waitingCount(_held);
        if (waiting > 1) _peer.releaseOne(_held, waiting - 1);
        _peer.release(std::exchange(_held, {}));
    }
}

HttpTransport::Response Spoiler::spoil(std::string bytes, const std::string& request) {
    // Without the aliases, records read as plain objects whose members can be changed.
    amf::Packet packet = amf::decodePacket(bytes);
    amf::Message& answer = packet.messages.at(0);
    switch (below(10)) {
        case 0:
            return std::nullopt;
        case 1:
            return bytes.substr(0, below(bytes.size()));
        case 2:
            answer = amf::decodePacket(request).messages.at(0).fault(
                below(2) == 0 ? strangeValue() : amf::Value::map({{"code", "103"}, {"message", "E:服务器忙"}}));
            break;
        case 3:
            answer.body = nullptr;
            break;
        case 4:
            answer.body = strangeValue();
            break;
        default:
            damage(answer.body);
    }
    return amf::encodePacket(packet);
}

amf::Value Spoiler::strangeValue() {
    const std::vector<amf::Value> values{
        nullptr,
        true,
        0,
        -1,
        9,
        unset,
        1e300,
        std::numeric_limits<int>::max(),
        std::numeric_limits<int>::min(),
        "",
        "<b>&\xFF",
        "../../etc/passwd",
        amf::Value::array(),
        amf::Value::array({nullptr, 1}),
        amf::Value::map({{"a", 1}}),
    };
    return values[below(values.size())];
}

void Spoiler::damage(const amf::Value& value) {
    std::set<void*> seen;
    std::vector<amf::Value> containers;
    collectContainers(value, seen, containers);
    if (containers.empty()) return;

    for (size_t wounds = 1 + below(2 + containers.size()); wounds > 0; --wounds) {
        // The outermost is hit more often than its share: that is where the keys that matter are.
        const amf::Value& container = containers[below(4) == 0 ? 0 : below(containers.size())];
        if (container.asObject()) {
            auto& members = static_cast<amf::Object*>(container.instance())->members;
            if (!members.empty()) members[below(members.size())].value = strangeValue();
        } else if (auto& items = static_cast<amf::Array*>(container.instance())->items; !items.empty()) {
            items[below(items.size())] = strangeValue();
        }
    }
}

} // namespace kordane
