#pragma once

#include <map>
#include <stdexcept>

#include "localserver/data/Fault.h"
#include "platform/amf/Value.h"

namespace kordane::localserver {

/// The rows of one table, in the order of their source and by id. Answers share the rows, so nothing changes them.
template <class Row>
class Table {
public:
    Table() = default;
    explicit Table(const amf::Value& rows) : _rows(rows.list<Row>()) {
        for (const auto& row : _rows) _byId.emplace(toInt(row->id), row);
    }

    Ref<Row> find(int id) const {
        const auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second;
    }

    /// Refuses the call when there is no such row.
    Ref<Row> at(int id) const {
        Ref<Row> row = find(id);
        requireArgument(row != nullptr);
        return row;
    }

    template <class Predicate>
    RefList<Row> where(Predicate matches) const {
        RefList<Row> found;
        for (const auto& row : _rows) {
            if (matches(*row)) found.push_back(row);
        }
        return found;
    }

    /// The last row that matches. A table with none for the case is broken, which fails the call rather than the
    /// server.
    template <class Predicate>
    Ref<Row> lastWhere(Predicate matches) const {
        for (auto row = _rows.rbegin(); row != _rows.rend(); ++row) {
            if (matches(**row)) return *row;
        }
        throw std::runtime_error("a table has no row for the case");
    }

    const RefList<Row>& rows() const { return _rows; }
    auto begin() const { return _rows.begin(); }
    auto end() const { return _rows.end(); }

private:
    RefList<Row> _rows;
    std::map<int, Ref<Row>> _byId;
};

} // namespace kordane::localserver
