/*
 * Compares the cost of decoding one and the same fight from an AMF packet and from JSON text.
 * longestFight builds the fight as a value tree; decodeFightAmf encodes that tree as a packet, and
 * decodeFightJson first turns it into JSON through asJson. Both encode before the timed loop, so
 * the loops time the decoding and a check of the round count. The encoded size is reported as a
 * counter beside the time.
 */
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "foundation/vos/Records.h"
#include "foundation/vos/VosMap.h"
#include "platform/amf/Codec.h"

namespace kordane {

namespace {

constexpr int FIGHT_ROUNDS = 20;
constexpr int SIDE_SIZE = 8;

Ref<Action> strike(uint32_t actor, int round) {
    const bool jutsu = (actor + round) % 3 == 0;
    const auto to = std::make_shared<To>();
    for (uint32_t i = 0; i < (jutsu ? 4U : 1U); ++i) {
        // Adding the side's size aims at the other half: actor 2 hits 10, or 10 to 13 with a
        // jutsu. The remainder keeps the key among the sixteen fighters, so the first target of
        // actor 15 is 7.
        const uint32_t key = (actor + SIDE_SIZE + i) % (2 * SIDE_SIZE);
        // The product of key and round is at most 15 * 20 = 300, so the unsigned subtraction stays
        // at 8700 or more.
        to->targets.push_back(std::make_shared<Target>(Target{
            .key = key, .hited = true, .hp = 300 + round, .leftHp = 9000 - key * round, .pos = key % SIDE_SIZE + 1}));
    }
    return std::make_shared<Action>(
        Action{.name = jutsu ? "jutsu" : "attack",
               .id = jutsu ? 10900001.0 : 0.0,
               .from = std::make_shared<From>(From{.key = actor, .leftHp = 9000, .pos = actor % SIDE_SIZE + 1}),
               .to = to});
}

/// The longest fight there can be: sixteen fighters, each of whom acts in all twenty rounds.
amf::Value longestFight() {
    // The two calls below give the keys 0 to 7 and 8 to 15, the numbers that strike uses for its
    // actors and targets.
    const auto side = [](int firstKey) {
        std::vector<FightRole> roles;
        for (int i = 0; i < SIDE_SIZE; ++i) {
            roles.push_back({.key = firstKey + i,
                             .roleType = 2,
                             .roleId = 10700001.0 + i,
                             .position = i + 1,
                             .beginLife = 9000,
                             .life = 9000});
        }
        return roles;
    };
    std::vector<Round> rounds;
    for (int number = 1; number <= FIGHT_ROUNDS; ++number) {
        Round& round = rounds.emplace_back(Round{.round = number});
        for (uint32_t actor = 0; actor < 2 * SIDE_SIZE; ++actor) round.actions.push_back(strike(actor, number));
    }
    return amf::Value::map({{"actFightRoles", side(0)},
                            {"passFihgtRoles", side(SIDE_SIZE)},
                            {"rounds", rounds},
                            {"winside", 1},
                            {"star", 3}});
}

// Starts from null and recurses through lists, maps and records; a map without members therefore
// stays null, while an empty list becomes []. Numbers are written as whole numbers, so a fraction
// would not survive.
nlohmann::json asJson(const amf::Value& value) {
    nlohmann::json json;
    if (value.isText()) json = value.toText();
    if (value.isNumber()) json = toInt<int64_t>(value.toNumber());
    if (value.kind() == amf::Kind::Boolean) json = value.truthy();
    if (value.isList()) json = nlohmann::json::array();
    for (const amf::Value& item : value.items()) json.push_back(asJson(item));
    if (const amf::Object* map = value.asObject()) {
        for (const amf::Member& member : map->members) json[member.name] = asJson(member.value);
    }
    if (const amf::RecordType* type = value.recordType()) {
        for (const amf::Field& field : type->fields) json[std::string(field.name)] = asJson(value[field.name]);
    }
    return json;
}

void decodeFightAmf(benchmark::State& state) {
    const std::string bytes = amf::encodePacket({.messages = {amf::Message::call("", {}).result(longestFight())}});
    for ([[maybe_unused]] auto iteration : state) {
        const auto rounds = amf::decodePacket(bytes, VosMap::ins()).messages.at(0).body["rounds"].list<Round>();
        if (rounds.size() != FIGHT_ROUNDS) state.SkipWithError("the rounds did not arrive as records");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(decodeFightAmf)->Name("decode_fight_amf");

void decodeFightJson(benchmark::State& state) {
    const std::string text = asJson(longestFight()).dump();
    for ([[maybe_unused]] auto iteration : state) {
        if (nlohmann::json::parse(text)["rounds"].size() != FIGHT_ROUNDS) state.SkipWithError("the rounds are missing");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(decodeFightJson)->Name("decode_fight_json");

} // namespace

} // namespace kordane
