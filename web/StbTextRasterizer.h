#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"

namespace kite {

// Label text through stb_truetype, for builds without SDL_ttf: fonts are read
// through the asset source, a font file under the asset folder
// ("fonts/MarkerFelt.ttf") or, for a system family name ("Arial"), the one
// file given at construction. Sizes, line spacing and baselines follow the
// desktop's rasteriser (a size is the em in pixels; a line is the font's
// ascent, descent and gap; glyphs advance by whole pixels, as hinted glyphs
// do), so the same labels take the same room. A font that cannot be read
// measures by the estimate and draws nothing. The rasteriser owns the fonts
// it read.
class StbTextRasterizer final : public TextRasterizer {
public:
    explicit StbTextRasterizer(std::string familyFile);
    ~StbTextRasterizer() override;

    Vec2 measure(const std::string& text, const std::string& font, float size) const override;
    bool rasterize(const Label& label, float pixelsPerUnit, TextImage& out) const override;

private:
    struct Face;
    struct Metrics {
        float scale = 0;
        int ascent = 0;
        int lineSkip = 0;
    };
    const Face* face(const std::string& font) const;
    static Metrics metrics(const Face& f, float pixelSize);
    static int lineWidth(const Face& f, const Metrics& m, const std::string& line);
    static void drawLine(const Face& f, const Metrics& m, const std::string& line, int x, int y, TextImage& out);

    std::string familyFile_;
    mutable std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace kite
