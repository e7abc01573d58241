/*
 * Each method sends one named call with its arguments in the order it takes them. A command
 * creates a delegate on itself in its own constructor, as RecoverEnergyCmd does, and makes the
 * call at once; the answer then comes to that command's `result`, not to the delegate.
 */
#pragma once

#include <string>

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The operations on the player's own data.
class UserDelegate : public ServiceDelegate {
public:
    explicit UserDelegate(CommandBase& command) : ServiceDelegate(ClientConst::USER, command) {}

    void createUser(const std::string& name, const std::string& icon, int element) {
        call("createUser", name, icon, element);
    }
    void recoverEnergy() { call("recoverEnergy"); }
    void getUserInfo() { call("userInfo"); }
    void saveGuideStep(int step) { call("saveGuideStep", step); }
    void listDailyLogin() { call("listDailyLogin"); }
    void acquireDailyLogin() { call("acquireDailyLogin"); }
    void listUserTop(int topType) { call("listUserTop", topType); }
    void acquireUserActivity(const std::string& code) { call("acquireUserActivity", code); }
    void saveIsFirstEnergy() { call("saveIsFirstEnergy"); }
};

} // namespace kordane
