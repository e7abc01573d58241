#include "app/ResyncFetches.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/consts/EquipTypeConst.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/Resync.h"
#include "module/equip/controller/EquipCmds.h"
#include "module/hero/controller/HeroLoadCmds.h"
#include "module/inforoom/controller/AwardCmds.h"
#include "module/pvp/controller/PvpCmds.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/shop/controller/ShopListCmds.h"
#include "module/storage/controller/GetStorageListCmd.h"
#include "module/trials/controller/MistShopCmds.h"
#include "module/trials/model/ShownEliteChapter.h"
#include "module/userInfo/controller/GetVipInfoCmd.h"
#include "module/userInfo/controller/UserCmds.h"

namespace kordane {
namespace {

/// Settles once every one of `count` fetches has, and as come only when all of them came.
class AllOf {
public:
    AllOf(int count, Callback<bool> settled) : _left(count), _settled(std::move(settled)) {
        if (count == 0) _settled(true);
    }

    void one(bool came) {
        _allCame = _allCame && came;
        if (--_left == 0) _settled(_allCame);
    }

private:
    int _left;
    bool _allCame = true;
    Callback<bool> _settled;
};

/// A holding fetched in parts, each by its own call: after a fetch that did not all come, only the parts that did not
/// are asked for again, so that one part that keeps failing does not keep the others asking.
class Parts {
public:
    using Part = std::pair<std::string, std::function<void(Callback<bool>)>>;

    void fetch(Resync& resync, std::vector<Part> parts, bool again, Callback<bool> settled) {
        if (again) std::erase_if(parts, [this](const Part& part) { return !_owed.contains(part.first); });
        _owed.clear();
        for (const auto& [key, send] : parts) _owed.insert(key);
        auto all = std::make_shared<AllOf>(static_cast<int>(parts.size()), std::move(settled));
        for (const auto& [key, send] : parts) {
            send(resync.owned([this, all, key = key](bool came) {
                if (came) _owed.erase(key);
                all->one(came);
            }));
        }
    }

private:
    std::set<std::string> _owed;
};

} // namespace

void teachResyncFetches() {
    Resync& resync = Resync::ins();
    resync.teach(Holding::RECORD, [](Callback<bool> settled) { sendFetch<RecoverEnergyCmd>(std::move(settled)); });
    resync.teach(Holding::HEROES, [](Callback<bool> settled) {
        sendFetch<ReloadHerosCmd>(std::move(settled), Callback<>{}, ReloadHerosCmd::QUIETLY);
    });
    resync.teach(Holding::SOULS, [](Callback<bool> settled) { sendFetch<GetUserSoulCmd>(std::move(settled)); });
    resync.teach(Holding::STORAGE, [](Callback<bool> settled) {
        sendFetch<GetStorageListCmd>(std::move(settled), Callback<>{}, Callback<const FaultInfo&>{});
    });
    resync.teachInParts(
        Holding::EQUIPMENT, [&resync, parts = std::make_shared<Parts>()](Callback<bool> settled, bool again) {
            // Only the types that the client holds: the others are fetched when they are first shown.
            std::vector<Parts::Part> loaded;
            for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
                if (!GameModel::ins().equips(type)) continue;
                loaded.emplace_back(std::to_string(type), [type](Callback<bool> came) {
                    sendFetch<GetUserEquipByTypeCmd>(std::move(came), type);
                });
            }
            parts->fetch(resync, std::move(loaded), again, std::move(settled));
        });
    resync.teachInParts(Holding::SHOPS, [&resync, parts = std::make_shared<Parts>()](Callback<bool> settled,
                                                                                     bool again) {
        // Only the shops that the client holds: the others are fetched when they are first shown.
        const GameModel& model = GameModel::ins();
        std::vector<Parts::Part> held;
        if (!model.shopHeroList.empty()) {
            held.emplace_back("heroes", [](Callback<bool> came) {
                sendFetch<GetHeroShopList>(std::move(came), Callback<RefList<UserPveGate>>{}, GetHeroShopList::QUIETLY);
            });
        }
        if (!model.mistGoods.empty()) {
            held.emplace_back("mist", [](Callback<bool> came) {
                sendFetch<GetMistShopDataCmd>(std::move(came), GetMistShopDataCmd::QUIETLY);
            });
        }
        parts->fetch(resync, std::move(held), again, std::move(settled));
    });
    resync.teach(Holding::VIP, [](Callback<bool> settled) {
        sendFetch<GetVipInfoCmd>(std::move(settled), Callback<amf::Value>{}, GetVipInfoCmd::QUIETLY);
    });
    resync.teach(Holding::TASKS, [](Callback<bool> settled) {
        sendFetch<GetSysAwardsListCmd>(std::move(settled), Callback<>{}, GetSysAwardsListCmd::QUIETLY);
    });
    resync.teachInParts(Holding::GATES, [&resync, parts = std::make_shared<Parts>()](Callback<bool> settled,
                                                                                     bool again) {
        // The campaign's chapters with their opened boxes, the gates of each chapter that the
        // client keeps, and those of the elite chapter that the trials show.
        std::vector<Parts::Part> held{{"chapters", [](Callback<bool> came) {
                                           sendFetch<GetPvesListCmd>(std::move(came), PveTypeConst::PVE_SHADOWROAD,
                                                                     Callback<RefList<Pve>>{}, GetPvesListCmd::QUIETLY);
                                       }}};
        std::vector<Number> chapters;
        for (const auto& [pveId, gates] : GameModel::ins().pveGates) chapters.push_back(static_cast<Number>(pveId));
        if (const Number elite = ShownEliteChapter::ins().pveId; isSet(elite)) chapters.push_back(elite);
        for (const Number pveId : chapters) {
            held.emplace_back(numberText(pveId), [pveId](Callback<bool> came) {
                sendFetch<RefreshChapterGatesCmd>(std::move(came), pveId);
            });
        }
        parts->fetch(resync, std::move(held), again, std::move(settled));
    });
    resync.teach(Holding::ARENA, [](Callback<bool> settled) { sendFetch<RefreshArenaCmd>(std::move(settled)); });
}

} // namespace kordane
