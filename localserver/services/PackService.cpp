/*
 * Lists what the player has in storage, one UserPack for each item id, and answers a newcomer with
 * an empty list before the player is read.
 */
#include "localserver/rules/Views.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

Value listUserPacks(Call& call) {
    if (call.isNewcomer()) return Value::array();
    RefList<UserPack> packs;
    for (const int itemId : call.player().storage.keys()) packs.push_back(userPack(call.tables, call.player(), itemId));
    return packs;
}

} // namespace

Operations packOperations() {
    return {{"listUserPacks", listUserPacks}};
}

} // namespace kordane::localserver
