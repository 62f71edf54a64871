#pragma once
// Helpers for the story page tests: the nodes of a running page found by what
// they show, the buttons by their place in the menu, and the voice files the
// trace has heard.
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/nodes/Button.h"
#include "engine/nodes/ButtonGroup.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/trace/Trace.h"

namespace storytest {

// The menu's buttons, in the order the page adds them.
enum class Btn { Home, Prev, Next, Voice, Naration };

inline kite::Sprite* spriteOf(const kite::Node* page, const std::string& file) {
    for (const auto& child : page->children()) {
        auto* sprite = dynamic_cast<kite::Sprite*>(child.get());
        if (sprite && sprite->textureFile() == file) return sprite;
    }
    return nullptr;
}

inline std::vector<kite::Sprite*> sprites(const kite::Node* page) {
    std::vector<kite::Sprite*> out;
    for (const auto& child : page->children())
        if (auto* s = dynamic_cast<kite::Sprite*>(child.get())) out.push_back(s);
    return out;
}

// labelLine1 onward.
inline std::vector<kite::Label*> labels(const kite::Node* page) {
    std::vector<kite::Label*> out;
    for (const auto& child : page->children())
        if (auto* l = dynamic_cast<kite::Label*>(child.get())) out.push_back(l);
    return out;
}

inline kite::Button* button(const kite::Node* page, Btn which) {
    for (const auto& child : page->children()) {
        auto* menu = dynamic_cast<kite::ButtonGroup*>(child.get());
        if (!menu) continue;
        const int i = static_cast<int>(which);
        return i < static_cast<int>(menu->children().size()) ? dynamic_cast<kite::Button*>(menu->children()[i].get())
                                                             : nullptr;
    }
    return nullptr;
}

inline int toggleIndex(const kite::Node* page, Btn which) {
    auto* toggle = dynamic_cast<kite::ToggleButton*>(button(page, which));
    return toggle ? toggle->selectedIndex() : -1;
}

// The line number (1-based) of the only red label, 0 when all are black, -1
// when the colours are anything else.
inline int redLine(const kite::Node* page) {
    int red = 0;
    std::vector<kite::Label*> ls = labels(page);
    for (int i = 0; i < static_cast<int>(ls.size()); ++i) {
        if (ls[i]->color() == kite::kRed) {
            if (red != 0) return -1;
            red = i + 1;
        } else if (!(ls[i]->color() == kite::kBlack)) {
            return -1;
        }
    }
    return red;
}

inline bool isVoice(const kite::TraceEvent& e) { return e.text("file").rfind("voice_id/", 0) == 0; }

}  // namespace storytest
