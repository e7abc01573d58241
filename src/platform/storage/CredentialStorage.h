#pragma once

#include <memory>
#include <string>

#include "platform/core/Scope.h"

namespace kordane {

/// What a read of the credential storage finds.
struct Secret {
    enum class State {
        Found,
        Absent,
        Unavailable, ///< one may well be stored, but it cannot be had right now; do not take it for missing
        Lost,        ///< one was stored, but it will never be read: it was sealed under another key, or damaged
    };

    State state = State::Absent;
    std::string text{};

    bool operator==(const Secret&) const = default;
};

/// The protected place for passwords. Every change is written at once.
class CredentialStorage {
public:
    static CredentialStorage& ins() { return Scope::get<CredentialStorage>(); }
    virtual ~CredentialStorage() = default;

    virtual Secret read(const std::string& key) const = 0;
    /// False, and reported, when the text could not be stored.
    virtual bool write(const std::string& key, const std::string& text) = 0;
    virtual void remove(const std::string& key) = 0;
};

/// The passwords of one data folder: in the desktop's keyring or, where none answers, sealed in a file of the folder.
///
///     Scope::provide<CredentialStorage>(openCredentialStorage(dataDir));
std::shared_ptr<CredentialStorage> openCredentialStorage(const std::string& dataDir);

/// The same without the keyring, which it never touches.
std::shared_ptr<CredentialStorage> openSealedCredentialStorage(const std::string& dataDir);

} // namespace kordane
