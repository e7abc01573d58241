#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/core/Owner.h"
#include "platform/core/Scope.h"

namespace kordane {

/// A part of the player that the client keeps a copy of, and can ask the server for again.
enum class Holding : uint8_t {
    RECORD,    ///< the player's record: wallet, energy, experience, level, VIP level
    HEROES,    ///< every hero with its place in the line-up
    SOULS,     ///< the souls by hero
    STORAGE,   ///< the items in storage
    EQUIPMENT, ///< the pieces of each type that the client has loaded, with their wearers
    GATES,     ///< the campaign's gates of the chapters that the client holds, and the trials' lists
    SHOPS,     ///< the hero shop's slots and the mist shop's goods
    VIP,       ///< the VIP table
    ARENA,     ///< the arena's rank, fights left and challengers
    TASKS,     ///< the task awards
};

inline constexpr size_t HOLDING_KINDS = 10;

/// A set of holdings, written `Holding::RECORD | Holding::HEROES`.
class Holdings {
public:
    constexpr Holdings() = default;
    constexpr Holdings(Holding one) : _bits(bit(one)) {} // NOLINT(google-explicit-constructor)

    constexpr bool has(Holding one) const { return (_bits & bit(one)) != 0; }
    constexpr bool empty() const { return _bits == 0; }
    constexpr Holdings operator|(Holdings other) const { return fromBits(_bits | other._bits); }
    constexpr bool operator==(const Holdings&) const = default;

private:
    static constexpr uint32_t bit(Holding one) { return uint32_t{1} << static_cast<unsigned>(one); }
    static constexpr Holdings fromBits(uint32_t bits) {
        Holdings holdings;
        holdings._bits = bits;
        return holdings;
    }

    uint32_t _bits = 0;
};

constexpr Holdings operator|(Holding one, Holding other) {
    return Holdings(one) | other;
}

/// The client's way back to the server's word after a call whose outcome it does not know: no answer came, it came
/// cut, or it could not be read. The server may well have carried the call out, so the client takes it neither as
/// done nor as refused. It asks again for all that the call could have touched, quietly, and again after a pause for
/// whatever did not come, until it has it all. The call itself is never sent again.
///
/// Each holding is fetched by the commands of its module; `app/` teaches them at the start.
class Resync : public Owner {
public:
    /// Starts one fetch of a holding and calls `settled` with whether it came and was taken.
    using Fetch = std::function<void(Callback<bool> settled)>;
    /// The same for a holding fetched in parts. `again` is true when nothing has asked for it anew since a fetch that
    /// did not all come, so that only the parts that did not come need to be fetched.
    using FetchInParts = std::function<void(Callback<bool> settled, bool again)>;

    static Resync& ins() { return Scope::get<Resync>(); }

    /// The pause before a holding that did not come is asked for again.
    static constexpr std::chrono::milliseconds RETRY_PAUSE{1500};

    void teach(Holding holding, Fetch fetch);
    void teachInParts(Holding holding, FetchInParts fetch);

    /// Asks the server again for these holdings. What is already on its way is asked for once more when it comes, since
    /// its answer may have been given before the call in doubt was carried out.
    void ask(Holdings holdings);

    /// True while some holding asked for has not come yet.
    bool settling() const;
    /// True while one of these has not come yet: the client's copy of it may be older than the server's.
    bool settling(Holdings holdings) const;
    /// True while a fetch of its own is being started, so that a command can tell that it is one.
    bool startingFetch() const { return _starting; }
    /// How many resyncs have been started, for a caller that wants to see that one was.
    int asked() const { return _asked; }

private:
    struct Kind {
        FetchInParts fetch;
        bool wanted = false;   ///< to be fetched (again) when what is out has come
        bool inFlight = false; ///< a fetch is out
        bool again = false;    ///< the last fetch did not all come, and nothing has asked anew since
        Handle retry;
    };

    void start(Holding holding);
    void settle(Holding holding, bool came);

    std::array<Kind, HOLDING_KINDS> _kinds;
    int _asked = 0;
    bool _starting = false;
};

} // namespace kordane
