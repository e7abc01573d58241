#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/amf/Number.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace kordane {

/// Helpers for lists.
struct ArrayUtil {
    /// Each entry is equally likely; an empty list gives none.
    template <class List>
    static std::optional<typename List::value_type> getRandomItem(const List& list) {
        if (list.empty()) return std::nullopt;
        return list[toInt<size_t>(Random::ins().next() * static_cast<double>(list.size()))];
    }

    template <class List, class Entry>
    static bool contains(const List& list, const Entry& entry) {
        return std::find(list.begin(), list.end(), entry) != list.end();
    }

    /// The first record whose field has that value, or null: `findBy(heroes, &UserHero::id, id)`.
    template <class T, class Field, class Wanted>
    static Ref<T> findBy(const RefList<T>& list, Field T::*field, const Wanted& wanted) {
        for (const Ref<T>& record : list) {
            if ((*record).*field == wanted) return record;
        }
        return nullptr;
    }
};

} // namespace kordane
