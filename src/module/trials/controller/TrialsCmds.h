#pragma once

#include "foundation/service/Command.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/vos/dic/Pve.h"
#include "module/shadowroad/controller/PveCmds.h"
#include "module/shadowroad/service/PveDelegate.h"
#include "module/trials/views/elite/SwapPanel.h"
#include "platform/core/Callback.h"

namespace kordane {

/// Lists the kinds of trial, in the order of their tabs.
class GetTrialsListCmd : public QuietCommand<RefList<Pve>> {
public:
    explicit GetTrialsListCmd(Callback<RefList<Pve>> callBack) : _callBack(std::move(callBack)) {
        showLoading();
        PveDelegate(*this).listPracticePves();
    }

private:
    void result(RefList<Pve> kinds) override { _callBack(std::move(kinds)); }

    Callback<RefList<Pve>> _callBack;
};

/// Asks for the limit battles that are running and for the next ones.
class GetLimitBattlesCmd : public QuietCommand<amf::Value> {
public:
    explicit GetLimitBattlesCmd(Callback<amf::Value> callBack) : _callBack(std::move(callBack)) {
        PveDelegate(*this).listTimeUserPveGates();
    }

private:
    void result(amf::Value answer) override { _callBack(answer); }

    Callback<amf::Value> _callBack;
};

/// Sweeps an elite chapter, books all that it brought and opens the popup that shows it row by row.
class SwapPvesCmd : public Command<amf::Value> {
public:
    SwapPvesCmd(const Pve& chapter, Callback<amf::Value> callBack) : _callBack(std::move(callBack)) {
        PveDelegate(*this).cleanoutPveAwards(toInt(chapter.id));
    }

private:
    void result(amf::Value answer) override;
    Holdings touches() const override {
        return Holding::RECORD | Holding::GATES | Holding::STORAGE | Holding::SOULS | Holding::EQUIPMENT;
    }

    void emptyResult() override {}

    Callback<amf::Value> _callBack;
};

/// Lets the gates of an elite chapter be fought again today, for the price that the player was shown.
class ResetSwapCmd : public QuietCommand<amf::Value> {
public:
    ResetSwapCmd(const Pve& chapter, int price, Callback<const ChapterGates&> callBack)
        : _price(price), _callBack(std::move(callBack)) {
        showLoading();
        PveDelegate(*this).resetCleanoutPve(toInt(chapter.id));
    }

private:
    void result(amf::Value answer) override;
    Holdings touches() const override { return Holding::RECORD | Holding::GATES; }

    int _price;
    Callback<const ChapterGates&> _callBack;
};

} // namespace kordane
