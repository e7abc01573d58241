#include "journeys/Audit.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "foundation/consts/ScreenConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/service/Resync.h"
#include "module/fight/model/IGateItem.h"
#include "module/hero/views/lineup/FightHeroEmbattleFrame.h"
#include "module/pvp/views/PvpScreen.h"
#include "platform/amf/Codec.h"
#include "platform/display/Juggler.h"
#include "platform/display/Stage.h"
#include "platform/tween/Clip.h"
#include "support/client/Holdings.h"

namespace kordane {
namespace {

/// What the guide says when it offers to send again what did not reach the server.
constexpr const char* GUIDE_RETRY = "消息没能送到岚冠府";

int dayAt(int64_t epochMs) {
    return static_cast<int>(epochMs / localserver::DAY_MS);
}

/// Whether a node of that kind is on a stage, shown or not: a screen that slides away is still there.
template <class Kind>
bool isOnStage(const Node& node) {
    if (dynamic_cast<const Kind*>(&node)) return true;
    return std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return isOnStage<Kind>(*child); });
}

/// The order that a check asks about; none for any other call.
std::optional<std::string> checkedOrder(const amf::Message& call) {
    const std::string operation = call.target.substr(call.target.rfind('.') + 1);
    const std::vector<amf::Value> arguments = call.body.items();
    if (arguments.size() < 2) return std::nullopt;
    if (operation == "queryEncryptUserOrder") return arguments[1].toText();
    if (operation == "queryUserOrder") return numberText(arguments[1].toNumber());
    return std::nullopt;
}

/// The recharge item of an order that the call makes; none for any other call.
std::optional<int> orderedItem(const amf::Message& call) {
    const std::vector<amf::Value> arguments = call.body.items();
    if (!call.target.ends_with(".generateEncryptUserOrder") || arguments.size() < 2) return std::nullopt;
    return arguments[1].toInt();
}

} // namespace

Audit::Audit(Driver& player, LocalServer& server, int userId) : _player(player), _server(server), _userId(userId) {
    everyFrame(_frames, [this](Seconds passed) {
        _frameTime += passed;
        if (const int fetches = Resync::ins().fetches(); fetches != _fetchesSeen) {
            _fetchesSeen = fetches;
            _lastFetchAt = _frameTime;
        }
        if (!Resync::ins().settling())
            _resyncSince.reset();
        else if (!_resyncSince)
            _resyncSince = _frameTime;
    });
    ScriptedPeer& peer = player.peer();
    peer.relayTo([this, relay = peer.relay()](const std::string& url, const std::string& body) {
        HttpTransport::Response answer = relay(url, body);
        if (answer && !body.empty()) hear(body, *answer);
        return answer;
    });
}

void Audit::hear(const std::string& request, const std::string& answer) {
    const amf::Message call = amf::decodePacket(request).messages.at(0);
    const std::optional<std::string> order = checkedOrder(call);
    const std::optional<int> item = orderedItem(call);
    if (!order && !item) return;
    try {
        const amf::Packet packet = amf::decodePacket(answer);
        if (packet.messages.empty()) return;
        const amf::Value& result = packet.messages[0].body;
        if (order && result["status"].toInt() == 2) _heardOrders.insert(*order);
        // Only a client that has heard of an order can have it paid.
        if (item && result.isText()) _orderedItems.emplace(result.toText(), *item);
    } catch (const std::exception&) {
        // A cut answer tells the client nothing.
    }
}

void Audit::beforeMove() {
    // Whatever the last move brought may be of the day on which it began, though no quiet step came after it.
    for (const auto& [chapter, gates] : GameModel::ins().pveGates) {
        for (const auto& gate : gates) dayOf(gate);
    }
    for (const auto& tile : _player.all<IGateItem>()) {
        if (const auto gate = tile->gate()) dayOf(gate);
    }
    for (const auto& arena : _player.all<PvpScreen>()) dayOf(arena);
    _dayBeforeMove = dayAt(_server.nowMs());
}

void Audit::notePayments(const localserver::Player& books) {
    // What was paid before the first look has been heard at the entry.
    const bool firstLook = !std::exchange(_looked, true);
    if (firstLook) _crystalsBought = books.crystalsBought;
    for (const auto& [order, item] : _orderedItems) {
        const bool paid = books.paidOrders.contains(localserver::orderNumber(_userId, order));
        if (!paid || !_paidOrders.insert(order).second || firstLook) continue;
        // The first crystals ever bought come twice.
        const int crystals = _server.tables().recharges.at(item)->gameMoney;
        _payments.push_back({order, crystals * (_crystalsBought == 0 ? 2 : 1)});
        _crystalsBought += crystals;
    }
}

bool Audit::isQuiet() const {
    if (_player.peer().pendingCount() > 0) return false;
    const auto clips = _player.all<Clip>();
    return std::ranges::none_of(clips, [](const Ref<Clip>& clip) { return clip->isPlaying(); });
}

int Audit::dayOf(const std::shared_ptr<const void>& record) {
    auto& [kept, day] = _daySeen[record.get()];
    if (kept.lock().get() != record.get()) {
        kept = record;
        day = _dayBeforeMove;
    }
    return day;
}

std::vector<std::string> Audit::differences() {
    std::erase_if(_daySeen, [](const auto& entry) { return entry.second.first.expired(); });
    if (!GameModel::ins().userBase()) return {};
    std::vector<std::string> found;
    Lags lags;

    // A resync runs quietly, and the comparison waits for it; but not for long.
    lags.resyncing = Resync::ins().settling();
    if (lags.resyncing && _resyncSince && _frameTime - *_resyncSince > LONGEST_RESYNC)
        found.push_back(fmt::format("the client has been asking the server again for {:.1f} s",
                                    (_frameTime - *_resyncSince).count()));
    if (lags.resyncing && _resyncSince && _frameTime - std::max(*_resyncSince, _lastFetchAt) > LONGEST_SILENCE)
        found.push_back(fmt::format("the client has stopped asking the server again {:.1f} s ago",
                                    (_frameTime - std::max(*_resyncSince, _lastFetchAt)).count()));
    // A deed done late is heard of when the client next looks, which it does now and then after a call in doubt.
    if (_lateDeedAt && _frameTime - *_lateDeedAt < LONGEST_LATE_DEED) lags.resyncing = true;

    // The payment firm tells the server of a payment, and the client hears of it when it next asks about the order.
    // Till its check is answered, its crystals may lack the credit of that order, and of no other.
    notePayments(_server.player(_userId));
    for (const Payment& payment : _payments) {
        if (!_heardOrders.contains(payment.order)) lags.unheardPayments.push_back(payment.credit);
    }

    // The editor sends its changes when it leaves the stage.
    const bool editing = GlobalVars::ins().embattleChanged && (isOnStage<FightHeroEmbattleFrame>(Stage::game()) ||
                                                               isOnStage<FightHeroEmbattleFrame>(Stage::native()));
    lags.lineUpUnsaved = editing || _player.sees(GUIDE_RETRY);

    // The day's counts start afresh at the server's midnight, which the client hears of only when it asks again. So a
    // count that the client had before the last midnight may be of the day before.
    const int day = dayAt(_server.nowMs());
    lags.fromBeforeMidnight = [this, day](const std::shared_ptr<const void>& record) { return dayOf(record) < day; };

    if (const auto held = holdsAsServer(_player, _server, _userId, lags); !held) found.emplace_back(held.message());
    return found;
}

} // namespace kordane
