#include "scenes/SceneResult.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneResult::scene() { return scenes::makeScene<SceneResult>(scenes::kLayerTag); }

