#include "scenes/SceneTamat.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneTamat::scene() { return scenes::makeScene<SceneTamat>(scenes::kLayerTag); }

