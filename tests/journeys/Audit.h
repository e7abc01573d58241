#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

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

    /// Notes when the comparison first saw each order paid.
    void notePayments(const localserver::Player& books);

    Driver& _player;
    LocalServer& _server;
    int _userId;
    int _dayBeforeMove = 0;
    std::map<const void*, std::pair<std::weak_ptr<const void>, int>> _daySeen;
    std::map<std::string, int64_t> _paidAt; ///< by order, in the server's time
};

} // namespace kordane
