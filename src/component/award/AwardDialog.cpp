#include "component/award/AwardDialog.h"

#include "component/award/AwardListItemRenderer.h"
#include "platform/controls/PopUpManager.h"
#include "platform/display/Juggler.h"

namespace kordane {

void AwardDialog::showAwards(const RefList<AwardItem>& awards) {
    if (!awards.empty()) Scope::get<AwardDialog>().show(awards);
}

AwardDialog::AwardDialog()
    : _dialog(make<DialogPanel>(DialogButtons::ConfirmOnly, nullptr)),
      _shine(_dialog->getContainer().addAt<Image>({273, 104}, uiTexture("shine"))),
      _awardList(_dialog->getContainer().add<List<Ref<AwardItem>>>(
          Layout{.flow = Flow::Horizontal, .gap = 11, .padding = {5, 5, 5, 5}})) {
    _shine->centrePivot();
    _awardList->setItemRenderer<AwardListItemRenderer>();
    _dialog->listen(*_dialog, DialogPanel::CLOSE, [this] {
        _turning.cancel();
        _shine->visible = false;
    });
}

void AwardDialog::show(const RefList<AwardItem>& awards) {
    constexpr double RADIANS_PER_SECOND = 2;
    constexpr double CELL_STRIDE = 128;

    _shine->visible = true;
    _turning.cancel();
    _turning = everyFrame(*_shine, [this](Seconds passed) { _shine->rotation += RADIANS_PER_SECOND * passed.count(); });

    const double width = std::min(520.0, CELL_STRIDE * static_cast<double>(awards.size()));
    _awardList->setSize(width, 200);
    _awardList->setPosition(std::floor((545 - width) / 2), 30);
    _awardList->setData(awards);
    if (!_dialog->isOpen()) PopUpManager::addPopUp(_dialog, true, false, 0);
}

} // namespace kordane
