/*
 * Fetches the award series once opened, lays the days out as tiles and puts the last day in a
 * larger tile of its own. Two flags steer the closing: _claimable, while today's award is open,
 * and _seriesShown, once tiles exist. A claim from a tile and a claim on closing both end in
 * _seenThrough.
 */
#include "module/dailylogin/views/DailyLoginPanel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "component/dialog/InfoTips.h"
#include "module/dailylogin/controller/DailyLoginCmds.h"
#include "module/dailylogin/views/DailyLoginAwardItem.h"

namespace kordane {

// Counts the days left to day 7: day 5 gives 2. From day 7 on, the text says that today's claim
// brings the award.
std::string bigAwardTip(int dailyDay, const std::string& awardDesc) {
    constexpr int64_t LAST_DAY = 7;
    if (dailyDay >= LAST_DAY) return "恭喜你今天领奖可以获得" + awardDesc + "！";
    return "第7天送" + awardDesc + "—还有" + std::to_string(LAST_DAY - dailyDay) + "天！";
}

DailyLoginPanel::DailyLoginPanel(Callback<> seenThrough)
    : _tiles(addAt<ScrollContainer>({55, 138}, Layout{.flow = Flow::Tiled, .gap = 56, .rowGap = 65})),
      _seenThrough(std::move(seenThrough)) {
    setSize(624, 928);
    _tiles->setSize(540, 433);
    addAt<Image>({111, -22}, uiTexture("dailyAwardTitle"));
    addAt<Image>({71, 82}, uiTexture("daylyAwDesc"));
    addAt<Image>({25, 650}, uiTexture("dailyAwardPBg"))->setScale(1.95);

    // Its tile has claimed the day's award.
    listen(*this, DailyLoginAwardItem::CLOSE, [this] {
        // Cleared first, so that closeHandler would not send a second claim.
        _claimable = false;
        _seenThrough();
        closeSelf();
    });
}

void DailyLoginPanel::opened() {
    send<GetDailyLoginListCmd>(owned([this](const amf::Value& series) {
        // The answer may arrive after the popup has been closed.
        if (isOpen()) showSeries(series);
    }));
}

void DailyLoginPanel::showSeries(const amf::Value& series) {
    RefList<DailyLogin> days = series["dailyLogins"].list<DailyLogin>();
    // Leaves _seriesShown false, so closing does not count as a showing; back() below also needs
    // at least one day.
    if (days.empty()) return;
    // Taken before the last day is removed from the list, since that day may be the claimable one.
    _claimable = std::ranges::any_of(days, &DailyLogin::canGet);

    const Ref<DailyLogin> lastDay = days.back();
    days.pop_back();
    for (const auto& day : days) _tiles->content().add<DailyLoginAwardItem>()->showData(*day);

    // A child of the panel, not of the scrolling tiles; its CLOSE still bubbles to the panel's
    // listener.
    const auto bigTile = addAt<DailyLoginAwardItem>({230, 657});
    bigTile->setScale(1.3);
    bigTile->showData(*lastDay);
    addAt<Image>({231, 588}, uiTexture("bigAward"))->setScale(2);
    _seriesShown = true;

    if (!series["dailyAward"].truthy())
        InfoTips::ins().showInfo(bigAwardTip(series["dailyDay"].toInt(), series["dailyAwardDesc"].toText()));
}

void DailyLoginPanel::closeHandler() {
    // A game that ends before the claim has been answered shows the popup again, since the award may not be claimed.
    if (_claimable) {
        // Handed on as the callback, so it runs when the claim is answered and not already on
        // closing.
        send<GetDailyAward>(_seenThrough);
    } else if (_seriesShown) {
        _seenThrough();
    }
    for (const char* picture : {"dailyAwardPBg", "bigAward", "dailyAwardBg"})
        AssetUtil::ins().uiAsset.removeTexture(picture);
    closeSelf();
}

} // namespace kordane
