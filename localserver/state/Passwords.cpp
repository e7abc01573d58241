/*
 * Hashes and checks passwords with libsodium, and lets a call put that slow work off.
 * `PasswordWork` answers from its maps or notes the question and throws; `makePending` then fills
 * the maps, and the repeated call finds its answer.
 */
#include "localserver/state/Passwords.h"

#include <stdexcept>

#include <sodium.h>

namespace kordane::localserver {

namespace {

void startSodium() {
    // Returns 1 when it has already run, so calling it before each use does no harm.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

} // namespace

std::string hashPassword(const std::string& password, HashCost cost) {
    startSodium();
    const bool full = cost == HashCost::Full;
    char hash[crypto_pwhash_STRBYTES];
    // The string holds a random salt and the cost, so verifying needs no `HashCost`, and hashing
    // one password twice gives different strings.
    if (crypto_pwhash_str(hash, password.data(), password.size(),
                          full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
        throw std::runtime_error("no memory to hash a password");
    }
    return hash;
}

bool matchesPassword(const std::string& password, const std::string& hash) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string randomPassword() {
    startSodium();
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits for each byte and the closing null: 12 bytes give 24 characters.
    char hex[2 * sizeof bytes + 1];
    return sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
}

std::string PasswordWork::hash(const std::string& password) {
    if (const auto made = _hashes.find(password); made != _hashes.end()) return made->second;
    _toHash = password;
    throw Pending();
}

bool PasswordWork::matches(const std::string& password, const std::string& hash) {
    std::pair<std::string, std::string> question(password, hash);
    if (const auto known = _matches.find(question); known != _matches.end()) return known->second;
    _toMatch = std::move(question);
    throw Pending();
}

const std::string& PasswordWork::freshPassword() {
    // Drawn once and kept, since `_hashes` is keyed by the password: a new one on each run would
    // never find its hash, and the call would stay pending.
    if (!_fresh) _fresh = randomPassword();
    return *_fresh;
}

void PasswordWork::makePending() {
    if (_toHash) _hashes.emplace(*_toHash, hashPassword(*_toHash, _cost));
    if (_toMatch) _matches.emplace(*_toMatch, matchesPassword(_toMatch->first, _toMatch->second));
    _toHash.reset();
    _toMatch.reset();
}

} // namespace kordane::localserver
