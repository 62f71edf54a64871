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

    bool rasterize(const Label& label, float pixelsPerUnit, TextImage& out) const override;

    // The file a font name stands for, or "" when there is none.
    std::string resolve(const std::string& font) const;

private:
    TTF_Font* open(const std::string& font, int pixelSize) const;
    std::vector<std::string> layout(TTF_Font* f, const std::string& text, int wrapWidth) const;

    mutable std::map<std::string, std::string> paths_;
    mutable std::map<std::string, std::vector<std::uint8_t>> files_;
    mutable std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace kite
