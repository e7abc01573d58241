/*
 * Serves what comes before play: the server list, registration and login, for full accounts and
 * for guests with made-up credentials. Login and the binding of a guest account both pass through
 * the same password check, which also keeps count of the tries.
 */
#include "localserver/rules/NewPlayers.h"
#include "localserver/services/Services.h"

namespace kordane::localserver {

namespace {

constexpr int SERVER_ID = 1;
constexpr int NEW_SERVER = 1;

Account verifiedAccount(Call& call) {
    const std::optional<Account> account = call.database.account(call.text(0));
    const std::string password = call.text(1);
    constexpr const char* WRONG = "用户名或密码错误";
    // An unknown e-mail and a wrong password get the same message, so the answer does not tell
    // which it was. Overlong passwords stop here, before any hashing.
    require(account && password.size() <= MAX_CREDENTIAL_BYTES, WRONG);
    // Asked before the password is compared, so during a lockout even the right one is refused.
    require(call.logins.mayTry(account->userId, call.now), "密码错误次数太多，请稍后再试");
    const bool right = call.passwords.matches(password, account->passwordHash);
    call.logins.record(account->userId, right, call.now);
    require(right, WRONG);
    return *account;
}

Value listServers(Call& call) {
    auto server = std::make_shared<Server>();
    server->id = SERVER_ID;
    server->serverName = call.tables.rules.serverName;
    server->serverStatus = NEW_SERVER;
    server->amfUrl = call.settings.baseUrl + AMF_PATH;
    // The server counts as visited only once the caller has a player on it.
    return Value::map({{"allServers", Value::array({server})},
                       {"lastServers", call.find(call.userId) ? Value::array({server}) : Value::array()}});
}

Value registUser(Call& call) {
    return addAccount(call, call.text(0), call.text(1));
}

Value loginUser(Call& call) {
    return std::to_string(verifiedAccount(call).userId);
}

Value quickRegistMUser(Call& call) {
    const int userId = call.database.nextUserId();
    // If the address is taken, underscores go in front until one is free: guest7, _guest7,
    // __guest7.
    std::string email = "guest" + std::to_string(userId) + "@kordane.invalid";
    while (call.database.account(email)) email.insert(0, "_");
    const std::string password = call.passwords.freshPassword();
    saveCredentials(call, userId, email, password, true);
    return Value::map({{"email", email}, {"unEnPassword", password}});
}

Value bindQuickRegistMUser(Call& call) {
    const Account account = verifiedAccount(call);
    require(account.quick, "这个账号已经绑定过了");
    // Arguments 0 and 1 were the guest's credentials, 2 and 3 are the new ones. The user id stays,
    // and with it the player.
    saveCredentials(call, account.userId, call.text(2), call.text(3));
    return true;
}

} // namespace

Operations commonOperations() {
    return {{"listServers", listServers},
            {"registUser", registUser},
            {"loginUser", loginUser},
            {"quickRegistMUser", quickRegistMUser},
            {"bindQuickRegistMUser", bindQuickRegistMUser}};
}

} // namespace kordane::localserver
