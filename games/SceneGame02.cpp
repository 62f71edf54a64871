#include "games/SceneGame02.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneGame02::scene() { return scenes::makeScene<SceneGame02>(scenes::kLayerTag); }

