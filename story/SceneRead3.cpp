#include "story/SceneRead3.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead3::scene() { return scenes::makeScene<SceneRead3>(kite::Node::kNoTag); }

