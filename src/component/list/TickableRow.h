#pragma once

#include <algorithm>

#include "component/base/Buttons.h"
#include "platform/core/Event.h"
#include "platform/display/Node.h"

namespace kordane {

/// A card's row with a tick box that shows the record's `selected`. A tap anywhere but on the picture toggles it.
template <class Row>
class TickableRow : public Row {
public:
    /// Bubbles, with the record whose `selected` has just been toggled.
    static constexpr EventType<std::remove_cvref_t<decltype(std::declval<Row>().data())>> TRIGGERED{"triggered"};

    TickableRow() {
        _check->touchable = false;
        this->listen(*this, Node::TAP, [this] {
            if (!_check->isEnabled()) return;
            // A listener may refill this very row.
            const auto record = this->data();
            record->selected = !record->selected;
            _check->setIsSelected(record->selected);
            this->bubble(TRIGGERED, record);
        });
    }

protected:
    void commitData() override {
        Row::commitData();
        _check->setIsSelected(this->data()->selected);
    }

    Ref<ItemCheck> _check = this->template addAt<ItemCheck>({510, 56});
};

template <class Record>
void clearTicks(const RefList<Record>& records) {
    for (const Ref<Record>& record : records) record->selected = false;
}

/// Follows a toggled record in the list of those ticked, which is in the order of ticking.
template <class Record>
void noteTick(RefList<Record>& ticked, const Ref<Record>& record) {
    std::erase(ticked, record);
    if (record->selected) ticked.push_back(record);
}

/// Whether one of the cards is so rare that the player is warned before giving it up.
template <class Record>
bool holdsPreciousCard(const RefList<Record>& records) {
    constexpr int PRECIOUS_STARS = 4;
    return std::ranges::any_of(records, [](const Ref<Record>& record) { return record->star >= PRECIOUS_STARS; });
}

} // namespace kordane
