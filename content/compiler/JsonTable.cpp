/*
 * Turns parsed JSON into typed records and refuses whatever a record cannot hold exactly. Both
 * public readers go through `readFile`, which parses the file, hands the JSON to `toTable` or
 * `toRecord` and puts the file's name before an error. `toRecord` and `toValue` call each other,
 * so nested objects and lists pass the same checks as the outer row.
 */
#include "content/compiler/JsonTable.h"

#include <fstream>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "foundation/vos/bean/BornItem.h"

namespace kordane::content {

namespace {

using Json = nlohmann::json;

amf::Value toRecord(const Json& row, const amf::RecordType& type);

amf::Value toValue(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<Number>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_object()) return toRecord(json, BornItem::recordType()); // the only record that rows nest
    if (!json.is_array()) throw std::runtime_error("null is not a value");

    std::vector<amf::Value> items;
    for (const Json& item : json) items.push_back(toValue(item));
    return items;
}

/// A field drops or bends a value of the wrong type without a word, so what it kept is compared with what it was given.
bool isKept(const amf::Value& given, const amf::Value& kept) {
    // Numbers are compared before kinds, so two numeric kinds match when their values do. A 2.5
    // that reads back as 2 fails here.
    if (given.isNumber()) return kept.isNumber() && given.toNumber() == kept.toNumber();
    if (given.kind() != kept.kind() || given.size() != kept.size()) return false;
    for (size_t i = 0; i < given.size(); ++i) {
        if (!isKept(given[i], kept[i])) return false;
    }
    return true;
}

amf::Value toRecord(const Json& row, const amf::RecordType& type) {
    if (!row.is_object()) throw std::runtime_error("an object is expected");
    const Ref<void> record = type.create();
    for (const auto& [name, json] : row.get_ref<const Json::object_t&>()) {
        const amf::Field* field = type.field(name);
        if (!field) throw std::runtime_error(fmt::format("unknown field \"{}\"", name));
        const amf::Value value = toValue(json);
        // Set, then read back: the comparison has to see what the record holds now, not what was
        // passed in.
        field->set(record.get(), value);
        if (!isKept(value, field->get(record.get()))) {
            throw std::runtime_error(fmt::format("field \"{}\" cannot hold {}", name, json.dump()));
        }
    }
    return {type, record};
}

amf::Value toTable(const Json& json, const amf::RecordType& type) {
    if (!json.is_array()) throw std::runtime_error("an array of rows is expected");
    std::vector<amf::Value> rows;
    std::set<Number> ids;
    for (const Json& row : json) {
        try {
            const amf::Value record = toRecord(row, type);
            if (!row.contains("id")) throw std::runtime_error("the id is missing");
            // `insert` reports false for an id that is already in the set. The id is taken from
            // the finished record, so it has passed the field checks by then.
            if (!ids.insert(record["id"].toNumber()).second) throw std::runtime_error("the id is used twice");
            rows.push_back(record);
        } catch (const std::runtime_error& error) {
            // `rows` holds the rows accepted so far, so the count is one-based: after two good
            // rows, a failure in the next one reads "row 3".
            throw std::runtime_error(fmt::format("row {}: {}", rows.size() + 1, error.what()));
        }
    }
    return rows;
}

amf::Value readFile(const std::filesystem::path& file, const amf::RecordType& type, decltype(toTable) convert) {
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot be read");
        return convert(Json::parse(stream), type);
    } catch (const std::exception& error) {
        // The JSON library's exceptions derive from `std::exception` but not from
        // `std::runtime_error`, so the wider catch is needed to give broken JSON the file's name
        // too.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

} // namespace

amf::Value readTable(const std::filesystem::path& file, const amf::RecordType& type) {
    return readFile(file, type, toTable);
}

amf::Value readRecord(const std::filesystem::path& file, const amf::RecordType& type) {
    return readFile(file, type, toRecord);
}

} // namespace kordane::content
