#pragma once

#include <string>

#include "foundation/consts/ClientConst.h"
#include "foundation/service/ServiceDelegate.h"

namespace kordane {

/// The operations that create a player and keep their place in the guide.
class GuideDelegate : public ServiceDelegate {
public:
    explicit GuideDelegate(CommandBase& command) : ServiceDelegate(ClientConst::GUIDE, command) {}

    void saveGuideStep(int step) { call("saveGuideStep", step); }
    void acquireGuideHero(const std::string& heroId) { call("acquireGuideHero", heroId); }
    void createUser(const std::string& name, Number heroId) { call("createUser", name, heroId); }
    void randNames() { call("randNames"); }
};

} // namespace kordane
