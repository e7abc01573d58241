#pragma once

namespace kordane {

/// Teaches `Resync` how each holding of the player is fetched again, by the commands of the modules that keep it.
void teachResyncFetches();

} // namespace kordane
