#pragma once

#include <array>
#include <functional>
#include <utility>

#include "component/base/BasePanel.h"

namespace kordane {

/// The star filter of the hero and equipment lists. Its owner keeps it, so its boxes stay as they were left.
class FilterPanel : public BasePanel {
public:
    FilterPanel();

    /// Opens it; confirming hands back those of the records whose star is ticked.
    template <class T>
    void filter(RefList<T> sourceData, Callback<RefList<T>> callBackFun) {
        _confirmed = [this, sourceData = std::move(sourceData), callBackFun = std::move(callBackFun)]() mutable {
            std::erase_if(sourceData, [this](const Ref<T>& record) { return !shows(record->star); });
            callBackFun(std::move(sourceData));
        };
        open(OPENER_Y);
    }

private:
    static constexpr double OPENER_Y = 400;

    bool shows(int star) const;

    std::array<Ref<Check>, 6> _stars;
    std::function<void()> _confirmed;
};

} // namespace kordane
