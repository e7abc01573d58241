#pragma once

#include <utility>

#include "foundation/service/Command.h"
#include "foundation/vos/bean/PvpDTO.h"
#include "module/pvp/model/ArenaState.h"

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

class EnterPvpCmd : public ArenaCmd<amf::Value, const ArenaState&> {
public:
    explicit EnterPvpCmd(Callback<const ArenaState&> callBack);

private:
    void result(amf::Value answer) override;
};

/// Buys one more fight for today and books its price; reports the fights left.
class AddFightCountCmd : public ArenaCmd<int, int> {
public:
    AddFightCountCmd(int price, Callback<int> callBack);

private:
    void result(int fightsLeft) override;

    int _price;
};

/// Collects the last period's award and books it; reports when the next one is due.
class GetPvpAwardCmd : public ArenaCmd<amf::Value, Number> {
public:
    explicit GetPvpAwardCmd(Callback<Number> callBack);

private:
    void result(amf::Value answer) override;
};

/// Opens the box of the player's own row of the top list, and marks the row.
class GetPvpBoxAwardCmd : public ArenaCmd<amf::Value> {
public:
    GetPvpBoxAwardCmd(Ref<PvpDTO> row, Callback<> callBack);

private:
    void result(amf::Value answer) override;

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
