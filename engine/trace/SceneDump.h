#pragma once
#include <string>

namespace kite {

class Node;
class Stage;

// The scene graph as JSON: every node with its class, tag, z, texture file,
// texture rectangle, label text, position, anchor, content size, scale,
// rotation, opacity, visibility, flips, colour and children.
std::string dumpNode(const Node& node);
// The running scene, with a header saying which screen runs or that a
// transition runs (then both of its scenes are given).
std::string dumpStage(const Stage& stage);

}  // namespace kite
