/*
 * Turns each login operation into one named remote call whose arguments follow the name in a fixed
 * order; the outcome does not come back through these methods, which return nothing.
 */
#pragma once

#include "foundation/service/ServiceDelegate.h"
#include "module/register/model/Account.h"

namespace kordane {

/// The operations of the login service.
class CommonDelegate : public ServiceDelegate {
public:
    explicit CommonDelegate(CommandBase& command) : ServiceDelegate(ClientConst::COMMON, command) {}

    void listServers() const { call("listServers"); }
    void registUser(const Account& account) const { call("registUser", account.email, account.password); }
    void loginUser(const Account& account) const { call("loginUser", account.email, account.password); }
    void checkDicVersion(int currentVersion) const { call("checkDicVersion", currentVersion); }
    void quickRegistMUser() const { call("quickRegistMUser"); }
    // All four texts have the same type, so a swap would compile: the existing account goes first,
    // the chosen one second.
    void bindQuickRegistMUser(const Account& quick, const Account& chosen) const {
        call("bindQuickRegistMUser", quick.email, quick.password, chosen.email, chosen.password);
    }
};

} // namespace kordane
