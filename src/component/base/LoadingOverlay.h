#pragma once

#include "foundation/manager/LoadingManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"

namespace kordane {

/// The veil and spinner that take every touch while a call is out. Built on first use and then reused.
class LoadingOverlay : public LoadingManager {
public:
    using LoadingManager::showDataLoading;
    void showDataLoading(double maskAlpha) override;
    void hideDataLoading() override;

    bool isShown() const { return _view && _view->stage(); }

private:
    void build();

    Ref<Node> _view;
    Ref<Quad> _veil;
    Ref<MovieClip> _spinner;
};

} // namespace kordane
