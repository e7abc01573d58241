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
/// midnight, and a resync in flight, which must itself end soon.
class Audit {
public:
    /// The longest that the client may take to ask again, in its frame time, for what a call in doubt changed. A
    /// resync lasts as long as its fetches keep failing: with one call in five refused, the thirteen fetches in a row
    /// that this allows are all refused about once in a billion resyncs, while a resync that stopped asking never ends.
    static constexpr Seconds LONGEST_RESYNC{20};

    /// Watches the answers that reach the client; a refusing wire must be in place already.
    Audit(Driver& player, LocalServer& server, int userId);

    /// Before each move of the player: what the client fetches during it was fetched no earlier than now.
    void beforeMove();
    /// No call is out and no clip plays, so the client has booked all that it has heard.
    bool isQuiet() const;
    /// One line for each thing that differs; none when the two agree.
    std::vector<std::string> differences();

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
};

} // namespace kordane
