#include "scenes/SceneBye.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneBye::scene() { return scenes::makeScene<SceneBye>(scenes::kLayerTag); }

