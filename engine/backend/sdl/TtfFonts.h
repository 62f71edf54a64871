#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/Label.h"
#include "engine/render/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace kite {

// Lays out and rasterises label text with TrueType fonts. A font is a file
// under the asset folder ("fonts/MarkerFelt.ttf") or a system family name
// ("Arial"), which fontconfig resolves to an installed, metric-compatible
// font. Opened fonts are kept for the life of the object; a font that cannot
// be found measures as nothing and draws nothing.
class TtfFonts final : public TextRasterizer {
public:
    using Image = TextImage;

    TtfFonts();
    ~TtfFonts() override;
    TtfFonts(const TtfFonts&) = delete;
    TtfFonts& operator=(const TtfFonts&) = delete;

    Vec2 measure(const std::string& text, const std::string& font, float size) const override;

    // Draws `label`'s text laid out in its content rectangle (its box, aligned,
    // words wrapped at the box's width), `pixelsPerUnit` pixels to a design
    // unit. The text fits its rectangle at every scale: hinted glyphs do not
    // grow in proportion to the size, so where the label's size at this scale
    // would make a line wider than the rectangle (or, in a box, wrap onto more
    // lines than at the design size), it is drawn a pixel size or a few
    // smaller. False when there is nothing to draw.
    bool rasterize(const Label& label, float pixelsPerUnit, TextImage& out) const override;

    // The file a font name stands for, or "" when there is none.
    std::string resolve(const std::string& font) const;

private:
    TTF_Font* open(const std::string& font, int pixelSize) const;
    std::vector<std::string> layout(TTF_Font* f, const std::string& text, int wrapWidth) const;
    // The largest pixel size, up to the label's at this scale, whose layout
    // fits `width` pixels as rasterize() describes.
    int fittedPixelSize(const Label& label, float pixelsPerUnit, int width) const;

    mutable std::map<std::string, std::string> paths_;
    mutable std::map<std::string, std::vector<std::uint8_t>> files_;
    mutable std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace kite
