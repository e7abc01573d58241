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
/// The addresses of the quick accounts that a new one took the place of, one a line.
constexpr const char* REPLACED_QUICK_EMAILS = "oldQemails";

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

Saved read(Keys keys) {
    using State = Saved::State;
    const auto email = LocalRecord::ins().getText(keys.email);
    if (!email || email->empty()) return {};
    if (const std::string* password = unkept(keys.password)) return {State::Found, {*email, *password}};

    // A recorded e-mail whose password is not there has lost it: a damaged index reads as an empty one, and a
    // password that could not be stored leaves its e-mail behind.
    const Secret password = CredentialStorage::ins().read(keys.password);
    if (password.state == Secret::State::Unavailable) return {State::Unavailable, {*email, ""}};
    if (password.state != Secret::State::Found || password.text.empty()) return {State::Lost, {*email, ""}};
    return {State::Found, {*email, password.text}};
}

/// Stored with the next `keepOnDevice`.
void write(Keys keys, const Account& account) {
    Scope::get<UnkeptPasswords>().texts.insert_or_assign(keys.password, account.password);
    LocalRecord::ins().set(keys.email, account.email);
}

/// A quick account whose password is gone still has an address, by which the player can name the progress that they
/// lost: a new quick account does not take that away.
void keepReplacedAddress(const std::string& replacing) {
    LocalRecord& record = LocalRecord::ins();
    const auto old = record.getText(QUICK.email);
    if (!old || old->empty() || *old == replacing) return;
    std::string kept = record.getText(REPLACED_QUICK_EMAILS).value_or("");
    if (("\n" + kept + "\n").find("\n" + *old + "\n") != std::string::npos) return;
    record.set(REPLACED_QUICK_EMAILS, kept.empty() ? *old : kept + "\n" + *old);
}

void writeQuick(const Account& account, bool bound) {
    write(QUICK, account);
    LocalRecord::ins().set(HAS_BINDED, bound);
}

} // namespace

Account last() {
    const Saved saved = read(LAST);
    return saved.state == Saved::State::Found ? saved.account : Account{};
}

Saved quick() {
    return read(QUICK);
}

bool isQuick(const Account& account) {
    const Saved saved = quick();
    return saved.state == Saved::State::Found && saved.account == account;
}

bool hasBinded() {
    return LocalRecord::ins().getBool(HAS_BINDED).value_or(false);
}

void rememberLogin(const Account& account) {
    write(LAST, account);
    LocalRecord::ins().set("creator", "Qel");
    keepOnDevice();
}

void confirmLogin(const Account& account) {
    const Saved saved = quick();
    if (saved.state != Saved::State::Lost || saved.account.email != account.email) return;
    write(QUICK, account);
    keepOnDevice();
}

void rememberQuickRegistration(const Account& account) {
    keepReplacedAddress(account.email);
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
