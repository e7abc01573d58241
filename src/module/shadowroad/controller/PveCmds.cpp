/*
 * Each command sends its call in its constructor and works the answer in through result. Before
 * chapters or gates in the model are overwritten, replacing is asked whether this answer may do
 * so. The two list commands hand their answer to the callback even when it may not, while the
 * quiet refresh then drops it. Gates are merged into the records already held, so views and model
 * go on sharing them.
 */
#include "module/shadowroad/controller/PveCmds.h"

#include <algorithm>

#include "component/award/AwardDialog.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/model/GameModel.h"
#include "foundation/utils/AwardUtil.h"
#include "module/shadowroad/model/GateRules.h"
#include "module/shadowroad/service/PveDelegate.h"

namespace kordane {

GetPvesListCmd::GetPvesListCmd(int type, Callback<RefList<Pve>> callBack, bool showsLoading)
    : _type(type), _callBack(std::move(callBack)), _asked(showsLoading) {
    if (showsLoading) showLoading();
    PveDelegate(*this).listPves(type);
}

void GetPvesListCmd::result(amf::Value answer) {
    const RefList<Pve> chapters = answer["pves"].list<Pve>();
    // The list of chapters is a part of the gates of its own, beside each chapter's gates.
    if (_type == PveTypeConst::PVE_SHADOWROAD && replacing(Holding::GATES, CHAPTERS_PART)) {
        GameModel& model = GameModel::ins();
        // Compared before the model takes the new count, which would otherwise always look
        // unchanged. With 3 chapters open before and after and a list of the same length, a quiet
        // fetch leaves the list alone but still updates the count and the opened boxes.
        const int openCount = std::max(0, answer["pveCount"].toInt());
        // A quiet fetch redraws the chapters only when they have changed, so that the one chosen stays.
        const bool redraw = _asked || openCount != model.pveOpenCount || model.heroRoadList().size() != chapters.size();
        model.pveOpenCount = openCount;
        model.opendBoxPveId = answer["opendBoxIds"].numbers();
        if (redraw) model.setHeroRoadList(chapters);
    }
    _callBack(chapters);
}

ChapterGates ChapterGates::of(const amf::Value& answer) {
    return {gatesOf(answer["userPveGates"]), std::max(0, answer["resetMoney"].toInt())};
}

GetUserPveGatesListCmd::GetUserPveGatesListCmd(Number pveId, Callback<Number, const ChapterGates&> callBack, bool keep)
    : _pveId(pveId), _callBack(std::move(callBack)), _keep(keep) {
    showLoading();
    PveDelegate(*this).listUserPveGates(pveId);
}

void GetUserPveGatesListCmd::result(amf::Value answer) {
    auto chapter = ChapterGates::of(answer);
    if (_keep && replacing(Holding::GATES, toInt(_pveId))) {
        // Into the records held, which rows and fights set up before may still show or count on.
        RefList<UserPveGate>& held = GameModel::ins().pveGates[toInt<int64_t>(_pveId)];
        held = mergedGates(held, chapter.userPveGates);
        // The callback gets the held records, not the freshly decoded ones, so that what it shows
        // follows later changes in the model.
        chapter.userPveGates = held;
    }
    _callBack(_pveId, chapter);
}

RefreshChapterGatesCmd::RefreshChapterGatesCmd(Number pveId) : _pveId(pveId) {
    PveDelegate(*this).listUserPveGates(pveId);
}

void RefreshChapterGatesCmd::result(amf::Value answer) {
    ChapterGatesCame came{_pveId, ChapterGates::of(answer)};
    if (came.gates.userPveGates.empty()) return unreadable();
    auto& kept = GameModel::ins().pveGates;
    if (!replacing(Holding::GATES, toInt(_pveId))) return;
    // Only a chapter that is already held is updated. For any other the event still carries the
    // gates, but the model gains no entry.
    if (const auto chapter = kept.find(toInt<int64_t>(_pveId)); chapter != kept.end()) {
        chapter->second = mergedGates(chapter->second, came.gates.userPveGates);
        came.gates.userPveGates = chapter->second;
    }
    EventBus::ins().dispatch(CHAPTER_GATES_CAME, came);
}

OpenBoxCmd::OpenBoxCmd(Number pveId) : _pveId(pveId) {
    showLoading();
    PveDelegate(*this).openBox(pveId);
}

void OpenBoxCmd::result(PresentList<AwardItem> awards) {
    AwardUtil::getAwards(awards.records);
    // Marks the box as opened without a new fetch. The next list of campaign chapters that is
    // taken in replaces this whole list with the server's.
    GameModel::ins().opendBoxPveId.push_back(_pveId);
    AwardDialog::showAwards(awards.records);
}

} // namespace kordane
