#pragma once

#include <utility>

#include "foundation/manager/TimerManager.h"
#include "foundation/model/GameModel.h"
#include "foundation/service/QuietCommand.h"
#include "module/userInfo/service/UserDelegate.h"

namespace kordane {

/// Asks for the energy that is due. The answer also sets the game clock right.
class RecoverEnergyCmd : public QuietCommand<amf::Value> {
public:
    explicit RecoverEnergyCmd(Callback<Ref<UserBase>> callBack = {}) : _callBack(std::move(callBack)) {
        UserDelegate(*this).recoverEnergy();
    }

private:
    void result(amf::Value answer) override {
        const auto user = answer["userBase"].record<UserBase>();
        if (!user) return unreadable();
        TimerManager::adjustCurrentMs(answer["serverTime"].toNumber());
        if (!replacing(Holding::RECORD)) return _callBack(GameModel::ins().userBase());
        GameModel::ins().setUserBase(user);
        _callBack(user);
    }
    /// The server books the energy that is due when asked, so an answer that is lost leaves the client short of it.
    Holdings touches() const override { return Holding::RECORD; }

    Callback<Ref<UserBase>> _callBack;
};

/// Fetches the player's counters.
class GetUserInfoCmd : public Command<amf::Value> {
public:
    explicit GetUserInfoCmd(Callback<amf::Value> callBack = {}) : _callBack(std::move(callBack)) {
        UserDelegate(*this).getUserInfo();
    }

private:
    void result(amf::Value answer) override {
        GameModel::ins().userRelateInfo = answer["userRelateInfo"].record<UserRelateInfo>();
        _callBack(answer);
    }

    void emptyResult() override {}

    Callback<amf::Value> _callBack;
};

/// Tells the server that the hint about free energy has been given.
class SaveIsFirstEnergyCmd : public Command<void> {
public:
    SaveIsFirstEnergyCmd() { UserDelegate(*this).saveIsFirstEnergy(); }

private:
    void result() override {}
    Holdings touches() const override { return Holding::RECORD; }
};

} // namespace kordane
