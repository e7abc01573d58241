#include "platform/storage/CredentialStorage.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/storage/Keyring.h"
#include "platform/storage/PrivateFile.h"
#include "platform/storage/Seal.h"

namespace kordane {
namespace {

constexpr const char* IN_KEYRING = "keyring";
constexpr const char* SEALED = "sealed";

/// An index in the data folder says of every key where its text is: sealed in the index itself, or in the keyring
/// under the folder's name at that time. So the index alone decides what is absent, and a keyring that does not
/// answer cannot make a password look missing.
class FolderCredentials : public CredentialStorage {
public:
    FolderCredentials(const std::string& dataDir, bool usesKeyring)
        : _folder((std::filesystem::current_path() / dataDir / "").lexically_normal()),
          _index(_folder / "credentials.json"),
          _seal(PrivateFile(_folder / "credentials.key")),
          _usesKeyring(usesKeyring) {}

    Secret read(const std::string& key) const override {
        const auto index = _index.readObject();
        if (!index) return {Secret::State::Unavailable};
        if (!index->contains(key)) return {Secret::State::Absent};
        return fetch(key, index->at(key));
    }

    bool write(const std::string& key, const std::string& text) override {
        auto index = _index.readObject();
        if (!index) return false;
        if (_usesKeyring && keyring::store(_folder, key, text)) {
            (*index)[key] = {{IN_KEYRING, _folder.string()}};
        } else if (const auto sealed = _seal.close(text)) {
            (*index)[key] = {{SEALED, *sealed}};
        } else {
            return false;
        }
        return _index.writeObject(*index);
    }

    void remove(const std::string& key) override {
        auto index = _index.readObject();
        if (!index || index->erase(key) == 0) return;
        if (_index.writeObject(*index) && _usesKeyring) keyring::clear(_folder, key);
    }

private:
    static std::optional<std::string> textAt(const nlohmann::json& entry, const char* place) {
        if (!entry.contains(place) || !entry[place].is_string()) return std::nullopt;
        return entry[place].get<std::string>();
    }

    Secret fetch(const std::string& key, const nlohmann::json& entry) const {
        std::optional<std::string> text;
        if (const auto folder = textAt(entry, IN_KEYRING)) {
            // The keyring may be locked, or not run at this time.
            if (_usesKeyring) text = keyring::lookUp(*folder, key);
            return text ? Secret{Secret::State::Found, *text} : Secret{Secret::State::Unavailable};
        }
        if (const auto sealed = textAt(entry, SEALED)) text = _seal.open(*sealed);
        if (text) return {Secret::State::Found, *text};
        // A key that can be read and is whole opens what it sealed, whenever it is asked again; a missing or
        // unreadable key may yet come back.
        return {_seal.hasKey() ? Secret::State::Lost : Secret::State::Unavailable};
    }

    std::filesystem::path _folder;
    PrivateFile _index;
    Seal _seal;
    bool _usesKeyring;
};

} // namespace

std::shared_ptr<CredentialStorage> openCredentialStorage(const std::string& dataDir) {
    return std::make_shared<FolderCredentials>(dataDir, true);
}

std::shared_ptr<CredentialStorage> openSealedCredentialStorage(const std::string& dataDir) {
    return std::make_shared<FolderCredentials>(dataDir, false);
}

} // namespace kordane
