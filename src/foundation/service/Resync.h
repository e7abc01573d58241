#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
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
/// cut, or it could not be read. The server may well have carried the call out, now or later, so the client takes it
/// neither as done nor as refused. It asks again for all that the call could have touched, quietly, again after a
/// pause for whatever did not come, and, for a while, again now and then after it came, since a server that was held
/// up may carry the call out after answering what was asked after it. The call itself is never sent again.
///
/// It also keeps the order of what is booked: every call gets a stamp when it is sent, and an answer that replaces a
/// holding whole is not booked over one from a call sent after it.
///
/// Each holding is fetched by the commands of its module; `app/` teaches them at the start.
class Resync : public Owner {
public:
    /// Starts one fetch of a holding and calls `settled` with whether it came and was taken.
    using Fetch = std::function<void(Callback<bool> settled)>;
    /// The same for a holding fetched in parts. `again` is true when nothing has asked for it anew since a fetch that
    /// did not all come, so that only the parts that did not come need to be fetched.
    using FetchInParts = std::function<void(Callback<bool> settled, bool again)>;
    /// When a call was sent, against every other call and booking.
    using Stamp = uint64_t;

    static Resync& ins() { return Scope::get<Resync>(); }

    /// The first pause before a holding that did not come is asked for again. Each further one is twice as long, up
    /// to `LONGEST_PAUSE`, and the pauses start afresh once the server answers again.
    static constexpr std::chrono::milliseconds RETRY_PAUSE{1500};
    static constexpr std::chrono::milliseconds LONGEST_PAUSE{60'000};
    /// How long after a call in doubt the client still looks whether the server has carried it out meanwhile, and the
    /// first and the longest pause between two looks.
    static constexpr std::chrono::milliseconds WATCH{120'000};
    static constexpr std::chrono::milliseconds FIRST_LOOK{2000};
    static constexpr std::chrono::milliseconds LONGEST_LOOK{15'000};

    void teach(Holding holding, Fetch fetch);
    void teachInParts(Holding holding, FetchInParts fetch);

    /// Asks the server again for these holdings. What is already on its way is asked for once more when it comes, since
    /// its answer may have been given before the call in doubt was carried out.
    void ask(Holdings holdings);
    /// After a call whose outcome is not known: asks as `ask` does, and then looks again now and then for a while.
    void doubt(Holdings holdings);
    /// For a player who does not want to wait: asks at once for those of these that wait for their next try.
    void askNow(Holdings holdings);
    /// The server has answered a call: it is there, so the pauses of what did not come, and is not on its way now,
    /// start afresh.
    void heard();

    /// True while some holding asked for has not come yet.
    bool settling() const;
    /// True while one of these has not come yet: the client's copy of it may be older than the server's.
    bool settling(Holdings holdings) const;
    /// True while one of these is still being looked at after a call in doubt, or has not come yet.
    bool inDoubt(Holdings holdings) const;
    /// How many resyncs have been started, for a caller that wants to see that one was.
    int asked() const { return _asked; }
    /// How many fetches it has started, for a caller that watches it keep asking.
    int fetches() const { return _fetches; }

    // The order of bookings.

    /// The stamp of a call being sent now.
    Stamp stamp() { return ++_stamps; }
    /// A call sent at `sent` has booked what it did into these holdings.
    void booked(Holdings holdings, Stamp sent);
    /// Whether an answer that replaces a part of these whole, from a call sent at `sent`, would be older than what has
    /// been booked already: a deed booked into the holding, or the same part from a later call. Such an answer must
    /// not be booked. A part is what one fetch brings, such as the pieces of one type; 0 stands for all.
    bool olderThanBooked(Holdings holdings, Stamp sent, int part = 0) const;
    /// Whether a part of one of these was replaced by an answer that came after `sent`, which may or may not include
    /// what the call sent then did: its answer must not be added to that copy without asking again.
    bool replacedSince(Holdings holdings, Stamp sent) const;
    /// A whole copy of a part of these holdings, from a call sent at `sent`, is being booked now.
    void replaced(Holdings holdings, Stamp sent, int part = 0);

private:
    struct Kind {
        FetchInParts fetch;
        bool wanted = false;   ///< to be fetched (again) when what is out has come
        bool inFlight = false; ///< a fetch is out
        bool again = false;    ///< the last fetch did not all come, and nothing has asked anew since
        Handle retry;
        int64_t retryDueMs = 0;                        ///< in uptime
        std::chrono::milliseconds pause = RETRY_PAUSE; ///< before the next try after one that did not come
        std::chrono::milliseconds watchLeft{0};        ///< of looking again after a call in doubt
        std::chrono::milliseconds lookPause = FIRST_LOOK;
        Handle look;
        Stamp newestBooked = 0;              ///< the stamp of the latest call whose deed was booked into it
        std::map<int, Stamp> newestReplaced; ///< by part, the stamp of the latest call that replaced it
        Stamp replacedAt = 0;                ///< when a part of it was last replaced, as a stamp
    };

    void want(Holding holding);
    void start(Holding holding);
    void settle(Holding holding, bool came);
    void retryAfter(Holding holding, std::chrono::milliseconds pause);
    void lookLater(Holding holding);
    Kind& kind(Holding holding) { return _kinds.at(static_cast<size_t>(holding)); }

    template <class Each>
    void forEach(Holdings holdings, Each each) {
        for (size_t index = 0; index < HOLDING_KINDS; ++index) {
            if (holdings.has(static_cast<Holding>(index))) each(static_cast<Holding>(index), _kinds.at(index));
        }
    }
    template <class Test>
    bool anyOf(Holdings holdings, Test test) const {
        for (size_t index = 0; index < HOLDING_KINDS; ++index) {
            if (holdings.has(static_cast<Holding>(index)) && test(_kinds.at(index))) return true;
        }
        return false;
    }

    std::array<Kind, HOLDING_KINDS> _kinds;
    int _asked = 0;
    int _fetches = 0;
    Stamp _stamps = 0;
};

} // namespace kordane
