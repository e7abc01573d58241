/*
 * Draws one task award as a row and passes a press on its button upwards as GET_SYS_AWD, carrying
 * the row's award. The constructor places the parts once; commitData() fills them from data() and
 * sets each changing part in both cases, so nothing of an earlier task stays behind.
 */
#include "module/inforoom/views/SysAwardsListItemRenderer.h"

#include "component/award/AwardPictures.h"
#include "foundation/consts/ItemConst.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/DicManager.h"
#include "foundation/utils/GUtil.h"

namespace kordane {
namespace {

/// How wide the title may run: up to the stamp of a task that is done, else to the row's end, over the button.
constexpr double TITLE_BESIDE_STAMP = 322;
constexpr double TITLE_ALONE = 436;

} // namespace

SysAwardsListItemRenderer::SysAwardsListItemRenderer()
    : _descT(addAt<TextField>({143, 46}, 290, 52, "", rowStyle(22).keptInBox())),
      _finish(addAt<Image>({470, 4}, uiTexture("finish"))),
      _claimBtn(addAt<YellowButton>({440, 68}, GUtil::text("getSysAwd"))) {
    _starItem->visible = false;
    _itemFrame->touchable = false;
    _levelT->y = 98;
    _finish->setScale(0.8);
    _claimBtn->setSize(130, 58);
    listen(*_claimBtn, Button::TRIGGERED, [this] {
        // data() is read at the press, so the event carries the award that the row shows then.
        bubble(GameEvent::GET_SYS_AWD, data());
        SoundManager::playSound("click");
    });
}

void SysAwardsListItemRenderer::commitData() {
    // An award without a task record is drawn from a default SysAward, which spares the lines
    // below a null check.
    const SysAward task = data()->sysAward ? *data()->sysAward : SysAward{};
    _descT->setText(task.description);
    _levelT->setText(GUtil::text("count") + ":  " + std::to_string(task.amount));
    _finish->visible = data()->isCanAward != 0;
    // A task that is done gets a title 322 wide, which leaves room for the stamp; one that is not
    // gets 436, since the stamp is hidden.
    _nameLabel->setSize(_finish->visible ? TITLE_BESIDE_STAMP : TITLE_ALONE, _nameLabel->size().height);
    _claimBtn->setEnabled(_finish->visible);
    _nameLabel->setText(task.title);

    const bool named = task.itemGroupId == ItemConst::ITEM_EQUIP || task.itemGroupId == ItemConst::ITEM_HERO;
    // Equipment and heroes have a picture of their own, found by item id. For other groups the
    // frame is given no item first and the group's picture after it, so that the picture is what
    // remains.
    _itemFrame->showItem(named ? DicManager::ins().getItem(task.itemId) : nullptr);
    if (!named) _itemFrame->setSource(uiTexture(awardGroupPicture(task.itemGroupId)));
}

} // namespace kordane
