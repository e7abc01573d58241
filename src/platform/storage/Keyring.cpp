/*
 * Keeps, finds and deletes texts in the desktop's keyring through libsecret's blocking calls. Each
 * call builds the same schema afresh and passes the folder and key as its attributes, so an entry
 * is found again only under the pair it was stored with.
 */
#include "platform/storage/Keyring.h"

#include <memory>

#include <libsecret/secret.h>

namespace kordane::keyring {
namespace {

constexpr const char* FOLDER = "folder";
constexpr const char* KEY = "key";

auto schema() {
    return std::unique_ptr<SecretSchema, decltype(&secret_schema_unref)>(
        secret_schema_new("com.game.kordane.Password", SECRET_SCHEMA_NONE, FOLDER, SECRET_SCHEMA_ATTRIBUTE_STRING, KEY,
                          SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr),
        &secret_schema_unref);
}

} // namespace

std::optional<std::string> lookUp(const std::string& folder, const std::string& key) {
    const std::unique_ptr<gchar, decltype(&secret_password_free)> text(
        secret_password_lookup_sync(schema().get(), nullptr, nullptr, FOLDER, folder.c_str(), KEY, key.c_str(),
                                    nullptr),
        &secret_password_free);
    // With no place given for an error, an absent entry and a failed lookup both arrive as null.
    if (!text) return std::nullopt;
    return text.get();
}

bool store(const std::string& folder, const std::string& key, const std::string& text) {
    // The keyring takes nothing but well-formed texts.
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) return false;
    const std::string label = "Kordane (" + key + ")";
    // The check above also refuses a zero byte, at which `c_str` would cut the text short.
    return secret_password_store_sync(schema().get(), SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), nullptr,
                                      nullptr, FOLDER, folder.c_str(), KEY, key.c_str(), nullptr);
}

void clear(const std::string& folder, const std::string& key) {
    secret_password_clear_sync(schema().get(), nullptr, nullptr, FOLDER, folder.c_str(), KEY, key.c_str(), nullptr);
}

} // namespace kordane::keyring
