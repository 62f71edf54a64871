/*
 * Turns the live scene graph into JSON text, walking it depth first and only reading it. dumpStage
 * writes a header with the run time and the running screen, or with the transition and its two
 * screens, and then embeds the text dumpNode makes for each scene. Strings and fractional numbers
 * go through the trace's JSON helpers, so dumps and traces escape and format them alike.
 */
#include "engine/trace/SceneDump.h"

#include <cmath>

#include "engine/core/Node.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressBar.h"
#include "engine/nodes/Sprite.h"
#include "engine/nodes/Button.h"
#include "engine/stage/Stage.h"
#include "engine/trace/Trace.h"

namespace kite {

namespace {

// Appends to one shared string through the whole recursion, two spaces of indent a level. File,
// rect, text, percentage and selectedIndex appear only on nodes that have them; the other fields
// are written for every node.
void appendNode(const Node& n, std::string& out, int depth) {
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    // Three decimals hide float noise: 99.99999 is written as 100, and 12.34567 as 12.346.
    auto num = [](double v) { return jsonNumber(std::round(v * 1000.0) / 1000.0); };
    out += pad + "{\"class\":" + jsonQuote(n.className());
    out += ",\"tag\":" + std::to_string(n.tag()) + ",\"z\":" + std::to_string(n.z());
    std::string file = n.textureFile();
    if (!file.empty()) out += ",\"file\":" + jsonQuote(file);
    if (const auto* s = dynamic_cast<const Sprite*>(&n)) {
        const Rect& r = s->frame().rect;
        out += ",\"rect\":[" + num(r.x) + "," + num(r.y) + "," + num(r.width) + "," + num(r.height) + "]";
    }
    if (const auto* l = dynamic_cast<const Label*>(&n)) out += ",\"text\":" + jsonQuote(l->text());
    if (const auto* p = dynamic_cast<const ProgressBar*>(&n)) out += ",\"percentage\":" + num(p->percentage());
    if (const auto* t = dynamic_cast<const ToggleButton*>(&n)) out += ",\"selectedIndex\":" + std::to_string(t->selectedIndex());
    out += ",\"x\":" + num(n.position().x) + ",\"y\":" + num(n.position().y);
    out += ",\"anchorX\":" + num(n.anchor().x) + ",\"anchorY\":" + num(n.anchor().y);
    out += ",\"width\":" + num(n.contentSize().x) + ",\"height\":" + num(n.contentSize().y);
    out += ",\"scaleX\":" + num(n.scaleX()) + ",\"scaleY\":" + num(n.scaleY());
    out += ",\"rotation\":" + num(n.rotation()) + ",\"opacity\":" + std::to_string(n.opacity());
    out += std::string(",\"visible\":") + (n.visible() ? "true" : "false");
    // A node that is no sprite still gets both flips, as false.
    const auto* sprite = dynamic_cast<const Sprite*>(&n);
    out += std::string(",\"flipX\":") + (sprite && sprite->flipX() ? "true" : "false");
    out += std::string(",\"flipY\":") + (sprite && sprite->flipY() ? "true" : "false");
    Color3 c = n.color();
    out += ",\"color\":[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "]";
    out += ",\"children\":[";
    // A leaf keeps its empty brackets on one line. Otherwise the comma goes before each child but
    // the first, since JSON allows none after the last.
    if (!n.children().empty()) {
        out += "\n";
        bool first = true;
        for (const auto& child : n.children()) {
            if (!first) out += ",\n";
            first = false;
            appendNode(*child, out, depth + 1);
        }
        out += "\n" + pad;
    }
    out += "]}";
}

// A null scene gives an empty name, so the header can be written before any scene runs.
std::string screenName(const Scene* scene) { return scene ? scene->screenName() : std::string(); }

}  // namespace

std::string dumpNode(const Node& node) {
    std::string out;
    appendNode(node, out, 0);
    return out;
}

std::string dumpStage(const Stage& stage) {
    std::string out = "{\"t\":" + jsonNumber(std::round(stage.runTime() * 1e6) / 1e6);
    // Asked first because during a transition runningScene() returns the transition itself, not
    // one of the two screens.
    if (TransitionScene* tr = stage.transition()) {
        out += ",\"running\":\"transition\",\"transition\":{\"kind\":" + jsonQuote(transitionName(tr->kind())) +
               ",\"duration\":" + jsonNumber(tr->duration()) + ",\"progress\":" + jsonNumber(tr->progress()) +
               ",\"from\":" + jsonQuote(screenName(tr->from())) + ",\"to\":" + jsonQuote(screenName(tr->to())) + "}";
        // Either scene pointer is null once it has been taken out of the transition, and is then
        // written as null.
        out += ",\"scene\":\n" + (tr->to() ? dumpNode(*tr->to()) : std::string("null"));
        out += ",\n\"outgoing\":\n" + (tr->from() ? dumpNode(*tr->from()) : std::string("null"));
    } else {
        const Scene* scene = stage.runningScene();
        out += ",\"running\":" + jsonQuote(screenName(scene));
        out += ",\"scene\":\n" + (scene ? dumpNode(*scene) : std::string("null"));
    }
    return out + "\n}\n";
}

}  // namespace kite
