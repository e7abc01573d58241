#pragma once

#include <utility>

#include "foundation/service/Command.h"
#include "foundation/service/QuietCommand.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "module/pvp/model/ArenaModel.h"

namespace kordane {

/// An arena call behind the loading overlay that reports a `Report`. An empty answer is no error; it changes nothing.
template <class Answer, class... Report>
class ArenaCmd : public Command<Answer> {
protected:
    explicit ArenaCmd(Callback<Report...> callBack) : _callBack(std::move(callBack)) { this->showLoading(); }

    Callback<Report...> _callBack;

private:
    void emptyResult() override {}
};

/// Enters the arena and keeps the standing in `ArenaModel`.
class EnterPvpCmd : public ArenaCmd<amf::Value, const ArenaState&> {
public:
    explicit EnterPvpCmd(Callback<const ArenaState&> callBack);

private:
    void result(amf::Value answer) override;
};

/// Asks the server again for the arena's standing, with no overlay and no tip.
class RefreshArenaCmd : public QuietCommand<amf::Value> {
public:
    RefreshArenaCmd();

private:
    void result(amf::Value answer) override;
};

/// Buys one more fight for today and books its price and the fights left.
class AddFightCountCmd : public ArenaCmd<int> {
public:
    AddFightCountCmd(int price, Callback<> callBack);

private:
    void result(int fightsLeft) override;
    Holdings touches() const override { return Holding::RECORD | Holding::ARENA; }

    int _price;
};

/// Collects the last period's award and books it, with when the next one is due.
class GetPvpAwardCmd : public ArenaCmd<amf::Value> {
public:
    explicit GetPvpAwardCmd(Callback<> callBack);

private:
    void result(amf::Value answer) override;
    Holdings touches() const override {
        return Holding::RECORD | Holding::ARENA | Holding::STORAGE | Holding::SOULS | Holding::EQUIPMENT;
    }
};

/// Opens the box of the player's own row of the top list, and marks the row.
class GetPvpBoxAwardCmd : public ArenaCmd<amf::Value> {
public:
    GetPvpBoxAwardCmd(Ref<PvpDTO> row, Callback<> callBack);

private:
    void result(amf::Value answer) override;
    Holdings touches() const override {
        return Holding::RECORD | Holding::HEROES | Holding::STORAGE | Holding::SOULS | Holding::EQUIPMENT;
    }

    Ref<PvpDTO> _row;
};

/// Fetches the award rules and numbers them from 1.
class ListAwardRuleCmd : public ArenaCmd<RefList<PvpAward>, RefList<PvpAward>> {
public:
    explicit ListAwardRuleCmd(Callback<RefList<PvpAward>> callBack);

private:
    void result(RefList<PvpAward> rules) override;
};

class GetTopHeroListCmd : public ArenaCmd<amf::Value, RefList<PvpDTO>> {
public:
    explicit GetTopHeroListCmd(Callback<RefList<PvpDTO>> callBack);

private:
    void result(amf::Value answer) override { _callBack(answer["pvpDTOs"].list<PvpDTO>()); }
};

} // namespace kordane
