#pragma once

#include <algorithm>

#include "foundation/model/GameModel.h"
#include "foundation/utils/ArrayUtil.h"
#include "module/guide/views/Hint.h"

// What several steps have in common.

namespace kordane {

inline const Hint FIRST_CHOOSER_ROW{.hole = Rect{28, 154, 586, 142}, .arrow = {{{526, 230}, ArrowDirection::Right}}};
inline const Hint CAMPAIGN_BUTTON{.hole = Rect{38, 673, 172, 131}, .arrow = {{{211, 740}, ArrowDirection::Left}}};

/// Who stands at that position of the saved line-up, or none.
inline Ref<UserHero> lineUpHeroAt(int position) {
    return ArrayUtil::findBy(GameModel::ins().getFightHeros(), &UserHero::position, position);
}

/// So that the lessons' lists begin with the best hero.
inline void sortHerosByStar() {
    std::ranges::stable_sort(GameModel::ins().getAllHeros(), std::greater{}, &UserHero::star);
}

} // namespace kordane
