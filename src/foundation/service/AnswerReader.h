#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/amf/Value.h"

namespace kordane {

/// Turns an answer into the type that its command expects, or into none when it is empty or of another type.
template <class Answer>
struct AnswerReader;

/// A map, read by key.
template <>
struct AnswerReader<amf::Value> {
    static std::optional<amf::Value> read(const amf::Value& data) {
        // A map without entries may travel as an array.
        const bool keyed = data.isMap() || data.recordType() || (data.isList() && data.size() == 0);
        return keyed ? std::optional(data) : std::nullopt;
    }
};

template <class T>
struct AnswerReader<Ref<T>> {
    static std::optional<Ref<T>> read(const amf::Value& data) {
        const Ref<T> record = data.record<T>();
        return record ? std::optional(record) : std::nullopt;
    }
};

/// An absent list is an empty one; entries of another type are left out.
template <class Entry>
struct AnswerReader<std::vector<Entry>> {
    static std::optional<std::vector<Entry>> read(const amf::Value& data) {
        if (!data.isList() && !data.isNull()) return std::nullopt;
        std::vector<Entry> entries;
        for (const amf::Value& item : data.items()) {
            if (auto entry = AnswerReader<Entry>::read(item)) entries.push_back(std::move(*entry));
        }
        return entries;
    }
};

/// For an answer in which an absent list means failure, unlike an empty one.
template <class T>
struct PresentList {
    RefList<T> records;
};

template <class T>
struct AnswerReader<PresentList<T>> {
    static std::optional<PresentList<T>> read(const amf::Value& data) {
        return data.isList() ? std::optional(PresentList<T>{data.list<T>()}) : std::nullopt;
    }
};

/// The same for entries that are read by key.
struct PresentItems {
    std::vector<amf::Value> items;
};

template <>
struct AnswerReader<PresentItems> {
    static std::optional<PresentItems> read(const amf::Value& data) {
        return data.isList() ? std::optional(PresentItems{data.items()}) : std::nullopt;
    }
};

/// For a command that takes every answer but none as done, whatever its shape.
struct Answered {
    amf::Value value;
};

template <>
struct AnswerReader<Answered> {
    static std::optional<Answered> read(const amf::Value& data) {
        return data.isNull() ? std::nullopt : std::optional(Answered{data});
    }
};

template <>
struct AnswerReader<Number> {
    static std::optional<Number> read(const amf::Value& data) {
        return isSet(data.toNumber()) ? std::optional(data.toNumber()) : std::nullopt;
    }
};

template <>
struct AnswerReader<int> {
    static std::optional<int> read(const amf::Value& data) {
        return isSet(data.toNumber()) ? std::optional(data.toInt()) : std::nullopt;
    }
};

/// A text that is not empty, or a number in decimal.
template <>
struct AnswerReader<std::string> {
    static std::optional<std::string> read(const amf::Value& data) {
        return data.toText().empty() ? std::nullopt : std::optional(data.toText());
    }
};

/// Any answer will do: whether it is truthy.
template <>
struct AnswerReader<bool> {
    static std::optional<bool> read(const amf::Value& data) { return data.truthy(); }
};

} // namespace kordane
