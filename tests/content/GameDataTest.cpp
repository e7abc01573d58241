/*
 * Checks the shipped game data against itself. The fixture loads the server's tables from the
 * installation folder, and its tests follow the ids that rows carry into the tables they point to,
 * or look for the pictures that rows name among the assets. Lookups of rows are non-fatal
 * expectations, so one run reports many broken references. Two tests need no tables: one decodes
 * the sound files through SDL_mixer, the other feeds malformed JSON to the table reader and checks
 * its message.
 */
#include <fstream>
#include <set>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <unistd.h>

#include "content/compiler/JsonTable.h"
#include "localserver/data/Lists.h"
#include "localserver/data/Tables.h"
#include "platform/core/Installation.h"

namespace kordane::localserver {
namespace {

namespace fs = std::filesystem;

class GameData : public testing::Test {
protected:
    // Must stay above `tables`: members are initialised in the order of their declaration, and the
    // tables are loaded from this path.
    const fs::path folder = Installation().folder();
    const Tables tables{folder};
};

/// The row `owner` names the row `id` of that table.
#define EXPECT_ROW(table, id, owner) \
    EXPECT_TRUE(table.find(toInt(id))) << #table " lacks " << toInt(id) << ", which " << toInt(owner) << " names"

TEST_F(GameData, LoadsIntoTheTenTables) {
    const std::pair<const char*, const char*> expected[] = {
        {"equip", "Equip"},  {"hero", "Hero"},           {"monsters", "Monster"},    {"pves", "Pve"},
        {"item", "Item"},    {"itemGroup", "ItemGroup"}, {"itemClass", "ItemClass"}, {"jutsus", "Jutsu"},
        {"skills", "Skill"}, {"levelType", "LevelType"},
    };
    for (const auto& [key, record] : expected) {
        // The record type of the first row stands for the whole table. The typed zero matches an
        // index parameter exactly, where a bare 0 would also be a null pointer constant.
        const amf::RecordType* type = tables.dictionary[key][size_t{0}].recordType();
        ASSERT_TRUE(type) << key;
        EXPECT_EQ(type->alias, std::string("com.game.kordane.model.dic.") + record);
    }
}

TEST_F(GameData, TheDictionaryNamesOnlyRowsThatExist) {
    // These two tables are not taken from members of Tables, so they are built here from the raw
    // dictionary.
    const Table<ItemClass> classes(tables.dictionary["itemClass"]);
    const Table<ItemGroup> groups(tables.dictionary["itemGroup"]);
    for (const auto& item : tables.items) {
        EXPECT_ROW(groups, item->groupId, item->id);
        // A soul item points to its hero through itemId, while a hero or equip item shares its own
        // id with the row it stands for: a hero item 12 needs a hero 12.
        if (item->groupId == group::SOUL) EXPECT_ROW(tables.heroes, item->itemId, item->id);
        if (item->groupId == group::HERO) EXPECT_ROW(tables.heroes, item->id, item->id);
        if (item->groupId == group::EQUIP) EXPECT_ROW(tables.equips, item->id, item->id);
        if (item->groupId == group::HERO || item->groupId == group::EQUIP) {
            EXPECT_ROW(tables.levelTypes, item->levelTypeId, item->id);
            EXPECT_ROW(tables.rarities, item->star, item->id);
        }
    }
    for (const auto& hero : tables.heroes) {
        EXPECT_ROW(tables.items, hero->itemId, hero->id);
        EXPECT_ROW(classes, hero->classId, hero->id);
        // The list repeats the three separate fields in this order and has exactly three entries.
        // A 0 marks an empty place and is skipped below.
        EXPECT_THAT(hero->jids, testing::ElementsAre(hero->actJutsuId, hero->passJutsuId, hero->leadJutsuId));
        for (const int id : hero->jids) {
            if (id != 0) EXPECT_ROW(tables.jutsus, id, hero->id);
        }
        for (const Number id : hero->skillIdList) EXPECT_ROW(tables.bonds, id, hero->id);
        for (const auto& need : hero->bornHeroIds) EXPECT_ROW(tables.heroes, need->itemId, hero->id);
        for (const auto& need : hero->bornPropsIds) EXPECT_ROW(tables.items, need->itemId, hero->id);
        // Although it is called an item id, the row it names is looked up among the heroes.
        if (hero->isReborn) EXPECT_ROW(tables.heroes, hero->stageItemId, hero->id);
        if (hero->copyPercent > 0) EXPECT_ROW(tables.items, hero->copySuccessSoulId, hero->id);
        // Only heroes whose item is at stage 1 need their souls to be found. The result is
        // ignored; the check is that the lookup does not throw.
        if (tables.items.at(toInt(hero->itemId))->stage == 1) EXPECT_NO_THROW(tables.soulsOf(toInt(hero->id)));
    }
    for (const auto& monster : tables.monsters) {
        EXPECT_ROW(tables.items, monster->itemId, monster->id);
        for (const Number id : {monster->actJutsuId, monster->passJutsuId, monster->leadJutsuId}) {
            if (isSet(id)) EXPECT_ROW(tables.jutsus, id, monster->id);
        }
    }
    for (const auto& equip : tables.equips) EXPECT_ROW(tables.items, equip->itemId, equip->id);
    for (const auto& bond : tables.bonds) {
        EXPECT_THAT(bond->addType, testing::AnyOf(1, 2, 3));
        // The class ids are stored as one text and have to be parsed into numbers first.
        for (const int id : parseNumbers(bond->itemClassIds)) EXPECT_ROW(classes, id, bond->id);
    }
}

TEST_F(GameData, TheServersTablesNameOnlyRowsThatExist) {
    // The owner's id serves only to label a failure; the check itself is that each parsed drop
    // names an item.
    const auto checkAwards = [&](const std::string& awards, Number owner) {
        for (const Drop& drop : parseAwards(awards)) EXPECT_ROW(tables.items, drop.itemId, owner);
    };
    // The fold visits tables of different row types in turn, and accepts any whose rows have
    // `awards` and `id`. The arena's rows keep theirs in `boxAwards`, hence the separate loop.
    const auto checkRows = [&](const auto&... each) {
        (std::for_each(each.begin(), each.end(), [&](const auto& row) { checkAwards(row->awards, row->id); }), ...);
    };
    checkRows(tables.pves, tables.gates, tables.tasks, tables.dailyLogins, tables.mistGoods, tables.guideGifts,
              tables.giftCodes, tables.payAwards);
    for (const auto& award : tables.arenaAwards) checkAwards(award->boxAwards, award->id);
    for (const auto& gate : tables.gates) {
        EXPECT_ROW(tables.pves, gate->pveId, gate->id);
        for (const Placement& monster : parseLineUp(gate->monsterList))
            EXPECT_ROW(tables.monsters, monster.id, gate->id);
    }
    for (const auto& task : tables.tasks) {
        // An unset gate id means that the task names no gate, which is allowed.
        if (isSet(task->conPveGateId)) EXPECT_ROW(tables.gates, task->conPveGateId, task->id);
    }
}

TEST_F(GameData, EveryPictureThatItNamesExists) {
    // Names from all atlases go into one set, so an icon may sit in any of them. An atlas that
    // cannot be parsed is skipped here and shows up below as missing icons.
    std::set<std::string> packed;
    for (const auto& file : fs::directory_iterator(folder / "assets/atlas")) {
        pugi::xml_document atlas;
        if (file.path().extension() != ".xml" || !atlas.load_file(file.path().c_str())) continue;
        for (const pugi::xml_node picture : atlas.document_element()) packed.insert(picture.attribute("name").value());
    }
    const auto checkIcons = [&](const auto& table) {
        for (const auto& row : table) EXPECT_TRUE(packed.contains(row->icon)) << row->name << ": " << row->icon;
    };
    checkIcons(tables.items);
    checkIcons(tables.gates);
    checkIcons(tables.packs);
    checkIcons(tables.props);

    const auto checkFile = [&](const char* kind, const std::string& name) {
        EXPECT_TRUE(fs::exists(folder / "assets" / kind / (name + ".atf"))) << kind << "/" << name;
    };
    // Heroes, monsters and equips name their picture through their item row. Monsters share the
    // heroes' folder.
    for (const auto& hero : tables.heroes) checkFile("hero", tables.items.at(toInt(hero->itemId))->pic);
    for (const auto& monster : tables.monsters) checkFile("hero", tables.items.at(toInt(monster->itemId))->pic);
    for (const auto& equip : tables.equips) checkFile("equip", tables.items.at(equip->itemId)->pic);
    for (const auto& chapter : tables.chapters(mode::CAMPAIGN)) checkFile("pve", chapter->bossIcon);
}

TEST(Sounds, EachDecodesToASoundOfItsOwn) {
    // Has to come before the mixer opens, which is when the driver is chosen. The dummy driver
    // lets the test run on a machine without a sound device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 1, 1024), 0) << Mix_GetError();
    std::set<std::string> distinct;
    for (const auto& file : fs::directory_iterator(Installation().folder() + "/assets/sound")) {
        // The deleter frees each chunk at the end of its turn, so none is left when the mixer is
        // closed.
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> sound(Mix_LoadWAV(file.path().c_str()), Mix_FreeChunk);
        ASSERT_TRUE(sound) << file << ": " << Mix_GetError();
        // The length is passed because samples may contain zero bytes, at which a string built
        // from the pointer alone would end.
        const std::string samples(reinterpret_cast<const char*>(sound->abuf), sound->alen);
        EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos) << file << " is silent";
        distinct.insert(samples);
    }
    // The set drops equal sample data, so two files with the same sound lower the count. Adding a
    // sound means raising this number.
    EXPECT_EQ(distinct.size(), 19u);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

TEST(JsonTable, StopsAtABadSourceWithItsNameAndTheReason) {
    // Rows are counted from 1, so the bad second row is reported as "row 2". A bad field inside a
    // nested record is reported under the number of its outer row.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"id": 1},)", "parse error"},
        {R"({"id": 1})", "an array of rows is expected"},
        {R"([{"id": 1}, {"id": 2, "stars": 3}])", "row 2: unknown field \"stars\""},
        {R"([{"id": 1, "bornHeroIds": [{"item": 3}]}])", "row 1: unknown field \"item\""},
        {R"([{"id": 1, "star": "3"}])", "field \"star\" cannot hold \"3\""},
        {R"([{"id": 1, "star": 3.5}])", "field \"star\" cannot hold 3.5"},
        {R"([{"id": 1, "jids": [1, "x"]}])", "field \"jids\" cannot hold"},
        {R"([{"id": 1}, {"id": 1}])", "row 2: the id is used twice"},
        {R"([{"star": 1}])", "row 1: the id is missing"},
    };
    // The process id keeps test runs that go on at the same time from writing to one file.
    const std::string file = testing::TempDir() + "hero-" + std::to_string(getpid()) + ".json";
    for (const auto& [source, reason] : cases) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before readTable opens it. Opening it again for the next case truncates the old
        // source.
        std::ofstream(file) << source;
        EXPECT_THAT([&] { content::readTable(file, Hero::recordType()); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::StartsWith(file + ": "), testing::HasSubstr(reason))));
    }
    fs::remove(file);
}

} // namespace
} // namespace kordane::localserver
