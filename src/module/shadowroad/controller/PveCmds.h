#pragma once

#include "foundation/event/EventBus.h"
#include "foundation/service/Command.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/vos/dic/AwardItem.h"
#include "foundation/vos/dic/Pve.h"
#include "foundation/vos/model/UserPveGate.h"
#include "platform/core/Callback.h"

namespace kordane {

/// Lists the chapters of a kind of `PveTypeConst`. Those of the campaign are kept in the model.
class GetPvesListCmd : public QuietCommand<amf::Value> {
public:
    /// Without the loading overlay, for a fetch that the player did not ask for.
    static constexpr bool QUIETLY = false;

    explicit GetPvesListCmd(int type, Callback<RefList<Pve>> callBack = {}, bool showsLoading = true);
    /// The part of the gates that its answer replaces: no chapter has this id.
    static constexpr int CHAPTERS_PART = -1;

private:
    void result(amf::Value answer) override;

    int _type;
    Callback<RefList<Pve>> _callBack;
    bool _asked; ///< by the player, not by a resync
};

/// The player's gates of a chapter, as a gate list, a sweep and a reset tell them.
struct ChapterGates {
    static ChapterGates of(const amf::Value& answer);

    RefList<UserPveGate> userPveGates;
    int resetMoney = 0; ///< crystals to reset an elite chapter
};

/// Lists the player's gates of a chapter, and with `keep` stores them for the rest of the run. An empty answer fails
/// like a fault: every chapter has gates, and one kept empty would stay so for the rest of the run.
class GetUserPveGatesListCmd : public Command<amf::Value> {
public:
    GetUserPveGatesListCmd(Number pveId, Callback<Number, const ChapterGates&> callBack, bool keep = true);

private:
    void result(amf::Value answer) override;

    Number _pveId;
    Callback<Number, const ChapterGates&> _callBack;
    bool _keep;
};

/// A chapter's gates, asked for again: whatever shows that chapter draws them anew.
struct ChapterGatesCame {
    Number pveId;
    ChapterGates gates;
};
inline constexpr EventType<const ChapterGatesCame&> CHAPTER_GATES_CAME{"chapterGatesCame"};

/// Asks the server again for a chapter's gates, with no overlay and no tip, replaces those that the model keeps of it
/// and tells the bus. An answer without gates is taken for none, so that it is asked again.
class RefreshChapterGatesCmd : public QuietCommand<amf::Value> {
public:
    explicit RefreshChapterGatesCmd(Number pveId);

private:
    void result(amf::Value answer) override;

    Number _pveId;
};

/// Opens the box of a chapter, and books and shows what was in it. An empty answer fails: the box stays to be opened.
class OpenBoxCmd : public Command<PresentList<AwardItem>> {
public:
    explicit OpenBoxCmd(Number pveId);

private:
    void result(PresentList<AwardItem> awards) override;
    Holdings touches() const override {
        return Holding::GATES | Holding::RECORD | Holding::HEROES | Holding::SOULS | Holding::STORAGE |
               Holding::EQUIPMENT;
    }

    Number _pveId;
};

} // namespace kordane
