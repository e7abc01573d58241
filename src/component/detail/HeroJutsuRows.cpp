/*
 * Turns either a player's hero or a catalogue row into the same three inputs, jutsus, row and
 * optional level, and hands them to one private show() that fills the rows by index.
 */
#include "component/detail/HeroJutsuRows.h"

#include <vector>

#include "foundation/consts/JutsuTypeConst.h"
#include "foundation/manager/DicManager.h"

namespace kordane {

namespace {

template <class T>
T entryOrNone(const std::vector<T>& list, size_t index) {
    // Lists may be shorter than three; a missing entry becomes a null jutsu, level 0 or an empty
    // name.
    return index < list.size() ? list[index] : T{};
}

} // namespace

HeroJutsuRows::HeroJutsuRows() {
    for (size_t i = 0; i < _rows.size(); ++i) _rows[i] = addAt<HeroDetailJutsuItem>({0, 92.0 * i});
}

void HeroJutsuRows::show(const UserHero& hero) {
    const auto row = DicManager::ins().getHero(hero.heroId);
    show(hero.jutsus, row ? *row : Hero{}, hero.level);
}

void HeroJutsuRows::show(const Hero& row) {
    const DicManager& dic = DicManager::ins();
    // This order must match the type codes, as the index alone decides each row's kind. No level
    // is passed, so nothing is marked locked.
    show({dic.getJutsuById(row.actJutsuId), dic.getJutsuById(row.passJutsuId), dic.getJutsuById(row.leadJutsuId)}, row,
         std::nullopt);
}

void HeroJutsuRows::show(const RefList<Jutsu>& jutsus, const Hero& row, std::optional<int> level) {
    for (size_t i = 0; i < _rows.size(); ++i) {
        _rows[i]->showJutsu(entryOrNone(jutsus, i), JutsuTypeConst::INITIATIVE + static_cast<int>(i),
                            entryOrNone(row.jlevels, i), entryOrNone(row.jnames, i), level);
    }
}

} // namespace kordane
