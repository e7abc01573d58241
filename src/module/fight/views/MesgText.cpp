/*
 * Makes a text for one event on a card, by picture, by words from a table, or both, and lets it
 * run its course alone. It is placed at once but stays hidden for 0.3 s, then rises by 30 within
 * 0.62 s and removes itself from its parent. Callers therefore have nothing to keep or clean up.
 */
#include "module/fight/views/MesgText.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "component/assets/AssetUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace kordane {

namespace {

constexpr Color MESG_RED = 0xFF0000;
constexpr Color MESG_GREEN = 0x67992F;
constexpr Color MESG_YELLOW = 0xFCDD37;

struct Wording {
    MesgKind kind;
    std::string_view text; ///< "{}" stands for the amount
    Color color;
};

// Searched by kind, with the first match taken. A kind that isn't listed, such as `MISS`, gets no
// words. An amount of 120 becomes "120" for `REDUCE_LIFE` and "+120" for `ADD_LIFE`; wordings
// without a placeholder ignore it.
constexpr auto WORDINGS = std::to_array<Wording>({
    {MesgKind::REDUCE_LIFE, "{}", MESG_RED},
    {MesgKind::ADD_LIFE, "+{}", MESG_GREEN},
    {MesgKind::ADD_ATTACK_ALL, "全体加攻", MESG_GREEN},
    {MesgKind::ADD_ATTACK, "加攻", MESG_GREEN},
    {MesgKind::ADD_DEFENCE_ALL, "全体加防", MESG_GREEN},
    {MesgKind::ADD_DEFENCE, "加防", MESG_GREEN},
    {MesgKind::ADD_LIFE_ALL, "全体加血", MESG_GREEN},
    {MesgKind::ADD_LIFE_ALONE, "加血", MESG_GREEN},
    {MesgKind::SHARE_LIFE_FRONT, "分担{}", MESG_GREEN},
    {MesgKind::REBOUND, "反弹", MESG_YELLOW},
    {MesgKind::BREAK_DEFENCE, "破防", MESG_YELLOW},
    {MesgKind::PRAY, "祝福", MESG_YELLOW},
    {MesgKind::ADD_ACCURACY, "加命中", MESG_GREEN},
    {MesgKind::ADD_ACCURACY_ALL, "全体加命中", MESG_GREEN},
    {MesgKind::ADD_DODGE, "加闪避", MESG_GREEN},
    {MesgKind::ADD_DODGE_ALL, "全体加闪避", MESG_GREEN},
    {MesgKind::ADD_CRITICAL, "加暴击", MESG_GREEN},
    {MesgKind::ADD_CRITICAL_ALL, "全体加暴击", MESG_GREEN},
    {MesgKind::ADD_TOUGHNESS, "加韧性", MESG_GREEN},
    {MesgKind::ADD_TOUGHNESS_ALL, "全体加韧性", MESG_GREEN},
    {MesgKind::STEAL_LIFE, "生命偷取", MESG_YELLOW},
    {MesgKind::DEAD_COURSE, "死亡诅咒", MESG_RED},
    {MesgKind::DIE_TOGETHER, "陪葬", MESG_RED},
});

} // namespace

void MesgText::show(const Node& card, MesgKind kind, int amount, bool critical) {
    // Hangs the text on the card's parent, so it doesn't follow the card's later moves. A card at
    // (200, 300) puts it at (47, 250); a card without a parent shows nothing.
    if (Node* scene = card.parent()) scene->addAt<MesgText>(card.position() - Point{153, 50}, kind, amount, critical);
}

MesgText::MesgText(MesgKind kind, int amount, bool critical) {
    touchable = false;
    if (kind == MesgKind::MISS) addAt<Image>({85, 13}, uiTexture("dodge"));
    if (critical) addAt<Image>({58, -13}, uiTexture("critical"));
    if (const auto wording = std::ranges::find(WORDINGS, kind, &Wording::kind); wording != WORDINGS.end()) {
        // The colours are dark; a pale rim lifts them off the portraits.
        const TextStyle style{.font = "TSYT",
                              .size = 55,
                              .color = wording->color,
                              .bold = true,
                              .outline = wording->color == MESG_YELLOW ? INK : 0xFFF6DC};
        // A critical hit moves the words down from -6 to 46, clear of the picture above them.
        _words = addAt<TextField>({0, critical ? 46.0 : -6.0}, 300, 70,
                                  fmt::format(fmt::runtime(wording->text), amount), style);
    }

    // It waits for the blow to land.
    visible = false;
    delayCall(*this, 0.3s, [this] { rise(); });
}

void MesgText::rise() {
    visible = true;
    // Repeated here because other cards may have been brought to the front during the wait.
    bringToFront();
    if (_words) {
        // Over an outer lane, long words would run off the stage.
        const Rect words = _words->textBounds();
        // Keeps the drawn words, not the wider text field, on the stage. If they span 40 to 260 on
        // a stage 640 wide, `x` is held between -40 and 380. The right edge is applied last, so it
        // wins when the words are too long for both.
        x = std::min(std::max(x, -words.x), Stage::game().size().width - words.right());
    }
    tween(*this, 0.62s).to(Prop::Y, y - 30).ease(Ease::CubicOut).then([this] { removeFromParent(); });
}

} // namespace kordane
