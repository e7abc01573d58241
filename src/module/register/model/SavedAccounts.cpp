#include "module/register/model/SavedAccounts.h"

#include "platform/storage/CredentialStorage.h"
#include "platform/storage/LocalRecord.h"

namespace kordane::savedAccounts {
namespace {

struct Keys {
    const char* email;
    const char* password;
};

constexpr Keys LAST{"email", "password"};
constexpr Keys QUICK{"qemail", "qpass"};
constexpr const char* HAS_BINDED = "hasBinded";

std::optional<Account> read(Keys keys) {
    const auto email = LocalRecord::ins().getText(keys.email);
    if (!email) return Account{};
    const Secret password = CredentialStorage::ins().read(keys.password);
    if (password.state == Secret::State::Unavailable) return std::nullopt;
    return Account{*email, password.text};
}

void write(Keys keys, const Account& account) {
    CredentialStorage::ins().write(keys.password, account.password);
    LocalRecord::ins().set(keys.email, account.email);
}

void writeQuick(const Account& account, bool bound) {
    write(QUICK, account);
    LocalRecord::ins().set(HAS_BINDED, bound);
}

} // namespace

Account last() {
    const auto account = read(LAST);
    return account && account->complete() ? *account : Account{};
}

std::optional<Account> quick() {
    return read(QUICK);
}

bool isQuick(const Account& account) {
    return LocalRecord::ins().getText(QUICK.email) == account.email && quick() == account;
}

bool hasBinded() {
    return LocalRecord::ins().getBool(HAS_BINDED).value_or(false);
}

void rememberLogin(const Account& account) {
    write(LAST, account);
    LocalRecord::ins().set("creator", "Qel");
    LocalRecord::ins().flush();
}

void rememberQuickRegistration(const Account& account) {
    writeQuick(account, false);
    rememberLogin(account);
}

void rememberBind(const Account& account) {
    writeQuick(account, true);
    write(LAST, account);
    LocalRecord::ins().flush();
}

void forget() {
    LocalRecord& record = LocalRecord::ins();
    for (const Keys keys : {LAST, QUICK}) {
        record.remove(keys.email);
        CredentialStorage::ins().remove(keys.password);
    }
    record.set(HAS_BINDED, false);
    record.flush();
}

} // namespace kordane::savedAccounts
