/*
 * Brings the client from the init call to a state in which the game can start. The init answer is
 * checked first, then fills the dictionary, the globals and the clock, and after that four loads
 * run side by side. The last of them to answer reports success through _done, while a failure at
 * either stage goes through fail(). The load counter is never reset, so one object serves one
 * entry.
 */
#include "module/main/controller/GetInitDataResponder.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/manager/DicManager.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/GameServiceLocator.h"
#include "foundation/service/IDefaultFaultHandlUtil.h"
#include "foundation/utils/GameStatisticsUtil.h"
#include "foundation/vos/VosMap.h"
#include "module/friend/controller/FriendLoadCmds.h"
#include "module/hero/controller/HeroLoadCmds.h"
#include "module/main/service/MainDelegate.h"
#include "module/storage/controller/GetStorageListCmd.h"
#include "platform/amf/Codec.h"
#include "platform/core/Clock.h"
#include "platform/core/Installation.h"
#include "platform/core/Log.h"

namespace kordane {
namespace {

/// A player, or the starters to make one with. Without either the name form could never succeed.
bool offersAWayIn(const amf::Value& answer) {
    // The test for an empty list is needed because all_of is true for one. Without a player,
    // starters 3 and 7 are refused if the dictionary lacks hero 7. The dictionary must therefore
    // be filled before this is called.
    const std::vector<Number> starters = answer["newGuideHeros"].numbers();
    const auto known = [](Number heroId) { return DicManager::ins().getHero(heroId) != nullptr; };
    return answer["userBase"].record<UserBase>() || (!starters.empty() && std::ranges::all_of(starters, known));
}

} // namespace

// The init call as an entry load. It hands the base an empty success callback, because result()
// passes on the answer itself, which a callback without arguments could not carry.
class GetInitDataResponder::InitCall : public EntryLoad<amf::Value> {
public:
    InitCall(Callback<const amf::Value&> answered, Callback<const FaultInfo&> failed)
        : EntryLoad({}, std::move(failed)), _answered(std::move(answered)) {
        MainDelegate(*this).init();
    }

private:
    void result(amf::Value answer) override { _answered(answer); }

    Callback<const amf::Value&> _answered;
};

// The send time is taken before the call goes out, as begin() needs it to measure the round trip.
GetInitDataResponder::GetInitDataResponder(Callback<const amf::Value&, bool> done, Callback<> failed)
    : _done(std::move(done)), _failed(std::move(failed)), _sentAtMs(Clock::ins().uptimeMs()) {
    send<InitCall>(owned([this](const amf::Value& answer) { begin(answer); }),
                   owned([this](const FaultInfo& info) { fail(info); }));
}

void GetInitDataResponder::begin(const amf::Value& answer) {
    const int64_t now = Clock::ins().uptimeMs();
    // Half the round trip stands for the way back. Sent at 1000 and answered at 1200, the server's
    // time is taken to be 100 ms old on arrival.
    const int64_t halfRoundTrip = (now - _sentAtMs) / 2;
    const Number serverTime = answer["serverTime"].toNumber();
    // Kept before the checks, since fillDictionary() reads the member, and kept until the loads
    // are done, when _done receives it.
    _answer = answer;
    // Without the time no countdown works, and what lacks it is no init answer.
    if (!isSet(serverTime) || !fillDictionary() || !offersAWayIn(answer)) return fail({});

    // From here on the globals are overwritten. An answer refused above leaves them as they were,
    // though the dictionary may already be the new one.
    GameServiceLocator& services = GameServiceLocator::ins();
    services.payUrl = services.domain + answer["payUrl"].toText();
    GlobalVars& globals = GlobalVars::ins();
    globals.pvpUserLevel = answer["pvpUseLevel"].toInt();
    globals.isFirstPay = answer["isFirstPay"].truthy();
    globals.energyPorp = answer["energyProp"].record<EnergyProp>();
    globals.curLevel = answer["curLevel"].record<Level>();
    // The first argument is the server's time at uptime zero. With an uptime of 1200, half a trip
    // of 100 and a server time S it is S - 1100, and adding the uptime gives S + 100, the time set
    // below.
    TimerManager::startGlobalTimer(serverTime + static_cast<Number>(halfRoundTrip - now), 500ms);
    // An entry that failed may have started the clock with another server's time.
    TimerManager::adjustCurrentMs(serverTime + static_cast<Number>(halfRoundTrip));

    const auto user = answer["userBase"].record<UserBase>();
    // No player yet, or one whose guide step is above 0, comes in through the guide; a player at
    // step 0 does not. The null test has to stand first, as the step is read through the pointer.
    globals.isNewGuy = _isNewGuy = !user || user->guideStep > 0;
    if (_isNewGuy) {
        GameModel::ins().newGuideHeros = answer["newGuideHeros"].numbers();
        GameStatisticsUtil::ins().sendInitStatistics("zngotinitdata");
    }
    loadPlayerState();
}

// Takes the tables from the init answer in debug mode, else from the installed file "data". A
// decoding error is logged and becomes false, which begin() turns into a failed entry.
bool GetInitDataResponder::fillDictionary() const {
    try {
        const bool fromServer = GlobalVars::ins().isDebug != 0;
        DicManager::ins().initDic(fromServer
                                      ? _answer["dic"]
                                      : amf::decodeValue(Installation::ins().read("data").value_or(""), VosMap::ins()));
        return true;
    } catch (const amf::Error& error) {
        reportProblem("the file \"data\" is missing or damaged: {}", error.what());
        return false;
    }
}

void GetInitDataResponder::loadPlayerState() {
    // The souls too: nothing asks for them again, so an entry without them would show none all along.
    constexpr int AWAITED_LOADS = 4;
    // The loads share this callback, so their order of arrival does not matter: the first three
    // answers only count, and the fourth ends the entry. A further load needs AWAITED_LOADS raised
    // with it, or the entry would end one answer early.
    const Callback<> count = owned([this] {
        if (++_loadsAnswered == AWAITED_LOADS) _done(_answer, _isNewGuy);
    });
    const Callback<const FaultInfo&> failed = owned([this](const FaultInfo& info) { fail(info); });

    // An entry that failed may have left another server's players on offer.
    GameModel::ins().forgetPartners();
    send<GetFriendsCmd>(count, failed);
    send<GetUserHeroInitDataCmd>(count, failed);
    send<GetStorageListCmd>(count, failed);
    send<GetUserSoulCmd>(count, failed);
}

// Cancelling comes first, so that a load still under way can neither finish the entry nor fail it
// a second time. The fault is handled before _failed runs, because the caller relies on the player
// having been told.
void GetInitDataResponder::fail(const FaultInfo& info) {
    cancelAll();
    IDefaultFaultHandlUtil::ins().handleFault(info);
    _failed();
}

} // namespace kordane
