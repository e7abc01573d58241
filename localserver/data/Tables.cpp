/*
 * Loads the fixed data once, in the constructor, and answers lookups that need more than an id.
 * The client's tables come out of the encoded `data` file, while the server's own are read from
 * JSON by the content compiler's reader. A file that is missing or malformed ends the construction
 * with an exception. The lookups scan the tables in row order.
 */
#include "localserver/data/Tables.h"

#include <fstream>
#include <sstream>

#include "content/compiler/JsonTable.h"
#include "foundation/vos/VosMap.h"
#include "localserver/data/DefineRecord.h"
#include "platform/amf/Codec.h"

namespace kordane::localserver {

DEFINE_RECORD(Rules)
DEFINE_RECORD(Rarity)
DEFINE_RECORD(Draw)
DEFINE_RECORD(CardPack)
DEFINE_RECORD(Gift)
DEFINE_RECORD(Demo)

namespace {

amf::Value readDictionary(const std::filesystem::path& file) try {
    std::ostringstream bytes;
    // Inserting a stream buffer that yields no characters sets the fail bit, so a file that cannot
    // be opened and one that is empty both end up here.
    if (!(bytes << std::ifstream(file, std::ios::binary).rdbuf())) throw amf::Error("cannot be read");
    return amf::decodeValue(bytes.str(), VosMap::ins());
} catch (const amf::Error& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
}

} // namespace

Tables::Tables(const std::filesystem::path& folder)
    : dictionary(readDictionary(folder / "data")),
      heroes(dictionary["hero"]),
      monsters(dictionary["monsters"]),
      items(dictionary["item"]),
      equips(dictionary["equip"]),
      jutsus(dictionary["jutsus"]),
      bonds(dictionary["skills"]),
      levelTypes(dictionary["levelType"]),
      pves(dictionary["pves"]) {
    const auto source = [&](const std::string& name) { return folder / "server-tables" / (name + ".json"); };
    // `Row` is deduced from the member that is passed, so the table's own type picks the record
    // type that its file is checked against.
    const auto read = [&]<class Row>(Table<Row>& table, const char* name) {
        table = Table<Row>(content::readTable(source(name), Row::recordType()));
    };
    rules = *content::readRecord(source("rules"), Rules::recordType()).record<Rules>();
    demo = *content::readRecord(source("demo"), Demo::recordType()).record<Demo>();
    read(gates, "gates");
    read(levels, "levels");
    read(rarities, "rarities");
    read(vips, "vips");
    read(draws, "draws");
    read(packs, "packs");
    read(props, "props");
    read(mistGoods, "mistGoods");
    read(recharges, "recharges");
    read(arenaAwards, "arenaAwards");
    read(tasks, "tasks");
    read(dailyLogins, "dailyLogins");
    read(guideGifts, "guideGifts");
    read(giftCodes, "giftCodes");
    read(payAwards, "payAwards");
    read(notices, "notices");
    read(alerts, "alerts");
    read(helps, "helps");
}

RefList<Item> Tables::itemsOf(int groupId, int star) const {
    return items.where(
        [&](const Item& item) { return item.groupId == groupId && item.star == star && item.stage == 1; });
}

int Tables::soulsOf(int heroId) const {
    const auto found =
        items.where([&](const Item& item) { return item.groupId == group::SOUL && item.itemId == heroId; });
    // Guards the `front()` below, which needs a row. Of several matches the first in table order
    // counts.
    requireArgument(!found.empty());
    return toInt(found.front()->id);
}

RefList<Pve> Tables::chapters(int kind) const {
    // The tab rows have the same type as the chapters and are told apart by id: with kind 2 the
    // tab is 9002, which the bound leaves out.
    return pves.where([&](const Pve& pve) { return pve.type == kind && pve.id < mode::TAB_IDS; });
}

RefList<PveGate> Tables::gatesOf(Number pveId) const {
    return gates.where([&](const PveGate& gate) { return gate.pveId == pveId; });
}

} // namespace kordane::localserver
