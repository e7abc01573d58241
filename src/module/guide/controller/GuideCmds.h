#pragma once

#include <string>
#include <vector>

#include "foundation/service/Command.h"
#include "foundation/utils/AwardHoldings.h"
#include "foundation/vos/model/UserBase.h"

namespace kordane {

/// Fetches the suggestions of the name form.
class GetRandNamesCmd : public Command<std::vector<std::string>> {
public:
    GetRandNamesCmd();

private:
    void result(std::vector<std::string> names) override;
    void emptyResult() override;
};

/// Creates the player with their first hero. It shows no tip, which the name form would cover: `refused` gets the
/// reason.
class CreatNewUserCmd : public Command<amf::Value> {
public:
    CreatNewUserCmd(const std::string& name, Number heroId, Callback<Ref<UserBase>> created,
                    Callback<std::string> refused);

private:
    void result(amf::Value answer) override;
    void emptyResult() override;
    bool omitDefaultFault() const override { return true; }
    void fault(const FaultInfo& info) override;
    /// The new player's record and first hero, and the hero shop's free draws, which start with the player.
    Holdings touches() const override { return Holding::RECORD | Holding::HEROES | Holding::SHOPS; }

    Callback<Ref<UserBase>> _created;
    Callback<std::string> _refused;
};

/// Saves a finished step, books what it has earned and announces the next.
class SaveGuideStepCmd : public Command<amf::Value> {
public:
    SaveGuideStepCmd(int step, Callback<> failed);

private:
    void result(amf::Value answer) override;
    Holdings touches() const override { return AWARD_HOLDINGS; }
    void emptyResult() override { _failed(); }
    bool omitDefaultFault() const override { return true; }
    void fault(const FaultInfo& info) override;

    Callback<> _failed;
};

} // namespace kordane
