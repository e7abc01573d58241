#pragma once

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
    explicit GetPvesListCmd(int type, Callback<RefList<Pve>> callBack = {});

private:
    void result(amf::Value answer) override;

    int _type;
    Callback<RefList<Pve>> _callBack;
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

/// Opens the box of a chapter, and books and shows what was in it. An empty answer fails: the box stays to be opened.
class OpenBoxCmd : public Command<PresentList<AwardItem>> {
public:
    explicit OpenBoxCmd(Number pveId);

private:
    void result(PresentList<AwardItem> awards) override;

    Number _pveId;
};

} // namespace kordane
