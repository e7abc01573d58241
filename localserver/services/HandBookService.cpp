/*
 * Answers which heroes and which equipment of one type the player has on record. Both kinds of id
 * lie in the one handbook list, and each answer picks its own by looking the id up in its table.
 */
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

Value listUserHeroHandBook(Call& call) {
    std::vector<UserHeroBook> entries;
    for (const int id : call.player().handbook) {
        const Ref<Hero> row = call.tables.heroes.find(id);
        // An id with no hero row, such as that of a piece of equipment, is passed over.
        if (!row) continue;
        UserHeroBook& entry = entries.emplace_back();
        entry.userId = call.userId;
        entry.heroId = id;
        entry.classId = row->classId;
    }
    return entries;
}

Value listUserEquipHandBook(Call& call) {
    const int type = call.integer(0);
    std::vector<Value> entries;
    for (const int id : call.player().handbook) {
        const Ref<Equip> row = call.tables.equips.find(id);
        if (row && row->equipType == type) entries.push_back(Value::map({{"equipId", id}}));
    }
    return entries;
}

} // namespace

Operations handBookOperations() {
    return {{"listUserHeroHandBook", listUserHeroHandBook}, {"listUserEquipHandBook", listUserEquipHandBook}};
}

} // namespace kordane::localserver
