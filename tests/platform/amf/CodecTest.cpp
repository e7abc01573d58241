/*
 * Tests the AMF codec and its mapping onto typed records, mostly by encoding a value and decoding
 * the bytes again. VosMap supplies the record types by alias; where it is left out, plain values
 * are enough. The record tests send missing, mistyped, foreign, shared and self-containing
 * content. The codec tests check that small data which unfolds into much is refused, and the last
 * test covers the lenient reading of values.
 */
#include <climits>

#include <gmock/gmock.h>

#include "foundation/vos/Records.h"
#include "foundation/vos/VosMap.h"
#include "platform/amf/Codec.h"
#include "platform/amf/Samples.h"

namespace kordane {

namespace {

using amf::Value;
using testing::ElementsAre;

/// What the client makes of an object that a server sends under the record's alias.
template <class T>
Ref<T> received(std::vector<amf::Member> members) {
    // Read before the members are moved: a braced list is evaluated from left to right, so a
    // size() call inside it would come after the move.
    const size_t count = members.size();
    const Value sent(
        std::make_shared<amf::Object>(amf::Object{T::recordType().alias, std::move(members), count, false}));
    // The object is sent untyped under the alias, so its fields can hold what the record's own
    // types would not allow.
    return amf::decodeValue(amf::encodeValue(sent), VosMap::ins()).record<T>();
}

TEST(Records, KeepTheirDefaultsForMissingAndWronglyTypedFields) {
    const auto user = received<UserBase>({{"name", 7},
                                          {"level", 12.9},
                                          {"fightPosCount", "many"},
                                          {"goldMoney", 1e18},
                                          {"energy", unset},
                                          {"userId", 700123},
                                          {"unknown", Value::array({1})}});
    ASSERT_TRUE(user);
    // A number is not taken as text, so the name keeps its default. Below, 12.9 is cut to 12,
    // "many" leaves the default 3, 1e18 is capped at INT_MAX and an unset energy becomes 0.
    EXPECT_EQ(user->name, "");
    EXPECT_EQ(user->level, 12);
    EXPECT_EQ(user->fightPosCount, 3U);
    EXPECT_EQ(user->goldMoney, INT_MAX);
    EXPECT_EQ(user->energy, 0);
    EXPECT_EQ(user->userId, 700123);
    EXPECT_FALSE(isSet(user->id));
    EXPECT_EQ(received<To>({{"key", -1}})->key, To::NOBODY);
}

TEST(Records, ListsDropStrangersUnlessThePlaceMatters) {
    const auto hero = received<UserHero>({
        {"jutsus", Value::array({Jutsu{.id = 1}, nullptr, Jutsu{.id = 3}}).wrapped()},
        {"userEquips", Value::array({nullptr, "junk", UserSoul{}, UserEquip{.id = 9}})},
        {"hero", Item{}},
    });
    // The null keeps its slot, so the third entry stays at index 2. The equipment list instead
    // drops the null, the text and the foreign record, which leaves one of four.
    ASSERT_EQ(hero->jutsus.size(), 3U);
    EXPECT_FALSE(hero->jutsus.slot(1));
    EXPECT_EQ(hero->jutsus.slot(2)->id, 3);
    ASSERT_EQ(hero->userEquips.size(), 1U);
    EXPECT_EQ(hero->userEquips[0]->id, 9);
    // A record of another type in a single field is read as none.
    EXPECT_FALSE(hero->hero);

    const auto row =
        received<Hero>({{"jnames", Value::array({"火遁", -1, nullptr})}, {"jids", Value::array({"5", nullptr, 7.0})}});
    // Lists of plain values convert entry by entry and keep their length: -1 becomes "-1", and
    // null becomes an empty text or 0.
    EXPECT_THAT(row->jnames, ElementsAre("火遁", "-1", ""));
    EXPECT_THAT(row->jids, ElementsAre(5, 0, 7));
}

TEST(Records, EveryFieldOfEveryAliasSurvivesTheWire) {
    // Has to be changed along with the map whenever a record type is added or removed.
    ASSERT_EQ(VosMap::ins().size(), 50U);
    for (const auto& [alias, type] : VosMap::ins()) {
        const Value sent(*type, type->create());
        int serial = 100;
        for (const amf::Field& field : type->fields) {
            // The blank value tells the field's kind. Texts get the field's own name and numbers
            // count up from 101, so two swapped fields would show. Other kinds are offered true,
            // and whatever the field makes of it is what gets compared.
            const Value blank = sent[field.name];
            field.set(sent.instance(), blank.isText()     ? Value(field.name)
                                       : blank.isNumber() ? Value(++serial)
                                                          : Value(true));
        }
        const Value back = amf::decodeValue(amf::encodeValue(sent), VosMap::ins());
        // The loop below reads the fields of this type, so a record that came back as another
        // stops the test.
        ASSERT_EQ(back.recordType(), type) << alias;
        for (const amf::Field& field : type->fields) {
            // Encoded bytes are compared, which covers the kind of the value as well as its
            // content.
            EXPECT_EQ(amf::encodeValue(back[field.name]), amf::encodeValue(sent[field.name]))
                << alias << "." << field.name;
        }
    }
}

TEST(Records, OneRecordSentTwiceArrivesAsOne) {
    const auto hero = std::make_shared<UserHero>();
    const auto heroes =
        amf::decodeValue(amf::encodeValue(RefList<UserHero>{hero, hero}), VosMap::ins()).list<UserHero>();
    ASSERT_EQ(heroes.size(), 2U);
    // Compares the references, so two equal copies would fail.
    EXPECT_EQ(heroes[0], heroes[1]);
}

TEST(Records, OneThatContainsItselfIsFreed) {
    auto award = std::make_shared<AwardItem>();
    award->obj = award;
    const std::string bytes = amf::encodeValue(award);
    // Breaks the loop in the test's own record, which would otherwise keep itself alive.
    award->obj = nullptr;

    award = amf::decodeValue(bytes, VosMap::ins()).record<AwardItem>();
    // The reference to itself comes back as null. Kept, it would hold the count above zero for
    // good.
    EXPECT_TRUE(award->obj.isNull());
    EXPECT_EQ(award.use_count(), 1);
}

TEST(Codec, LaterArgumentsOfACallUseNoReferences) {
    // Its field has the same name as the key in the first argument, and its records share a type:
    // both invite references back to what was sent before.
    const Value lineUp = std::vector{Embattle{.position = 1}, Embattle{.position = 8}};
    const std::string bytes =
        amf::encodePacket({.messages = {amf::Message::call("a.b", {Value::map({{"position", 1}}), lineUp})}});

    // The last argument must read alone, as a server that starts its tables anew would read it.
    const auto alone = amf::decodeValue(bytes.substr(bytes.rfind('\x11', bytes.find("com.game")) + 1), VosMap::ins());
    ASSERT_EQ(alone.size(), 2U);
    EXPECT_EQ(alone.list<Embattle>().at(1)->position, 8);
}

TEST(Codec, RefusesWhatWouldExhaustMemoryOrTheStack) {
    // Each link holds only a reference to the one before, so the bytes are flat and the value is deep.
    std::vector<Value> chain{Value::array()};
    while (chain.size() < 2 * amf::MAX_DEPTH) chain.push_back(Value::array({chain.back()}));
    const std::vector<Value> echoes(200, UserBase{.name = std::string(1 << 20, 'x')});
    std::vector<Value> copies;
    // Copies the record itself, giving 200 separate records that share one text of 1 MiB. Little
    // is sent, but decoding would build about 200 MiB.
    for (const Value& echo : echoes) copies.emplace_back(*echo.record<UserBase>());

    EXPECT_THROW(amf::decodeValue(amf::encodeValue(chain)), amf::Error);
    const std::string amplifying = amf::encodeValue(copies);
    EXPECT_THROW(amf::decodeValue(amplifying, VosMap::ins()), amf::Error);
    // A hundred mentions of a single record are accepted, so repetition alone is no ground for
    // refusal.
    EXPECT_NO_THROW(amf::decodeValue(amf::encodeValue(std::vector(100, echoes.front())), VosMap::ins()));
    EXPECT_THROW(amf::decodeValue(fromHex("0688808003") + std::string(amf::MAX_BYTES + 1, 'x')), amf::Error);
    // Encoded by itself, the last link has no earlier ones to refer to, so it nests twice as deep
    // as MAX_DEPTH and the encoder refuses it.
    EXPECT_THROW(amf::encodeValue(chain.back()), amf::Error);
}

TEST(Codec, RefusesSmallDataThatItsReaderWouldUnfoldWithoutEnd) {
    const auto action = std::make_shared<Action>();
    // One action stands 20,000 times in the round and the round 20,000 times in the answer, so a
    // reader would visit 400 million actions.
    const auto round = std::make_shared<Round>(Round{.actions = RefList<Action>(20'000, action)});
    const std::pair<const char*, Value> answers[] = {
        {"one name, again and again", std::vector(200, Value(std::string(1 << 20, '1')))},
        {"one round of one action, again and again", RefList<Round>(20'000, round)},
    };
    for (const auto& [what, answer] : answers) {
        // Encoded outside the check, so the error has to come from the decoding.
        const std::string bytes = amf::encodeValue(answer);
        EXPECT_THROW(amf::decodeValue(bytes, VosMap::ins()), amf::LimitError) << what;
    }
}

TEST(Codec, BoundsWhatADecodingTakesAsItsCallerAsks) {
    const Value five = Value::array({1, 2, 3, 4, 5});
    const Value shared = Value::array({five, five, five}); // the last two are references
    const Value nested = Value::array({Value::array({Value::array()})});
    // Each limit is set below what its value needs: 5 entries against 4, 2 against 1, three nested
    // lists against a depth of 2, and ten texts of 100 bytes against 999.
    const std::pair<const char*, std::pair<Value, amf::Limits>> cases[] = {
        {"entries of a list", {five, {.entries = 4}}},
        {"entries of a map", {Value::map({{"a", 1}, {"b", 2}}), {.entries = 1}}},
        {"values behind references", {shared, {.values = 17}}},
        {"depth", {nested, {.depth = 2}}},
        {"bytes", {std::vector(10, Value(std::string(100, 'x'))), {.unfoldedBytes = 999}}},
    };
    for (const auto& [what, sent] : cases) {
        const auto& [value, limits] = sent;
        const std::string bytes = amf::encodeValue(value);
        EXPECT_THROW(amf::decodeValue(bytes, {}, limits), amf::LimitError) << what;
        // Under the default limits the same bytes decode and encode back unchanged, so the refusal
        // above is due to the limit alone.
        EXPECT_EQ(amf::encodeValue(amf::decodeValue(bytes)), bytes) << what;
    }
    // References count as if unfolded: the outer list plus three times a list with five numbers
    // makes 1 + 3 * 6 = 19 values. Reaching a limit exactly is allowed.
    EXPECT_EQ(amf::decodeValue(amf::encodeValue(shared), {}, {.entries = 5, .values = 19, .depth = 2}).size(), 3U);
}

TEST(Codec, ReadsVectorsAndDictionariesAsListsAndMaps) {
    EXPECT_THAT(amf::decodeValue(fromHex("0d0500ffffffff00000002")).numbers(), ElementsAre(-1, 2));
    EXPECT_THAT(amf::decodeValue(fromHex("10030001060361")).texts(), ElementsAre("a"));
    // The dictionary's key is a number, yet it is found by its text.
    EXPECT_EQ(amf::decodeValue(fromHex("1103000407060361"))["7"].toText(), "a");
}

TEST(Value, ReadsAnythingAsAnything) {
    const Value answer =
        Value::map({{"count", "12"}, {"code", 103}, {"id", 1400000000123}, {"user", UserBase{.level = 4}}});
    EXPECT_EQ(answer["count"].toInt(), 12);
    EXPECT_EQ(answer["code"].toText(), "103");
    EXPECT_EQ(answer["id"].toText(), "1400000000123");
    // The id does not fit an int and is capped, while its text above keeps every digit.
    EXPECT_EQ(answer["id"].toInt(), INT_MAX);
    EXPECT_EQ(answer["user"]["level"].toInt(), 4);
    EXPECT_FALSE(answer["user"].record<UserHero>());
    // Looking into a number gives an empty value that can be asked further, so a long path needs
    // no checks on the way.
    EXPECT_TRUE(answer["code"]["deeper"][3].list<UserHero>().empty());
    EXPECT_FALSE(isSet(answer["absent"].toNumber()));
    // Text counts as a number only as a whole: "12" above gives 12, while this gives no number at
    // all.
    EXPECT_FALSE(isSet(Value("12 apples").toNumber()));
    for (const Value& empty : {Value(), Value(0), Value(unset), Value(""), Value(false)}) EXPECT_FALSE(empty.truthy());
}

} // namespace

} // namespace kordane
