#pragma once

#include <utility>

#include "foundation/model/GameModel.h"
#include "foundation/service/AnswerReader.h"
#include "foundation/service/EntryLoad.h"
#include "foundation/service/QuietCommand.h"
#include "module/hero/service/HeroDelegate.h"

namespace kordane {

/// Loads all the player's heroes. An answer without a list is a failure.
class GetUserHeroInitDataCmd : public EntryLoad<PresentList<UserHero>> {
public:
    GetUserHeroInitDataCmd(Callback<> loaded, Callback<const FaultInfo&> failed)
        : EntryLoad(std::move(loaded), std::move(failed)) {
        HeroDelegate(*this).listUserHeros(HeroDelegate::ALL_STARS);
    }

private:
    void result(PresentList<UserHero> heros) override {
        GameModel::ins().initAllHeros(std::move(heros.records));
        _loaded();
    }
};

/// Loads the player's heroes again after the server has changed them in ways that its answer did not say, and keeps the
/// records of those that stay. The callback hears that it has ended, however it ended.
class ReloadHerosCmd : public QuietCommand<PresentList<UserHero>> {
public:
    /// Without the loading overlay, for a fetch that the player did not ask for.
    static constexpr bool QUIETLY = false;

    explicit ReloadHerosCmd(Callback<> ended, bool showsLoading = true) : _ended(std::move(ended)) {
        if (showsLoading) showLoading();
        HeroDelegate(*this).listUserHeros(HeroDelegate::ALL_STARS);
    }

private:
    void result(PresentList<UserHero> heros) override {
        if (replacing(Holding::HEROES)) GameModel::ins().syncHeros(heros.records);
        _ended();
    }
    void emptyResult() override { _ended(); }
    void fault(const FaultInfo& /*info*/) override { _ended(); }

    Callback<> _ended;
};

/// Loads the player's souls. An answer without a list is a failure.
class GetUserSoulCmd : public EntryLoad<PresentList<UserSoul>> {
public:
    explicit GetUserSoulCmd(Callback<> loaded = {}, Callback<const FaultInfo&> failed = {})
        : EntryLoad(std::move(loaded), std::move(failed)) {
        HeroDelegate(*this).listUserSoul();
    }

private:
    void result(PresentList<UserSoul> souls) override {
        if (replacing(Holding::SOULS)) GameModel::ins().setSouls(std::move(souls.records));
        _loaded();
    }
};

/// Fetches the line-up of another player.
class ListUserHerosUsedCmd : public QuietCommand<RefList<UserHero>> {
public:
    ListUserHerosUsedCmd(Number userId, Callback<RefList<UserHero>> callBack) : _callBack(std::move(callBack)) {
        showLoading();
        HeroDelegate(*this).listUserHerosUsed(userId);
    }

private:
    void result(RefList<UserHero> heros) override { _callBack(std::move(heros)); }

    Callback<RefList<UserHero>> _callBack;
};

} // namespace kordane
