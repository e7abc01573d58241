#pragma once

#include "component/base/VContainer.h"
#include "foundation/model/GameModel.h"
#include "foundation/vos/dic/Pve.h"
#include "foundation/vos/model/UserPveGate.h"
#include "module/shadowroad/views/BossBanner.h"
#include "module/shadowroad/views/PveBox.h"
#include "module/shadowroad/views/PveDetailContainer.h"
#include "module/shadowroad/views/PveInfoItem.h"
#include "platform/core/Owner.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"

namespace kordane {

/// The gates of one chapter under its boss's banner, and its box once the big boss has fallen. It also gives the
/// lesson of the box.
class PveGatesContainer : public VContainer {
public:
    PveGatesContainer();

    /// From the top. A chapter's gates are asked for until they have come, and then kept.
    void showPveGates(const Ref<Pve>& chapter);
    /// Asks the server for the gates of the chapter shown, draws them, and then runs `then`.
    void reloadGates(Callback<> then);
    /// Asks again for the gates of the chapter chosen last, when they have not come.
    void showMissingGates() {
        if (_targetPve && _drawnPveId != _targetPve->id) showPveGates(_targetPve);
    }
    const Ref<Pve>& targetPve() const { return _targetPve; }

protected:
    /// A lesson's hint points at a place on the screen, so the gates stay under it.
    bool movable() const override { return GameModel::ins().guideStep() == 0; }

private:
    void drawGates(Number pveId, const RefList<UserPveGate>& gates);
    void markCurrent(PveInfoItem& row);
    /// Towards the bottom, but never past that row. The list is lengthened so that it rests with a whole row on top.
    void glideDownTo(const PveInfoItem& current);
    void select(const PveInfoItem* selected);
    void openGateAfter(const Ref<UserPveGate>& won);
    void startBoxLesson();
    void explainBox();
    void endBoxLesson();

    Ref<BossBanner> _banner;
    Ref<PveDetailContainer> _detail = make<PveDetailContainer>();
    Ref<PveBox> _box = make<PveBox>();
    Ref<MovieClip> _shine;
    Ref<Image> _newIcon;
    RefList<PveInfoItem> _rows; ///< all made so far; those shown have a parent

    Ref<Pve> _targetPve;
    Number _drawnPveId = unset;
    RefList<UserPveGate> _drawnGates;
    Handle _delayedScroll;
    Owner _lesson; ///< of what ends with the box lesson
    bool _inLesson = false;
};

} // namespace kordane
