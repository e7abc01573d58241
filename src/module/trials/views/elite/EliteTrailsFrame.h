#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/vos/dic/Pve.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/trials/views/TrialFrame.h"
#include "module/trials/views/elite/ElitePveItem.h"
#include "platform/controls/Button.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/text/TextField.h"

namespace kordane {

/// The elite trials, one chapter at a time: each gate once a day, a sweep of a chapter that has been won, and a reset
/// for crystals.
class EliteTrailsFrame : public TrialFrame {
public:
    EliteTrailsFrame();

private:
    template <class Kind>
    Ref<Button> addButton(Point place, std::string_view labelKey, std::function<void()> action);

    void askChapters();
    void showChapter(size_t index);
    void takeGates(const ChapterGates& answer);
    void drawGates();
    void afterFight();

    void selectTile(const Ref<ElitePveItem>& tile);
    void fightStarted();

    void checkSweep();
    void confirmSweep();
    void applySweep(Number pveId, const amf::Value& answer);
    void confirmReset();
    void priceReset(int price);

    Ref<TextField> _titleT;
    Ref<TextField> _dropsT;
    Ref<ScrollContainer> _grid;
    Ref<Button> _resetBtn;
    Ref<Button> _swapBtn;

    RefList<Pve> _chapters;
    size_t _index = 0;
    RefList<UserPveGate> _gates;
    /// Known once the gates shown are those of the chapter at `_index`; until then it cannot be swept or reset.
    std::optional<int> _resetMoney;
    Ref<ElitePveItem> _targetTile; ///< held, as the tiles may be drawn anew before its fight is answered
};

} // namespace kordane
