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
    constexpr double CONTENT_WIDTH = 545;
    constexpr double MOST_CENTRED = 520;
    /// The parchment inside the panel's rim, from the content's left edge. A row that scrolls spans it, so that a part
    /// of its fifth cell shows at the right and tells that there is more.
    constexpr double INNER_LEFT = -17;
    constexpr double INNER_WIDTH = 588;

    _shine->visible = true;
    _turning.cancel();
    _turning = everyFrame(*_shine, [this](Seconds passed) { _shine->rotation += RADIANS_PER_SECOND * passed.count(); });

    const double cells = CELL_STRIDE * static_cast<double>(awards.size());
    const bool scrolls = cells > MOST_CENTRED;
    const double width = scrolls ? INNER_WIDTH : cells;
    _awardList->setSize(width, 200);
    _awardList->setPosition(scrolls ? INNER_LEFT : std::floor((CONTENT_WIDTH - width) / 2), 30);
    _awardList->setData(awards);
    if (!_dialog->isOpen()) PopUpManager::addPopUp(_dialog, true, false, 0);
}

} // namespace kordane
