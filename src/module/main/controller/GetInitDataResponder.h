#pragma once

#include <cstdint>

#include "foundation/service/FaultInfo.h"
#include "platform/amf/Value.h"
#include "platform/core/Owner.h"

namespace kordane {

/// One entry into a server: the init call, then the three loads that the game cannot start without. It ends in
/// exactly one of its two callbacks, unless it is dropped first.
class GetInitDataResponder : public Owner {
public:
    /// `done` gets the init answer and whether the player comes in through the guide. When `failed` runs, the player
    /// has been told why.
    GetInitDataResponder(Callback<const amf::Value&, bool> done, Callback<> failed);

private:
    class InitCall;

    void begin(const amf::Value& answer);
    bool fillDictionary() const;
    void loadPlayerState();
    void fail(const FaultInfo& info);

    Callback<const amf::Value&, bool> _done;
    Callback<> _failed;
    int64_t _sentAtMs;
    amf::Value _answer;
    bool _isNewGuy = false;
    int _loadsAnswered = 0;
};

} // namespace kordane
