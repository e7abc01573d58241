/*
 * Draws a chapter's reward box and asks the server to open it, using the chapter id that the last
 * refreshView stored.
 */
#include "module/shadowroad/views/PveBox.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "foundation/utils/GUtil.h"
#include "module/shadowroad/controller/PveCmds.h"

namespace kordane {

PveBox::PveBox() : Box(590, 270) {
    add<Scale9Image>(uiTexture("panelInsideBg"), 590, 270);
    addChild(TextfieldFactory::createDescT("本副本所有关卡达到3星后才能开启宝箱！", 560, 40, 26), {15, 10});
    _picture = addAt<Image>({215, 50});
    _openBtn = addAt<YellowButton>({226, 194});
    listen(*_openBtn, Button::TRIGGERED, [this] {
        // Disabled before the command goes out, so that a second press does not send it again.
        setReady(false);
        send<OpenBoxCmd>(_pveId);
        openCallBack();
    });
}

void PveBox::refreshView(const Pve& chapter, BoxStatus status) {
    _pveId = chapter.id;
    // Only Opened changes the label and only Ready enables the button; an opened box shows the
    // disabled picture.
    _openBtn->setLabel(GUtil::text(status == BoxStatus::Opened ? "openedBox" : "openBox"));
    setReady(status == BoxStatus::Ready);
}

void PveBox::setReady(bool ready) {
    _picture->setTexture(uiTexture(ready ? "boxEnabled" : "boxDisabled"));
    _openBtn->setEnabled(ready);
}

} // namespace kordane
