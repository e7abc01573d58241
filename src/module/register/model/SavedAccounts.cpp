#include "module/register/model/SavedAccounts.h"

#include <map>
#include <string>

#include "platform/core/Owner.h"
#include "platform/device/Device.h"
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

/// The passwords of this run that are yet to reach the credential storage, by key. Without them, the next run would
/// find no quick account and make another one.
class UnkeptPasswords : public Owner {
public:
    UnkeptPasswords() {
        // The player may have gone to unlock the keyring, or to make room.
        for (const auto change : {Device::DEACTIVATE, Device::ACTIVATE})
            listen(Device::ins(), change, [] { keepOnDevice(); });
    }

    std::map<std::string, std::string, std::less<>> texts;
};

const std::string* unkept(std::string_view key) {
    const auto* passwords = Scope::find<UnkeptPasswords>();
    if (!passwords) return nullptr;
    const auto found = passwords->texts.find(key);
    return found == passwords->texts.end() ? nullptr : &found->second;
}

std::optional<Account> read(Keys keys) {
    const auto email = LocalRecord::ins().getText(keys.email);
    if (!email) return Account{};
    if (const std::string* password = unkept(keys.password)) return Account{*email, *password};
    const Secret password = CredentialStorage::ins().read(keys.password);
    if (password.state == Secret::State::Unavailable) return std::nullopt;
    return Account{*email, password.text};
}

/// Stored with the next `keepOnDevice`.
void write(Keys keys, const Account& account) {
    Scope::get<UnkeptPasswords>().texts.insert_or_assign(keys.password, account.password);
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
    keepOnDevice();
}

void rememberQuickRegistration(const Account& account) {
    writeQuick(account, false);
    rememberLogin(account);
}

void rememberBind(const Account& account) {
    writeQuick(account, true);
    write(LAST, account);
    keepOnDevice();
}

void forget() {
    LocalRecord& record = LocalRecord::ins();
    for (const Keys keys : {LAST, QUICK}) {
        record.remove(keys.email);
        Scope::get<UnkeptPasswords>().texts.erase(keys.password);
        CredentialStorage::ins().remove(keys.password);
    }
    record.set(HAS_BINDED, false);
    keepOnDevice();
}

bool keepOnDevice() {
    auto& passwords = Scope::get<UnkeptPasswords>().texts;
    std::erase_if(passwords,
                  [](const auto& entry) { return CredentialStorage::ins().write(entry.first, entry.second); });
    const bool recorded = LocalRecord::ins().flush();
    return passwords.empty() && recorded;
}

} // namespace kordane::savedAccounts
