/*
 * Collects the dictionary tables one by one and writes them to disk as a single encoded map. Each
 * answer stores its table and starts the next call, so the file is written only after the last
 * table has come.
 */
#include "module/main/controller/DicDump.h"

#include <array>
#include <fstream>
#include <utility>

#include "module/main/service/MainDelegate.h"
#include "platform/amf/Codec.h"
#include "platform/core/Log.h"

namespace kordane {

GetDicCmd::GetDicCmd(std::string key, Callback<const std::string&, const amf::Value&> callBack)
    : _key(std::move(key)), _callBack(std::move(callBack)) {
    // Takes the member, because the parameter has already been moved from.
    MainDelegate(*this).dic(_key);
}

DicDump::DicDump(std::string folder) : _folder(std::move(folder)) {
    fetch(0);
}

void DicDump::fetch(size_t index) {
    constexpr std::array TABLES{"pves",   "skills", "effects", "monsters", "itemClass", "levelType",
                                "jutsus", "equip",  "hero",    "item",     "itemGroup"};

    // The eleven tables have the indexes 0 to 10, so fetch(11) is the call that writes.
    if (index == TABLES.size()) {
        std::ofstream file(_folder + "/data", std::ios::binary);
        // The flush belongs to the check: without it a full disk might show only when the stream
        // closes, after the test. A file that could not be opened fails the same test.
        if (!(file << amf::encodeValue(_tables) << std::flush)) reportProblem("cannot write {}/data", _folder);
        return;
    }
    send<GetDicCmd>(TABLES[index], owned([this, index](const std::string& key, const amf::Value& answer) {
                        // The answer holds the table under its own name, and the map keeps it
                        // under that name too.
                        _tables.set(key, answer[key]);
                        fetch(index + 1);
                    }));
}

} // namespace kordane
