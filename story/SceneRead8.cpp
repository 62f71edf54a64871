#include "story/SceneRead8.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead8::scene() { return scenes::makeScene<SceneRead8>(kite::Node::kNoTag); }

