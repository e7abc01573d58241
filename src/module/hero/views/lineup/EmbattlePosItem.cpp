/*
 * Makes one line-up slot that is both the source and the target of drags. onTouch() follows a
 * single finger and ends in either a tap, which bubbles the slot's position, or a drag, which
 * hands the slot's card to DragDrop. The slot under the finger then answers through dragEnter()
 * and drop(), and a drop exchanges the cards of the two slots. Cards move between slots with their
 * heroes, so each slot still holds one card, hidden if it has no hero.
 */
#include "module/hero/views/lineup/EmbattlePosItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "component/dialog/InfoTips.h"
#include "foundation/consts/GameConst.h"
#include "foundation/consts/PosTypeConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/event/GuideLesson.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/GUtil.h"
#include "module/hero/model/EmbattleHelper.h"
#include "module/hero/model/Positions.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace kordane {

namespace {

// Measured on the longer axis in the slot's own units: a move of (30, 34) is not yet a drag, but
// (36, 0) is.
constexpr double DRAG_THRESHOLD = 35;
constexpr Point DRAG_LIFT{-10, -10};

} // namespace

EmbattlePosItem::EmbattlePosItem(int slotPos, bool isEmbattle, bool isDragable)
    : Box(132, 156), pos(slotPos), _isEmbattle(isEmbattle), _isDragable(isDragable) {
    addBackground();
    // The layer is added between the background and the marks, so a card that arrives later still
    // lies below the slot's number.
    _cardLayer = add();
    addMarks();
    setTargetHeroItem(make<EmbattleHeroItem>());

    listen(*this, TOUCH, [this](const Touch& touch) { onTouch(touch); });
    // A slot taken off the stage may not see its touch end, and a leftover id would make it ignore
    // later touches.
    listen(*this, REMOVED_FROM_STAGE, [this] { _touchId.reset(); });
}

int EmbattlePosItem::posType() const {
    if (pos == GameConst::CAPTAIN_POSITION) return PosTypeConst::LEAD_POS;
    return pos == GameConst::PARTNER_POSITION ? PosTypeConst::FRIEND_LEAD_POS : PosTypeConst::COMMON_POS;
}

void EmbattlePosItem::addBackground() {
    const auto background = add();
    background->add<Image>(uiTexture("fightplaceBg"));
    if (posType() == PosTypeConst::FRIEND_LEAD_POS) background->add<Image>(uiTexture("friendFightplaceBg"));
    background->flatten();
}

void EmbattlePosItem::addMarks() {
    addAt<TextField>({92, 4}, 36, 38, std::to_string(pos), titleStyle(32, 0xFFFF00));
    if (pos <= GameConst::LAST_FRONT_POSITION) return;

    const auto mark = addAt<Image>({size().width / 2, -8}, uiTexture(positionMark(pos)));
    mark->centrePivot();
    mark->touchable = false;
}

void EmbattlePosItem::setTargetHeroItem(Ref<EmbattleHeroItem> card) {
    _targetHeroItem = _cardLayer->addChild(std::move(card), {0, 0});
}

void EmbattlePosItem::onTouch(const Touch& touch) {
    // The first finger down owns the slot until it lifts or starts a drag; other fingers are
    // ignored.
    if (touch.phase == TouchPhase::Began && !_touchId) _touchId = touch.id;
    if (_touchId != touch.id) return;

    if (touch.phase == TouchPhase::Moved) {
        // Both points are converted before subtracting, so the threshold does not depend on how
        // the slot is scaled on screen.
        const Point moved = stageToLocal(touch.position) - stageToLocal(touch.start);
        if (canLeave() && std::max(std::abs(moved.x), std::abs(moved.y)) > DRAG_THRESHOLD) startDrag(touch);
    } else if (touch.over()) {
        _touchId.reset();
        // These slots ignore taps only. A drag is decided above, by canLeave().
        const bool deaf = pos == GameConst::PARTNER_POSITION || EmbattleHelper::ins().noClick;
        if (touch.phase == TouchPhase::Cancelled || deaf) return;
        bubble(_isDragable ? GameEvent::SHOW_CHOOSE_HERO_LIST : GameEvent::SHOW_FRIEND_HERO_DETAIL, pos);
    }
}

bool EmbattlePosItem::canLeave() const {
    const Ref<UserHero>& hero = getTargetHero();
    // In the editor, a hero whose own position is the partner's place cannot be dragged.
    return hero && _isDragable && !(_isEmbattle && hero->position == GameConst::PARTNER_POSITION);
}

void EmbattlePosItem::startDrag(const Touch& touch) {
    // Forgetting the touch here keeps the end of the drag from also counting as a tap.
    _touchId.reset();
    const Ref<EmbattleHeroItem> card = _targetHeroItem;
    // The offset keeps the card where it was grabbed, lifted by 10 up and left. With the slot's
    // origin at (200, 300) and the finger at (250, 360), it is (-60, -70).
    DragDrop::start(*this, touch, card, localToStage({}) - touch.position + DRAG_LIFT, owned([this](bool dropped) {
        // A drag that ends on no slot puts the card back into this slot's layer.
        if (!dropped) setTargetHeroItem(_targetHeroItem);
    }));
}

bool EmbattlePosItem::dragEnter(Node& source) {
    const auto* sourcePos = dynamic_cast<const EmbattlePosItem*>(&source);
    if (!sourcePos) return false;

    const bool partnersPlace = pos == GameConst::PARTNER_POSITION;
    // This test comes first, so before a fight the partner's place accepts a card from any slot,
    // even while it is empty.
    if (partnersPlace && !_isEmbattle) return true;
    // Exchanging the captain's card with an empty one would leave the captain's slot without a
    // hero.
    if (sourcePos->pos == GameConst::CAPTAIN_POSITION && !getTargetHero()) return false;
    if (partnersPlace) InfoTips::ins().showInfo(GUtil::text("friendPosDisable"));
    return !partnersPlace;
}

// Relies on dragEnter() having turned away sources that are not slots, as the reference cast
// throws on them.
void EmbattlePosItem::drop(Node& source) {
    auto& sourcePos = dynamic_cast<EmbattlePosItem&>(source);
    const bool moved = &sourcePos != this;
    // This must be read before the cards change places. Dropping on an empty slot is a move but
    // not a swap, and dropping on the slot it came from is neither.
    const bool swapped = moved && getTargetHero();

    // The local reference holds the dragged card while the source slot takes this slot's card in
    // its place.
    Ref<EmbattleHeroItem> dragged = sourcePos._targetHeroItem;
    sourcePos.setTargetHeroItem(_targetHeroItem);
    setTargetHeroItem(std::move(dragged));
    if (moved) {
        // Only the editor's changes are to be saved; before a fight they hold for that fight alone.
        if (_isEmbattle) GlobalVars::ins().embattleChanged = true;
        bubble(GameEvent::EMBATTLE_CHANGED);
    }

    // The guide counts only an exchange of two heroes. A move to an empty slot or a return to the
    // same one is reported as no change, and swaps are announced from this lesson onwards.
    if (!swapped) return tellGuide(GuideLesson::LineUp, GuideEvent::EMBATTLE_NO_CHANGE);
    if (GameModel::ins().guideStep() >= static_cast<int>(GuideLesson::LineUp)) {
        EventBus::ins().dispatch(GuideEvent::EMBATTLE_SWITCHED);
    }
}

} // namespace kordane
