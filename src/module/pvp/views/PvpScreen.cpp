/*
 * Draws the arena from the state in ArenaModel and turns taps into commands. The constructor
 * builds the controls with empty texts, forgets the earlier state, listens for CHANGED and only
 * then sends EnterPvpCmd. When CHANGED comes and there is a state, showState refills the texts,
 * rebuilds the challenger tiles and restarts the countdown. A tap on a tile goes through challenge
 * to fightAgainst or, with no fights left, to priceFight, which offerFight reaches too. The state
 * can be absent, so the methods that read it test state() first.
 */
#include "module/pvp/views/PvpScreen.h"

#include <algorithm>

#include "component/badge/BalanceBadges.h"
#include "component/badge/VipBonus.h"
#include "component/dialog/CostInfoContent.h"
#include "component/dialog/InfoTips.h"
#include "component/hint/Hints.h"
#include "foundation/consts/ScreenConst.h"
#include "foundation/manager/TimerManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AccountUtil.h"
#include "foundation/utils/GUtil.h"
#include "module/fight/model/FightDataCenter.h"
#include "module/pvp/controller/FightPvPCmd.h"
#include "module/pvp/controller/PvpCmds.h"
#include "module/pvp/views/AwardRulesPanel.h"
#include "module/pvp/views/PvpHeroItem.h"
#include "module/pvp/views/TopHeroListPanel.h"
#include "module/shadowroad/views/FightRoad.h"
#include "platform/core/Timers.h"

namespace kordane {
namespace {

constexpr Rect CHALLENGER_COLUMN{28, 212, 300, 590};
constexpr double CHALLENGER_GAP = 21;
constexpr Rect STANDING{340, 212, 272, 440};

} // namespace

PvpScreen::PvpScreen() {
    addAt<Image>({18, 72}, uiTexture("pvpBg"));
    add<BalanceBadges>();
    addFightsLine();
    addStanding();

    _challengers = addAt({CHALLENGER_COLUMN.x, CHALLENGER_COLUMN.y});
    // The clip starts 8 outside the column because a tile's badge sticks out by 4 to the left and
    // the top. Tiles start at 0, 145, 290 and 435, so a fourth ends at 559, above the clip's
    // bottom at 582.
    _challengers->clipRect = Rect{-8, -8, CHALLENGER_COLUMN.width + 8, CHALLENGER_COLUMN.height};
    listen(*_challengers, PvpHeroItem::TRIGGERED, [this](const Ref<PvpDTO>& target) { challenge(target); });
    listen(*addAt<TextureBtn>({STANDING.centre().x - 55, 668}, "topListBtn"), Button::TRIGGERED,
           [] { make<TopHeroListPanel>()->open(40); });

    // The state is dropped first, so that a new visit does not act on the standing of the last
    // one. The listener has to be in place before the command goes out, or the change that its
    // answer makes could pass unseen.
    ArenaModel::ins().forget();
    listen(EventBus::ins(), ArenaModel::CHANGED, [this] { showState(); });
    send<EnterPvpCmd>(owned([this](const ArenaState& state) {
        if (state.isFirstPvp) showFirstVisitHint();
    }));
}

void PvpScreen::addFightsLine() {
    AwardMoneyIcon& repute = *addAt<AwardMoneyIcon>({34, 84});
    const auto showRepute = [&repute](const UserBase& user) { repute.showInfo("reputIcon", user.repute); };
    // The event tells only of later updates, so the first value is put in by hand.
    showRepute(*GameModel::ins().userBase());
    listen(EventBus::ins(), GameEvent::USER_DATA_UPDATED, showRepute);

    addAt<Image>({32, 148}, uiTexture("rAndc"));
    _fightsT = addAt<Label>({178, 144}, "", TextStyle{.size = 36, .color = 0xB3241A, .bold = true});
    addAt<VipBonus>({236, 143}, &Vip::pvpFightCount);
    _addFightBtn = addAt<YellowButton>({474, 135}, "增加");
    _addFightBtn->setEnabled(false); // until the arena has been entered
    listen(*_addFightBtn, Button::TRIGGERED, [this] { offerFight(); });
}

void PvpScreen::addStanding() {
    const auto panel = addAt({STANDING.x, STANDING.y});
    const auto centred = [&](double top, const char* picture) {
        const auto image = panel->add<Image>(uiTexture(picture));
        // The picture's own width sets its place: one 200 wide would start at (272 - 200) / 2 =
        // 36.
        image->setPosition((STANDING.width - image->width()) / 2, top);
    };
    // Added before the pictures and texts, which would otherwise lie behind it.
    panel->add<Scale9Image>(uiTexture("propDetailBg"), STANDING.width, STANDING.height);
    centred(16, "rankDesc");
    _rankT = panel->addAt<TextField>({0, 50}, STANDING.width, 70, "", titleStyle(58, 0xFFD75E));
    centred(126, "rankAward");
    _award = panel->addAt<RankAward>({62, 164}, descStyle(), Point{0, 46});

    _collectBtn = panel->addAt<GreenButton>({26, 268}, "领取上期奖励");
    _collectBtn->setWidth(220);
    _collectBtn->setEnabled(false); // until the arena has been entered
    listen(*_collectBtn, Button::TRIGGERED, [this] { collectAward(); });
    _countdownT = panel->addAt<TextField>({8, 344}, STANDING.width - 16, 28, "", descStyle(21, HAlign::Centre));

    const auto rules = panel->addAt<TextField>({66, 390}, 140, 40, "领奖规则",
                                               TextStyle{.size = 25, .color = 0x1F4E9E, .underline = true});
    rules->touchable = true;
    listen(*rules, TAP, [] { make<AwardRulesPanel>()->open(40); });
}

void PvpScreen::showState() {
    if (!state()) return;
    const ArenaState& shown = *state();
    _addFightBtn->setEnabled(true);
    startCountdown();
    _fightsT->setText(std::to_string(shown.fightsLeft));
    _award->show(shown.goldMoney, shown.repute);
    _rankT->setText(std::to_string(shown.ownRank));

    // The tiles are made anew on each change, so nothing may hold on to a tile across a call of
    // showState.
    _challengers->removeChildren();
    double top = 0;
    for (const auto& challenger : shown.challengers) {
        _challengers->addAt<PvpHeroItem>({0, top})->showInfo(challenger);
        top += PvpHeroItem::SIZE.height + CHALLENGER_GAP;
    }
}

void PvpScreen::showFirstVisitHint() {
    // The answer may come when the screen is no longer on the stage; there is then nothing to hang
    // the mask on.
    if (!stage()) return;
    MaskSprite& mask = *stage()->add<MaskSprite>();
    mask.setSize({0, 0, 1, 1}, 0.3);
    GuideArrowManager::ins().showArrow({211, 735}, ArrowDirection::Left);
    NPCManager::ins().showNPC(
        {25, 360},
        escapeMarkup(GameModel::ins().userBase()->name) +
            ", 点击这个图标就可以<font color='#FF6600' size='28'><b>挑战</b></font>他了。战胜他你们的名次将对换。");

    const auto dismiss = [&mask] {
        hideHints();
        mask.removeFromParent();
    };
    mask.listen(mask, TOUCH, dismiss);
    // The mask is a child of the stage and not of the screen, so leaving the screen would not take
    // it along. This second way out removes the mask and the hints when the player goes without
    // touching.
    mask.listen(*this, REMOVED_FROM_STAGE, dismiss);
}

void PvpScreen::startCountdown() {
    // showState comes here on every change; without the cancel, each change would add one more
    // timer beside the old ones.
    _countdown.cancel();
    _countdown = setInterval(*this, 1s, [this] { showCountdown(); });
    // The interval first fires after a second, so the first text is written at once.
    showCountdown();
}

void PvpScreen::showCountdown() {
    // Without a state there is no time to count to, so the ticking ends; the next showState starts
    // it again.
    if (!state()) return _countdown.cancel();
    const Number left = state()->nextPvpAwardTime - TimerManager::currentTimeMs();
    const bool running = left > 0;
    if (!running) _countdown.cancel();

    _countdownT->visible = running;
    _countdownT->setText("下期领取奖励倒计时:" + GUtil::timeTransUtil().getCountDownStr(left));
    // While the countdown runs, the button works only if isPvpAward is false. With 5000 ms left
    // and the flag set it is disabled and says the award was taken; once left is 0 or less it is
    // enabled whatever the flag says, and stays so until the next change.
    _collectBtn->setEnabled(!running || !state()->isPvpAward);
    _collectBtn->setLabel(_collectBtn->isEnabled() ? "领取上期奖励" : "上期奖励已领");
}

void PvpScreen::collectAward() {
    if (state()) send<GetPvpAwardCmd>(Callback<>{});
}

void PvpScreen::offerFight() {
    if (!state()) return;
    // The count of fights bought, on which the price doubles, may be of the day before: the server starts it afresh at
    // its midnight, which the client hears of only when it asks. So a fight is priced as the server counts now.
    send<EnterPvpCmd>(owned([this](const ArenaState& now) { priceFight(now.nextFightPrice()); }));
}

void PvpScreen::priceFight(int price) {
    // The price is copied, as the callback outlives this call. The money is checked when the
    // callback runs, not when the question is shown, and the command carries the same price that
    // the question named.
    const auto buy = [price] {
        if (AccountUtil::ins().checkGameMoney(price)) send<AddFightCountCmd>(price, Callback<>{});
    };
    const std::string question = "你是否要花费" + std::to_string(price) + "个绿水晶增加1次挑战次数？";
    confirmCrystalCost(question, price, owned(buy));
}

void PvpScreen::challenge(const Ref<PvpDTO>& target) {
    // This test needs no state, so a tap on one's own tile is answered even before the standing is
    // in.
    if (isOwnEntry(*target)) return InfoTips::ins().showInfo("这是你自己噢~");
    if (!state()) return;
    if (state()->fightsLeft >= 1) return fightAgainst(target);
    // The day's fights come again at the server's midnight, which the client hears of only when it asks. So a fight
    // is offered for sale only when the server still counts none left, and a free one goes to the challenge.
    send<EnterPvpCmd>(owned([this, userId = target->userId](const ArenaState& now) {
        if (now.fightsLeft < 1) return priceFight(now.nextFightPrice());
        // The answer brought the challengers anew; the one tapped is fought as the server ranks them now.
        const auto again =
            std::ranges::find_if(now.challengers, [&](const auto& each) { return each->userId == userId; });
        // Someone who is no longer among the challengers is not fought, and nothing is started.
        if (again != now.challengers.end()) fightAgainst(*again);
    }));
}

void PvpScreen::fightAgainst(const Ref<PvpDTO>& target) {
    // The line-up comes later, so the callback holds its own Ref to the target: the tile that gave
    // it may be replaced meanwhile.
    FightRoad::toArena(*this, owned([target](const RefList<Embattle>& lineUp) { send<FightPvPCmd>(target, lineUp); }),
                       owned([] { FightDataCenter::ins().screenBeforFight = ScreenConst::SCREEN_PVP; }));
}

} // namespace kordane
