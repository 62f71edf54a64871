/*
 * Measures and draws label text with stb_truetype, one code point at a time. Both paths fetch a
 * cached face, derive whole-pixel metrics for a size, split the text with wrapText and go through
 * the lines. Measuring sums the advances; rasterizing first picks a size that fits, then places
 * each line by the label's alignment and writes glyph coverage into the alpha channel. lineWidth
 * and drawLine must advance the pen by the same rounding, or wrapping and alignment no longer
 * match what is drawn.
 */
#include "web/StbTextRasterizer.h"

#include <algorithm>
#include <cmath>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "engine/io/AssetSource.h"
#include "engine/nodes/Label.h"
#include "engine/render/TextLayout.h"

namespace kite {

// The font info keeps pointing into `bytes`, so the two stay together and the bytes must not
// change once the font is initialised. Faces are held by unique_ptr, which keeps their address
// fixed while the map grows.
struct StbTextRasterizer::Face {
    std::vector<std::uint8_t> bytes;  // the font reads its file as it draws
    stbtt_fontinfo info{};
    bool ok = false;
};

StbTextRasterizer::StbTextRasterizer(std::string familyFile) : familyFile_(std::move(familyFile)) {}
// Defined here, where Face is complete, because destroying the map of unique_ptrs needs its full
// type.
StbTextRasterizer::~StbTextRasterizer() = default;

// Returns the face for a font name, reading it on first use, or null if it has no usable font.
// Failures are cached too, so a bad name costs one read and not one per label. An empty name reads
// nothing and ends as a failure.
const StbTextRasterizer::Face* StbTextRasterizer::face(const std::string& font) const {
    auto it = faces_.find(font);
    if (it != faces_.end()) return it->second->ok ? it->second.get() : nullptr;
    auto f = std::make_unique<Face>();
    if (namesFontFile(font)) readFontFile(font, f->bytes);
    else if (!font.empty()) assetSource().read(familyFile_, f->bytes);
    if (!f->bytes.empty()) {
        const int offset = stbtt_GetFontOffsetForIndex(f->bytes.data(), 0);
        f->ok = offset >= 0 && stbtt_InitFont(&f->info, f->bytes.data(), offset) != 0;
    }
    // Taken before the move below, which leaves `f` empty; the Face itself stays where it is.
    const Face* result = f->ok ? f.get() : nullptr;
    faces_.emplace(font, std::move(f));
    return result;
}

// Scales font units to pixels and rounds up, so that no line is cut short. With 2048 units to the
// em at 16 pixels the scale is 1/128: an ascent of 1854 gives 14.48, so 15; with a descent of -434
// and a gap of 67 the line skip is 2355/128 = 18.4, so 19.
StbTextRasterizer::Metrics StbTextRasterizer::metrics(const Face& f, float pixelSize) {
    Metrics m;
    m.scale = stbtt_ScaleForMappingEmToPixels(&f.info, pixelSize);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f.info, &ascent, &descent, &gap);
    m.ascent = static_cast<int>(std::ceil(ascent * m.scale));
    // The descent is negative below the baseline, so subtracting it adds its depth.
    m.lineSkip = static_cast<int>(std::ceil((ascent - descent + gap) * m.scale));
    return m;
}

int StbTextRasterizer::lineWidth(const Face& f, const Metrics& m, const std::string& line) {
    float pen = 0;
    int previous = 0;
    for (std::size_t i = 0; i < line.size();) {
        const int cp = static_cast<int>(nextCodePoint(line, i));
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &bearing);
        // Kerning and advance are rounded separately, as in drawLine; rounding their sum could
        // differ by a pixel.
        if (previous) pen += std::round(stbtt_GetCodepointKernAdvance(&f.info, previous, cp) * m.scale);
        pen += std::round(advance * m.scale);
        previous = cp;
    }
    return static_cast<int>(std::ceil(pen));
}

// Draws one line with its top left at (x, y) in the image, changing alpha only. Whatever falls
// outside the image is dropped pixel by pixel, so x and y may be negative.
void StbTextRasterizer::drawLine(const Face& f, const Metrics& m, const std::string& line, int x, int y,
                                 TextImage& out) {
    float pen = static_cast<float>(x);
    const int baseline = y + m.ascent;
    int previous = 0;
    std::vector<std::uint8_t> glyph;
    for (std::size_t i = 0; i < line.size();) {
        const int cp = static_cast<int>(nextCodePoint(line, i));
        if (previous) pen += std::round(stbtt_GetCodepointKernAdvance(&f.info, previous, cp) * m.scale);
        previous = cp;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &bearing);
        // The pen starts on a whole pixel and moves by whole pixels, so this comes out as 0 and
        // each glyph has the same shape wherever it stands.
        const float shift = pen - std::floor(pen);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetCodepointBitmapBoxSubpixel(&f.info, cp, m.scale, m.scale, shift, 0, &x0, &y0, &x1, &y1);
        const int gw = x1 - x0, gh = y1 - y0;
        if (gw > 0 && gh > 0) {
            glyph.assign(static_cast<std::size_t>(gw) * gh, 0);
            stbtt_MakeCodepointBitmapSubpixel(&f.info, glyph.data(), gw, gh, gw, m.scale, m.scale, shift, 0, cp);
            // The box is relative to the pen and the baseline, with y growing downwards, so y0 is
            // negative for a glyph that rises above the baseline.
            const int left = static_cast<int>(std::floor(pen)) + x0, top = baseline + y0;
            for (int row = 0; row < gh; ++row) {
                const int ty = top + row;
                if (ty < 0 || ty >= out.height) continue;
                for (int col = 0; col < gw; ++col) {
                    const int tx = left + col;
                    if (tx < 0 || tx >= out.width) continue;
                    std::uint8_t& a = out.rgba[(static_cast<std::size_t>(ty) * out.width + tx) * 4 + 3];
                    // The larger coverage wins where glyph boxes overlap; plain assignment would
                    // let the empty corner of one glyph erase the edge of its neighbour.
                    a = std::max(a, glyph[static_cast<std::size_t>(row) * gw + col]);
                }
            }
        }
        pen += std::round(advance * m.scale);
    }
}

Vec2 StbTextRasterizer::measure(const std::string& text, const std::string& font, float size) const {
    const Face* f = face(font);
    // A size that rounds to zero, such as 0.4, goes to the estimate as an unreadable font does.
    const float pixelSize = std::round(size);
    if (!f || pixelSize <= 0) return FontMetrics::measure(text, font, size);
    const Metrics m = metrics(*f, pixelSize);
    int widest = 0;
    const auto lines = wrapText(text, 0, [&](const std::string& l) { return lineWidth(*f, m, l); });
    for (const auto& l : lines) widest = std::max(widest, lineWidth(*f, m, l));
    return {static_cast<float>(widest), static_cast<float>(m.lineSkip * static_cast<int>(lines.size()))};
}

// Fills `out` with the label's picture and returns true, or returns false with `out` reset when
// there is no text, room, scale or font.
bool StbTextRasterizer::rasterize(const Label& label, float pixelsPerUnit, TextImage& out) const {
    out = {};
    const Vec2 box = label.contentSize();
    if (label.text().empty() || box.x <= 0 || box.y <= 0 || pixelsPerUnit <= 0) return false;
    const Face* f = face(label.font());
    if (!f) return false;
    out.width = std::max(1, static_cast<int>(std::ceil(box.x * pixelsPerUnit)));
    out.height = std::max(1, static_cast<int>(std::ceil(box.y * pixelsPerUnit)));
    // The same fitting as the desktop's: at every scale the text keeps its lines.
    out.pixelSize = fittedPixelSize(label, pixelsPerUnit, out.width, [&](int px, const std::string& line) {
        return lineWidth(*f, metrics(*f, static_cast<float>(px)), line);
    });
    const Metrics m = metrics(*f, static_cast<float>(out.pixelSize));
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    // White everywhere with alpha still 0; drawLine adds only the alpha.
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;

    const bool boxed = label.box().x > 0 && label.box().y > 0;
    const auto width = [&](const std::string& l) { return lineWidth(*f, m, l); };
    // Wraps again at the size just chosen, with the same width function that aligns the lines
    // below.
    const auto lines = wrapText(label.text(), boxed ? out.width : 0, width);
    const int total = m.lineSkip * static_cast<int>(lines.size());
    int y = 0;
    // Text taller than the image starts above it: a height of 40 and a total of 50 give y = -5,
    // and an equal part is cut at top and bottom.
    if (label.vAlign() == VAlign::Center) y = (out.height - total) / 2;
    else if (label.vAlign() == VAlign::Bottom) y = out.height - total;
    for (const auto& line : lines) {
        int x = 0;
        if (label.hAlign() == HAlign::Center) x = (out.width - width(line)) / 2;
        else if (label.hAlign() == HAlign::Right) x = out.width - width(line);
        drawLine(*f, m, line, x, y, out);
        y += m.lineSkip;
    }
    return true;
}

}  // namespace kite
