#pragma once
#include <string>

#include "engine/math/Vec2.h"

namespace kite {

// Measures text for labels without a box. The renderer gives the real one;
// the default estimates from the font size, so headless sizes are plausible.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // Size in design units of `text` (lines split at '\n').
    virtual Vec2 measure(const std::string& text, const std::string& font, float size) const;
};

}  // namespace kite
