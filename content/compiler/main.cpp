// Compiles the JSON tables of the dictionary into the file `data` that the game ships.

#include <fstream>
#include <iostream>

#include "content/compiler/JsonTable.h"
#include "foundation/vos/Records.h"
#include "platform/amf/Codec.h"

using namespace kordane; // NOLINT(google-build-using-namespace): main cannot stand inside it

namespace {

amf::Value readDictionary(const std::filesystem::path& folder) {
    const std::pair<std::string, const amf::RecordType&> tables[] = {
        {"equip", Equip::recordType()},         {"hero", Hero::recordType()},
        {"monsters", Monster::recordType()},    {"pves", Pve::recordType()},
        {"item", Item::recordType()},           {"itemGroup", ItemGroup::recordType()},
        {"itemClass", ItemClass::recordType()}, {"jutsus", Jutsu::recordType()},
        {"levelType", LevelType::recordType()}, {"skills", Skill::recordType()},
    };
    amf::Value dictionary = amf::Value::map();
    // One key names both the source file and the entry: "hero" reads hero.json and is stored as
    // "hero", the key under which the server's `Tables` looks it up.
    for (const auto& [key, type] : tables) dictionary.set(key, content::readTable(folder / (key + ".json"), type));
    return dictionary;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: compile-data SOURCE_FOLDER OUTPUT_FILE");
    // Everything is read and encoded before the output is opened. Opening truncates the file, so a
    // broken table leaves an earlier output as it was.
    const std::string bytes = amf::encodeValue(readDictionary(argv[1]));
    std::ofstream output(argv[2], std::ios::binary);
    // The flush brings a failed write to light here; left to the destructor, it would pass
    // unnoticed and the program would report success.
    if (!(output << bytes).flush()) throw std::runtime_error(std::string(argv[2]) + ": cannot be written");
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
