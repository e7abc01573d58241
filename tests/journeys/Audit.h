#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Time.h"
#include "support/client/Driver.h"

namespace kordane {

/// Holds the client's copy of the player against the server's books. Everything that a player counts on is compared:
/// the wallet, energy, experience and level, the heroes and their line-up, the souls, the storage and the day's fight
/// counts. Only the lags named in `differences` are let pass, each for as long as its reason lasts.
class Audit {
public:
    Audit(Driver& player, LocalServer& server, int userId);

    /// Before each move of the player: what the client fetches during it was fetched no earlier than now.
    void beforeMove();
    /// No call is out and no clip plays, so the client has booked all that it has heard.
    bool isQuiet() const;
    /// One line for each thing that differs; none when the two agree.
    std::vector<std::string> differences();

private:
    /// The day on which the client is known to have had the record, by the record.
    template <class Record>
    int dayOf(const std::shared_ptr<Record>& record);

    struct Payment {
        Seconds seenAt; ///< in frame time
        int credit;     ///< in crystals
    };

    /// Notes each order that the server holds as paid, when the comparison first sees it so.
    void notePayments(const localserver::Player& books);

    Driver& _player;
    LocalServer& _server;
    int _userId;
    int _dayBeforeMove = 0;
    std::map<const void*, std::pair<std::weak_ptr<const void>, int>> _daySeen;
    std::set<std::string> _paidOrders;
    std::vector<Payment> _payments;
    bool _looked = false;
    int _crystalsBought = 0;
    Owner _frames;
    Seconds _frameTime{0}; ///< as the client's animations and delays have seen it pass
};

} // namespace kordane
