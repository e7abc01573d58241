#include "app/ResyncFetches.h"

#include <memory>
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

} // namespace

void teachResyncFetches() {
    Resync& resync = Resync::ins();
    resync.teach(Holding::RECORD, [](Callback<bool> settled) { sendSettled<RecoverEnergyCmd>(std::move(settled)); });
    resync.teach(Holding::HEROES, [](Callback<bool> settled) {
        sendSettled<ReloadHerosCmd>(std::move(settled), Callback<>{}, ReloadHerosCmd::QUIETLY);
    });
    resync.teach(Holding::SOULS, [](Callback<bool> settled) { sendSettled<GetUserSoulCmd>(std::move(settled)); });
    resync.teach(Holding::STORAGE, [](Callback<bool> settled) {
        sendSettled<GetStorageListCmd>(std::move(settled), Callback<>{}, Callback<const FaultInfo&>{});
    });
    resync.teach(Holding::EQUIPMENT, [&resync](Callback<bool> settled) {
        // Only the types that the client holds: the others are fetched when they are first shown.
        std::vector<int> loaded;
        for (int type = EquipTypeConst::EQUIP_TYPE_ATTACK; type <= EquipTypeConst::EQUIP_TYPE_LIFE; ++type) {
            if (GameModel::ins().equips(type)) loaded.push_back(type);
        }
        auto all = std::make_shared<AllOf>(static_cast<int>(loaded.size()), std::move(settled));
        for (const int type : loaded)
            sendSettled<GetUserEquipByTypeCmd>(resync.owned([all](bool came) { all->one(came); }), type);
    });
    resync.teach(Holding::SHOPS, [&resync](Callback<bool> settled) {
        // Only the shops that the client holds: the others are fetched when they are first shown.
        const GameModel& model = GameModel::ins();
        const bool slotsHeld = !model.shopHeroList.empty();
        const bool goodsHeld = !model.mistGoods.empty();
        auto all = std::make_shared<AllOf>(int{slotsHeld} + int{goodsHeld}, std::move(settled));
        const auto one = [&resync, all] { return resync.owned([all](bool came) { all->one(came); }); };
        if (slotsHeld) sendSettled<GetHeroShopList>(one(), Callback<RefList<UserPveGate>>{}, GetHeroShopList::QUIETLY);
        if (goodsHeld) sendSettled<GetMistShopDataCmd>(one(), GetMistShopDataCmd::QUIETLY);
    });
    resync.teach(Holding::VIP, [](Callback<bool> settled) {
        sendSettled<GetVipInfoCmd>(std::move(settled), Callback<amf::Value>{}, GetVipInfoCmd::QUIETLY);
    });
    resync.teach(Holding::TASKS, [](Callback<bool> settled) {
        sendSettled<GetSysAwardsListCmd>(std::move(settled), Callback<>{}, GetSysAwardsListCmd::QUIETLY);
    });
    resync.teach(Holding::GATES, [&resync](Callback<bool> settled) {
        // The campaign's chapters with their opened boxes, the gates of each chapter that the client keeps, and those
        // of the elite chapter that the trials show.
        std::vector<Number> chapters;
        for (const auto& [pveId, gates] : GameModel::ins().pveGates) chapters.push_back(static_cast<Number>(pveId));
        if (const Number elite = ShownEliteChapter::ins().pveId; isSet(elite)) chapters.push_back(elite);
        auto all = std::make_shared<AllOf>(static_cast<int>(chapters.size()) + 1, std::move(settled));
        const auto one = [&resync, all] { return resync.owned([all](bool came) { all->one(came); }); };
        sendSettled<GetPvesListCmd>(one(), PveTypeConst::PVE_SHADOWROAD, Callback<RefList<Pve>>{},
                                    GetPvesListCmd::QUIETLY);
        for (const Number pveId : chapters) sendSettled<RefreshChapterGatesCmd>(one(), pveId);
    });
    resync.teach(Holding::ARENA, [](Callback<bool> settled) { sendSettled<RefreshArenaCmd>(std::move(settled)); });
}

} // namespace kordane
