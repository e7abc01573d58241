#pragma once

#include "foundation/service/Command.h"
#include "foundation/utils/AwardHoldings.h"
#include "foundation/vos/dic/Hero.h"
#include "foundation/vos/model/UserHero.h"
#include "foundation/vos/model/UserSoul.h"
#include "module/hero/views/growth/GrowthClip.h"
#include "platform/amf/Number.h"
#include "platform/amf/Value.h"
#include "platform/core/Callback.h"

namespace kordane {

/// Feeds heroes to another. The materials leave, and the caller hears of it, once the level-up clip is over.
class UpgradeHeroCmd : public Command<Ref<UserHero>> {
public:
    UpgradeHeroCmd(Ref<UserHero> targetUHero, RefList<UserHero> mtHeros, Callback<> callBack);

private:
    void result(Ref<UserHero> grown) override;
    Holdings touches() const override { return Holding::RECORD | Holding::HEROES; }
    void finish();

    Ref<UserHero> _targetUHero;
    RefList<UserHero> _mtHeros;
    int _oldLevel;
    Callback<> _callBack;
};

/// Raises a hero's stage. The rebirth clip plays while the server answers; then the heroes and the storage are loaded
/// again, for the cards and props that the rebirth used up. The caller hears when all are through.
class RebornHeroCmd : public Command<Ref<UserHero>> {
public:
    RebornHeroCmd(Ref<UserHero> targetUHero, Callback<> callBack);

private:
    void result(Ref<UserHero> reborn) override;
    Holdings touches() const override {
        return Holding::RECORD | Holding::HEROES | Holding::STORAGE | Holding::EQUIPMENT;
    }
    void finish();

    Ref<UserHero> _targetUHero;
    Hero _oldRow;
    int _oldStar;
    std::weak_ptr<GrowthClip> _clip;
    int _waiting = 0;
    Callback<> _callBack;
};

/// Turns souls and gold into their hero.
class HireHeroCmd : public Command<Ref<UserHero>> {
public:
    explicit HireHeroCmd(Ref<UserSoul> targetSoul, Callback<Ref<UserHero>> callBack = {});

private:
    void result(Ref<UserHero> hired) override;
    Holdings touches() const override { return Holding::RECORD | Holding::HEROES | Holding::SOULS; }

    Ref<UserSoul> _targetSoul;
    Callback<Ref<UserHero>> _callBack;
};

/// Stakes gold and repute on a copy of a hero, and shows what came of it. It calls back for a failed copy too.
class CopyHeroCmd : public Command<amf::Value> {
public:
    explicit CopyHeroCmd(const Ref<UserHero>& targetUHero, Callback<amf::Value> callBack = {});

private:
    void result(amf::Value answer) override;
    Holdings touches() const override { return AWARD_HOLDINGS; }
    void emptyResult() override;

    Number _heroId;
    Callback<amf::Value> _callBack;
};

} // namespace kordane
