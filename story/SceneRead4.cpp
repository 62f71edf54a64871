#include "story/SceneRead4.h"

#include "scenes/SceneConventions.h"

std::unique_ptr<kite::Scene> SceneRead4::scene() { return scenes::makeScene<SceneRead4>(kite::Node::kNoTag); }

