/*
 * Lays out label, icons and amounts from left to right, then centres the line and shrinks it if
 * needed; each call rebuilds it from nothing.
 */
#include "module/fight/views/EarningsLine.h"

#include "component/assets/AssetUtil.h"
#include "component/assets/TextfieldFactory.h"
#include "platform/display/Image.h"

namespace kordane {

void EarningsLine::show(int money, int exp, std::optional<int> repute) {
    constexpr double MIDDLE = 22;
    constexpr double MAX_WIDTH = 520;
    double end = 0;
    const auto append = [&](const Ref<Node>& piece, double gap) {
        // Pieces are centred on one height: a piece 30 high gets y = 22 - 15 = 7.
        addChild(piece, {end + gap, MIDDLE - piece->height() / 2});
        end = piece->bounds().right();
    };
    const auto appendAmount = [&](const char* icon, int amount) {
        append(make<Image>(uiTexture(icon)), 16);
        append(make<Label>(std::to_string(amount), TextStyle{.color = TEXT_ORANGE, .bold = true}), 4);
    };

    removeChildren();
    append(make<Label>("奖励:", descStyle()), 0);
    appendAmount("goldMoneyIcon", money);
    appendAmount("expIcon", exp);
    if (repute) appendAmount("reputMoneyIcon", *repute);
    pivotX = end / 2;
    setScale(std::min(1.0, MAX_WIDTH / end));
}

} // namespace kordane
