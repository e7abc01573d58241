#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Time.h"
#include "support/client/Driver.h"

namespace kordane {

/// Holds the client's copy of the player against the server's books with `holdsAsServer`, after each quiet step. It
/// names the lags that the comparison lets pass, each for as long as its reason lasts: a payment that the client has
/// not heard of, gains that a result panel has still to book, a line-up that is being edited, day counts had before
/// midnight, a resync in flight, which must itself end soon, and a deed that the server did late, which the client
/// must hear of soon.
class Audit {
public:
    /// The longest that the client may take to ask again, in its frame time, for what a call in doubt changed. A
    /// resync lasts as long as its fetches keep failing, with pauses that double up to a minute while nothing else is
    /// answered: with one call in five refused, the ten fetches in a row that this allows are all refused about once
    /// in ten million resyncs, while a resync that stopped asking never ends.
    static constexpr Seconds LONGEST_RESYNC{300};
    /// The longest that a resync may go without starting a fetch: the longest pause between two tries, and some
    /// frames.
    static constexpr Seconds LONGEST_SILENCE{65};
    /// The longest that the client may take, in its frame time, to hold what the server did late, after answering
    /// calls sent after it: the longest pause between two looks after a call in doubt, and a fetch that is refused.
    static constexpr Seconds LONGEST_LATE_DEED{20};

    /// Watches the answers that reach the client; a refusing wire must be in place already.
    Audit(Driver& player, LocalServer& server, int userId);

    /// Before each move of the player: what the client fetches during it was fetched no earlier than now, and what it
    /// fetched during the last one no earlier than that one began.
    void beforeMove();
    /// No call is out and no clip plays, so the client has booked all that it has heard.
    bool isQuiet() const;
    /// One line for each thing that differs; none when the two agree.
    std::vector<std::string> differences();
    /// The server has just carried out a call late.
    void lateDeed() { _lateDeedAt = _frameTime; }

private:
    /// The day on which the client is known to have had the record, by the record.
    int dayOf(const std::shared_ptr<const void>& record);

    struct Payment {
        std::string order;
        int credit; ///< in crystals
    };

    /// Notes each order that the server holds as paid, when the comparison first sees it so.
    void notePayments(const localserver::Player& books);
    /// An answer that has reached the client whole; an order check that says paid makes its payment heard.
    void hear(const std::string& request, const std::string& answer);

    Driver& _player;
    LocalServer& _server;
    int _userId;
    int _dayBeforeMove = 0;
    std::map<const void*, std::pair<std::weak_ptr<const void>, int>> _daySeen;
    std::map<std::string, int> _orderedItems; ///< the recharge item of each order that the client has made
    std::set<std::string> _paidOrders;
    std::set<std::string> _heardOrders;
    std::vector<Payment> _payments;
    bool _looked = false;
    int64_t _crystalsBought = 0;
    Owner _frames;
    Seconds _frameTime{0}; ///< as the client's animations and delays have seen it pass
    std::optional<Seconds> _resyncSince;
    Seconds _lastFetchAt{0}; ///< the last time that the resync started a fetch
    int _fetchesSeen = 0;
    std::optional<Seconds> _lateDeedAt;
};

} // namespace kordane
