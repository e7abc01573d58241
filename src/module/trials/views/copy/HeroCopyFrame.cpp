/*
 * Lets the player choose a hero and have it copied, with the cost and the player's repute in view.
 * A tap on the card opens the chooser, whose pick reaches choose; that fills the card and enables
 * the button. The button sends CopyHeroCmd with the hero in _chosen, and the command's callback
 * empties the card.
 */
#include "module/trials/views/copy/HeroCopyFrame.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/SoundManager.h"
#include "component/assets/TextfieldFactory.h"
#include "component/award/AwardMoneyIcon.h"
#include "foundation/consts/PveTypeConst.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GameEvent.h"
#include "foundation/manager/DicManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/vos/model/UserBase.h"
#include "module/hero/controller/GrowthCmds.h"
#include "module/shadowroad/views/SpeechBubble.h"
#include "module/trials/views/copy/ChooseCopyHeroPanel.h"
#include "platform/display/Image.h"

namespace kordane {

HeroCopyFrame::HeroCopyFrame() {
    addAt<SpeechBubble>({226, 2}, 366, 132, "我可以复制出你想要的忍者,忍者魂魄。当然我状态不好的时候也会失败哦！", 23);
    addAt<Image>({10, 6}, uiTexture("copyHero"));

    addAt<Scale9Image>({20, 310}, uiTexture("tipsBg"), 210, 60);
    const auto repute = addAt<AwardMoneyIcon>({34, 316}, rowStyle(28));
    // Serves both the first drawing and later updates. Without a user record yet, the repute is
    // first drawn at USER_DATA_UPDATED.
    const auto showRepute = [&shown = *repute](const UserBase& user) { shown.showInfo("reputIcon", user.repute); };
    if (const auto& user = GameModel::ins().userBase()) showRepute(*user);
    listen(EventBus::ins(), GameEvent::USER_DATA_UPDATED, showRepute);

    const auto cardPlace = addAt({286, 142});
    cardPlace->setScale(0.92);
    cardPlace->add<Image>(uiTexture("ctCopyHero"));
    _card = cardPlace->add<DetailCard>();
    listen(*cardPlace, TAP, [this] {
        make<ChooseCopyHeroPanel>(owned([this](const Ref<UserHero>& hero) { choose(hero); }))->show();
        SoundManager::playSound("click");
    });

    _costT = addChild(TextfieldFactory::createDescT("", SIZE.width, 44), {0, 460});
    _copyBtn = addAt<YellowButton>({208, 508}, "拷贝忍者");
    _copyBtn->setWidth(180);
    // No hero is chosen at the start; choose enables the button once _chosen is set.
    _copyBtn->setEnabled(false);
    listen(*_copyBtn, Button::TRIGGERED, [this] { send<CopyHeroCmd>(_chosen, owned([this] { clearCard(); })); });

    clearCard();
    // The cover must be added last to lie above the other children and keep touches from them.
    lockBelow(PveTypeConst::ins().heroCopyOpenLevel);
}

void HeroCopyFrame::choose(const Ref<UserHero>& hero) {
    // Clearing first sets the cost back to question marks, so a hero without a dictionary row does
    // not show the cost of the one chosen before.
    clearCard();
    _chosen = hero;
    _card->visible = true;
    _card->showInfo(hero);
    _copyBtn->setEnabled(true);
    if (const auto row = DicManager::ins().getHero(hero->heroId)) {
        showCost(std::to_string(row->copyRepute), std::to_string(row->copyGoldMoney));
    }
}

void HeroCopyFrame::clearCard() {
    _card->reset();
    _card->visible = false;
    showCost("?", "?");
}

void HeroCopyFrame::showCost(const std::string& repute, const std::string& gold) {
    _costT->setText("花费  声望:" + repute + "   金币:" + gold);
}

} // namespace kordane
