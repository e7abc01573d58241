#pragma once

#include "platform/core/Scope.h"

namespace kordane {

/// The overlay that takes every touch while a call is out. There is no count: one hide ends any number of shows.
/// The UI kit draws it.
class LoadingManager {
public:
    static constexpr double DEFAULT_ALPHA = 0.35;

    static LoadingManager& ins() { return Scope::get<LoadingManager>(); }
    virtual ~LoadingManager() = default;

    void showDataLoading() { showDataLoading(DEFAULT_ALPHA); }
    virtual void showDataLoading(double maskAlpha) = 0;
    virtual void hideDataLoading() = 0;
};

} // namespace kordane
