#pragma once

#include <string_view>
#include <type_traits>

namespace kordane {

class EventDispatcher;

/// What tells one event from another: its name and the type of its data.
struct EventKey {
    std::string_view name;
    const void* dataType;

    bool operator==(const EventKey& other) const { return dataType == other.dataType && name == other.name; }
};

/// An event's name together with the type of its data, so that a wrong listener does not compile.
template <class Data = void>
struct EventType {
    using Value = std::remove_cvref_t<Data>;

    std::string_view name;

    constexpr EventKey key() const { return {name, &TYPE_TAG}; }

private:
    static constexpr char TYPE_TAG = 0;
};

/// One sending of an event. A listener that needs it takes it as its last parameter.
class Event {
public:
    Event(EventDispatcher& target, const void* data) : _target(target), _data(data) {}

    /// Who sent it; for a bubbling event, the node at which it began.
    EventDispatcher& target() const { return _target; }
    const void* data() const { return _data; }

    /// No further listener hears it.
    void stop() { _stopped = true; }
    bool stopped() const { return _stopped; }

private:
    EventDispatcher& _target;
    const void* _data;
    bool _stopped = false;
};

} // namespace kordane
