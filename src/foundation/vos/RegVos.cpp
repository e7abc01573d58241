/*
 * Describes each listed record type and enters the descriptions in an alias table. One macro list
 * is expanded twice, first to define every recordType() and then, in the constructor, to register
 * each result, so a row added to the list takes part in both steps. A description is built on the
 * first call of its recordType() and lives until the program ends, which matters because the table
 * keeps a pointer to it.
 */
#include "foundation/vos/RegVos.h"

#include "foundation/vos/Records.h"
#include "platform/amf/DescribeRecord.h"

namespace kordane {

namespace {

// A record's remote name is the prefix of its family followed by its class name.
constexpr const char* MODEL = "com.game.kordane.model.";
// The final dot is needed because the class name is appended directly: DIC with Hero gives
// "com.game.kordane.model.dic.Hero".
constexpr const char* DIC = "com.game.kordane.model.dic.";
constexpr const char* BEAN = "com.game.kordane.model.bean.";
constexpr const char* FIGHT = "com.game.kordane.model.fight.";
constexpr const char* TAG = "com.game.kordane.model.fight.tag.";

} // namespace

// clang-format off
#define ALIASED_RECORDS(X) \
    X(MODEL, UserBase) \
    X(MODEL, UserEquip) \
    X(MODEL, UserHero) \
    X(MODEL, UserSoul) \
    X(MODEL, UserSkill) \
    X(MODEL, UserJutsu) \
    X(MODEL, UserHeroJutsu) \
    X(MODEL, UserPveGate) \
    X(MODEL, UserHeroBook) \
    X(MODEL, UserReborn) \
    X(MODEL, UserRelateInfo) \
    X(MODEL, Server) \
    X(MODEL, UserSysAward) \
    X(MODEL, UserSecretShop) \
    X(DIC, Equip) \
    X(DIC, Hero) \
    X(DIC, Item) \
    X(DIC, ItemGroup) \
    X(DIC, Level) \
    X(DIC, LevelType) \
    X(DIC, Monster) \
    X(DIC, Jutsu) \
    X(DIC, ItemClass) \
    X(DIC, PveGate) \
    X(DIC, Pve) \
    X(DIC, Award) \
    X(DIC, AwardItem) \
    X(DIC, EnergyProp) \
    X(DIC, SysNotice) \
    X(DIC, Skill) \
    X(DIC, RechargeItem) \
    X(DIC, SysAward) \
    X(DIC, DailyLogin) \
    X(DIC, AlertNotice) \
    X(DIC, PvpAward) \
    X(DIC, Vip) \
    X(DIC, SecretShop) \
    X(BEAN, UserDTO) \
    X(BEAN, Embattle) \
    X(BEAN, UserPack) \
    X(BEAN, CleanOut) \
    X(BEAN, BornItem) \
    X(BEAN, PvpDTO) \
    X(FIGHT, FightRole) \
    X(TAG, Action) \
    X(TAG, From) \
    X(TAG, Round) \
    X(TAG, Rounds) \
    X(TAG, Target) \
    X(TAG, To)
// clang-format on

#define DEFINE_TYPE(family, Class)                                                                         \
    const amf::RecordType& Class::recordType() {                                                           \
        static const amf::RecordType described = amf::describeRecord<Class>(std::string(family) + #Class); \
        return described;                                                                                  \
    }
// The remote name takes the struct's C++ spelling through #Class, so renaming a struct or moving
// its row to another family changes the alias it is registered under.
ALIASED_RECORDS(DEFINE_TYPE)
#undef DEFINE_TYPE

RegVos::RegVos(VosMap& map) {
#define REGISTER(family, Class) map.regAlias(Class::recordType());
    ALIASED_RECORDS(REGISTER)
#undef REGISTER
}

#undef ALIASED_RECORDS

} // namespace kordane
