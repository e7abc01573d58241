#pragma once

#include "module/register/model/Account.h"

/// The two accounts that the device remembers: the one last used and the quick one. Their e-mails are in the local
/// record and their passwords in the credential storage. Every change is flushed at once. A password that the storage
/// would not take is held for the run and offered to it again at each later change, at `keepOnDevice`, and each time
/// the application goes to the background or comes back.
namespace kordane::savedAccounts {

/// What the device holds of one account.
struct Saved {
    enum class State {
        None,
        Found,
        Unavailable, ///< its password cannot be had right now
        Lost,        ///< its e-mail is recorded, but its password will never be read again
    };

    State state = State::None;
    /// Without the password unless it is found.
    Account account{};
};

/// Empty unless both of its texts can be had.
Account last();
Saved quick();
bool isQuick(const Account& account);
/// Whether the quick account has been bound to credentials of the player's choice.
bool hasBinded();

void rememberLogin(const Account& account);
/// After a login that succeeded: the quick account's password, where it was lost and this is that account, is kept
/// again.
void confirmLogin(const Account& account);
/// The address of the quick account that it replaces stays in the record.
void rememberQuickRegistration(const Account& account);
void rememberBind(const Account& account);
void forget();

/// Tries again to store whatever could not be stored so far; true once both accounts are on the device.
bool keepOnDevice();

} // namespace kordane::savedAccounts
