#pragma once
#include <memory>
#include <string>

#include "engine/core/Node.h"

namespace kite {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a font file ("fonts/MarkerFelt.ttf") or a system font name
// ("Arial"), at a size, in a colour. With a box the text is laid out and
// aligned inside it and the box is the content size; without one the content
// size is the text's own.
class Label : public Node {
public:
    static std::unique_ptr<Label> create(const std::string& text, const std::string& font, float size,
                                         Vec2 box = {0, 0}, HAlign h = HAlign::Center, VAlign v = VAlign::Top);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const std::string& font() const { return font_; }
    float fontSize() const { return size_; }
    Vec2 box() const { return box_; }
    HAlign hAlign() const { return hAlign_; }
    VAlign vAlign() const { return vAlign_; }
    // Changes whenever the text changes; a renderer draws the text again when
    // this or the colour changed.
    std::uint64_t revision() const { return revision_; }

    std::string className() const override { return "Label"; }

private:
    void relayout();
    std::string text_;
    std::string font_;
    float size_ = 12;
    Vec2 box_;
    HAlign hAlign_ = HAlign::Center;
    VAlign vAlign_ = VAlign::Top;
    std::uint64_t revision_ = 1;
};

}  // namespace kite
