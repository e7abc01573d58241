#pragma once

#include <optional>
#include <string>

#include "platform/storage/PrivateFile.h"

namespace kordane {

/// Encrypts and authenticates texts under a random key, which it keeps in a file and makes on first need.
class Seal {
public:
    explicit Seal(PrivateFile keyFile) : _keyFile(std::move(keyFile)) {}

    /// Printable. None when no key can be had.
    std::optional<std::string> close(const std::string& text) const;
    /// None when the key is missing or another, or the sealed text was changed.
    std::optional<std::string> open(const std::string& sealed) const;
    /// Whether a well-formed key can be read now.
    bool hasKey() const;

private:
    PrivateFile _keyFile;
};

} // namespace kordane
