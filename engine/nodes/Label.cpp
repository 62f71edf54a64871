/*
 * Keeps a label's content size in step with its text: creation and each real text change end in
 * relayout(), which needs text, font and size already set.
 */
#include "engine/nodes/Label.h"

#include "engine/Runtime.h"

namespace kite {

std::unique_ptr<Label> Label::create(const std::string& text, const std::string& font, float size, Vec2 box, HAlign h,
                                     VAlign v) {
    auto l = std::make_unique<Label>();
    l->font_ = font;
    l->size_ = size > 0 ? size : 12;
    l->box_ = {box.x > 0 ? box.x : 0, box.y > 0 ? box.y : 0};
    l->hAlign_ = h;
    l->vAlign_ = v;
    l->text_ = text;
    l->relayout();
    return l;
}

void Label::setText(const std::string& text) {
    // Equal text keeps the revision, sparing a redraw.
    if (text == text_) return;
    text_ = text;
    ++revision_;
    relayout();
}

void Label::relayout() {
    // Both sides must be positive; a box of (200, 0) still takes the measured size.
    if (box_.x > 0 && box_.y > 0) {
        setContentSize(box_);
    } else {
        setContentSize(Runtime::get().fonts().measure(text_, font_, size_));
    }
}

}  // namespace kite
