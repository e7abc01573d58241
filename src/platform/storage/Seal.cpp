/*
 * Turns a text into hex digits and back with libsodium's secretbox. The digits hold nonce,
 * authentication tag and ciphertext, in that order, so `open` needs nothing else but the key file.
 * `close` alone creates a key; `open` and `hasKey` just read it.
 */
#include "platform/storage/Seal.h"

#include <sodium.h>

namespace kordane {
namespace {

constexpr size_t NONCE_SIZE = crypto_secretbox_NONCEBYTES;
constexpr size_t SEAL_OVERHEAD = NONCE_SIZE + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* bytesOf(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::optional<std::string> Seal::close(const std::string& text) const {
    auto key = _keyFile.read();
    if (!key || sodium_init() < 0) return std::nullopt;
    // A missing key file reads as empty and so gets a new key, while an unreadable one has already
    // ended the call. The key is written before its first use, since a text sealed under an
    // unsaved key could not be opened again.
    if (key->size() != crypto_secretbox_KEYBYTES) {
        key->resize(crypto_secretbox_KEYBYTES);
        crypto_secretbox_keygen(bytesOf(*key));
        if (!_keyFile.write(*key)) return std::nullopt;
    }

    std::string box(SEAL_OVERHEAD + text.size(), '\0');
    randombytes_buf(box.data(), NONCE_SIZE);
    crypto_secretbox_easy(bytesOf(box) + NONCE_SIZE, bytesOf(text), text.size(), bytesOf(box), bytesOf(*key));

    // A text of 5 bytes gives a box of 24 + 16 + 5 = 45, so 90 digits and the terminating zero
    // that `sodium_bin2hex` adds.
    std::string hex(2 * box.size() + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytesOf(box), box.size());
    hex.pop_back();
    return hex;
}

bool Seal::hasKey() const {
    const auto key = _keyFile.read();
    return key && key->size() == crypto_secretbox_KEYBYTES;
}

std::optional<std::string> Seal::open(const std::string& sealed) const {
    const auto key = _keyFile.read();
    if (!key || key->size() != crypto_secretbox_KEYBYTES || sodium_init() < 0) return std::nullopt;

    std::string box(sealed.size() / 2, '\0');
    // The size is checked first because the subtraction below would wrap around for a shorter box.
    if (box.size() < SEAL_OVERHEAD ||
        sodium_hex2bin(bytesOf(box), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0) {
        return std::nullopt;
    }

    std::string text(box.size() - SEAL_OVERHEAD, '\0');
    if (crypto_secretbox_open_easy(bytesOf(text), bytesOf(box) + NONCE_SIZE, box.size() - NONCE_SIZE, bytesOf(box),
                                   bytesOf(*key)) != 0) {
        return std::nullopt;
    }
    return text;
}

} // namespace kordane
