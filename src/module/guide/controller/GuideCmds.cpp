/*
 * Turns the server's answers to the guide's calls into changes of the shared model. Each command
 * sends its call from its constructor; result then checks the answer, updates the model and only
 * afterwards tells the caller or the event bus, so that listeners find the new state in place.
 */
#include "module/guide/controller/GuideCmds.h"

#include "component/dialog/InfoTips.h"
#include "foundation/event/EventBus.h"
#include "foundation/event/GuideEvent.h"
#include "foundation/model/GameModel.h"
#include "foundation/model/GlobalVars.h"
#include "foundation/utils/AwardUtil.h"
#include "module/guide/service/GuideDelegate.h"

namespace kordane {

GetRandNamesCmd::GetRandNamesCmd() {
    GuideDelegate(*this).randNames();
}

void GetRandNamesCmd::result(std::vector<std::string> names) {
    if (names.empty()) return unreadable();
    GameModel::ins().randNames = std::move(names);
}

void GetRandNamesCmd::emptyResult() {
    InfoTips::ins().showInfo("获取名字失败");
}

CreatNewUserCmd::CreatNewUserCmd(const std::string& name, Number heroId, Callback<Ref<UserBase>> created,
                                 Callback<std::string> refused)
    : _created(std::move(created)), _refused(std::move(refused)) {
    showLoading();
    GuideDelegate(*this).createUser(name, heroId);
}

void CreatNewUserCmd::result(amf::Value answer) {
    const auto user = answer["userBase"].record<UserBase>();
    const auto hero = answer["userHero"].record<UserHero>();
    // Checked before anything is stored, so an answer with only one of the two records leaves the
    // model as it was.
    if (!user || !hero) return unreadable();

    GameModel::ins().setUserBase(user);
    GameModel::ins().initAllHeros({hero});
    GlobalVars::ins().curLevel = answer["curLevel"].record<Level>();
    _created(user);
}

void CreatNewUserCmd::emptyResult() {
    _refused("创建用户失败");
}

void CreatNewUserCmd::fault(const FaultInfo& info) {
    _refused(faultText(info));
}

SaveGuideStepCmd::SaveGuideStepCmd(int step, Callback<> failed) : _failed(std::move(failed)) {
    showLoading();
    GuideDelegate(*this).saveGuideStep(step);
}

void SaveGuideStepCmd::result(amf::Value answer) {
    // Booked before the user is checked, so awards count even when the answer has no readable user
    // and the step is reported as failed.
    AwardUtil::getAwards(answer["award"].list<AwardItem>());
    const auto user = answer["user"].record<UserBase>();
    if (!user) return _failed();

    const int nextStep = user->guideStep;
    // Copies only the step; the rest of the held record stays.
    GameModel::ins().userBase()->guideStep = nextStep;
    EventBus::ins().dispatch(GuideEvent::ENTER_STEP, nextStep);
}

void SaveGuideStepCmd::fault(const FaultInfo& info) {
    // Called by hand because omitDefaultFault turns the automatic handling off.
    defaultFault(info);
    _failed();
}

} // namespace kordane
