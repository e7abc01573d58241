#pragma once

#include <map>
#include <string_view>

#include "component/base/EfMc.h"

namespace kordane {

/// Plays the short frame animations of swings, casts, hits and heals on the cards. A clip that has ended is used again.
class EffectMovieManager {
public:
    static EffectMovieManager& ins() { return Scope::get<EffectMovieManager>(); }

    /// Adds the effects' atlases to the interface holder's queue, the first time only.
    void enqueueAtlases();

    /// Plays once inside a card's box. An unknown key plays nothing.
    void showEff(Node& target, std::string_view key, bool isLead);
    void stopAll();

private:
    /// All clips made, by key; those without a parent are free.
    std::map<std::string_view, RefList<EfMc>> _clips;
    bool _enqueued = false;
};

} // namespace kordane
