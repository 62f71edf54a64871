#include "engine/nodes/ProgressBar.h"

#include <algorithm>

namespace kite {

std::unique_ptr<ProgressBar> ProgressBar::create(std::unique_ptr<Sprite> sprite) {
    auto p = std::make_unique<ProgressBar>();
    if (sprite) p->setContentSize(sprite->contentSize());
    p->sprite_ = std::move(sprite);
    return p;
}

Rect ProgressBar::shownRect() const {
    const float f = std::clamp(percent_ / 100.0f, 0.0f, 1.0f);
    const Vec2 size = contentSize();
    // Along an axis with rate 1 the shown part grows from the midpoint; with
    // rate 0 that axis is shown whole.
    auto axis = [f](float mid, float rate, float length, float& start, float& extent) {
        float part = 1.0f - rate * (1.0f - f);
        float lo = mid * (1.0f - part);
        start = lo * length;
        extent = part * length;
    };
    Rect r;
    axis(std::clamp(midpoint_.x, 0.0f, 1.0f), std::clamp(rate_.x, 0.0f, 1.0f), size.x, r.x, r.width);
    axis(std::clamp(midpoint_.y, 0.0f, 1.0f), std::clamp(rate_.y, 0.0f, 1.0f), size.y, r.y, r.height);
    return r;
}

}  // namespace kite
