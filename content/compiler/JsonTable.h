#pragma once

#include <filesystem>

#include "platform/amf/RecordType.h"

/// Reads JSON sources into records, strictly: broken JSON, an unknown field, a value of the wrong type or an id that is
/// used twice throws `std::runtime_error` with the file's name and the reason.
namespace kordane::content {

/// An array of rows, as a list of records.
amf::Value readTable(const std::filesystem::path& file, const amf::RecordType& type);

/// One object, as a record.
amf::Value readRecord(const std::filesystem::path& file, const amf::RecordType& type);

} // namespace kordane::content
