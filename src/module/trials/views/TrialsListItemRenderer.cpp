/*
 * Draws a trial's tab from an icon, a name, a lock layer and a selection frame. New data sets icon
 * and name, then showLock compares the player's level with the kind's useLevel. Selection touches
 * only the frame and the name's colour, independently of the lock.
 */
#include "module/trials/views/TrialsListItemRenderer.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/consts/PveTypeConst.h"
#include "module/trials/views/TrialFrame.h"

namespace kordane {

TrialsListItemRenderer::TrialsListItemRenderer()
    : ItemRenderer(118, 144),
      _icon(addAt<Image>({5, 5})),
      _lock(addAt({5, 5})),
      _selectFrame(add<SelectFrame>(118, 118)),
      _nameT(addAt<TextField>({0, 112}, 118, 32, "", descStyle(24, HAlign::Centre))) {
    _lock->addAt<Image>({27, 14}, uiTexture("lock"), 54, 54);
    _lockT = _lock->addAt<TextField>({0, 72}, 108, 30, "", outlinedStyle(22));
    _selectFrame->visible = false;
    // The player's level may have changed while the tab was off the stage, so the lock is worked
    // out again; a tab without data has no level to compare.
    listen(*this, ADDED_TO_STAGE, [this] {
        if (data()) showLock();
    });
}

void TrialsListItemRenderer::commitData() {
    const int type = data()->type;
    // Other types get an empty texture, which also removes a picture left by earlier data.
    const bool pictured = type >= PveTypeConst::PVE_TYPE_ELITE && type <= PveTypeConst::PVE_TYPE_COPY_CONTRACT;
    _icon->setTexture(pictured ? uiTexture("trailIcon" + std::to_string(type)) : Texture{});
    _nameT->setText(data()->name);
    showLock();
}

void TrialsListItemRenderer::selectionChanged() {
    constexpr Color VERMILION = 0xC8372D;
    _selectFrame->visible = isSelected();
    _nameT->setColor(isSelected() ? VERMILION : TEXT_BROWN);
}

void TrialsListItemRenderer::showLock() {
    constexpr Color DIMMED = 0x707070;
    _lock->visible = isBelowLevel(data()->useLevel);
    _lockT->setText("Lv" + std::to_string(data()->useLevel) + "开启");
    _icon->tint = _lock->visible ? DIMMED : WHITE;
}

} // namespace kordane
