#pragma once

#include "module/guide/views/story/StoryScene.h"

// The tale of the crown, scene by scene. Each function fills an empty scene.
namespace kordane::screenplay {

void peace(StoryScene& scene);
void raid(StoryScene& scene);
void sealing(StoryScene& scene);
void beasts(StoryScene& scene);
void heirs(StoryScene& scene);
void road(StoryScene& scene);
void title(StoryScene& scene);

} // namespace kordane::screenplay
