/*
 * Turns label text into pixel sizes and RGBA images with SDL_ttf. A font name goes through resolve
 * to a path, and open turns that path and a pixel size into a font; measure, fittedPixelSize and
 * rasterize all get their fonts there. Three mutable caches, for paths, file bytes and opened
 * fonts, fill up behind const methods. The bytes must outlive the fonts, which read from them
 * while drawing.
 */
#include "engine/backend/sdl/TtfFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "engine/io/AssetSource.h"
#include "engine/log/Log.h"
#include "engine/render/TextLayout.h"

namespace kite {

namespace {

std::string fontconfigMatch(const std::string& family) {
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return file;
    // Both substitutions must run before FcFontMatch: they add the configured aliases and fill in
    // the defaults the match relies on.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* path = nullptr;
    // The path string belongs to `match`, so it is copied before the pattern is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path)
        file = reinterpret_cast<const char*>(path);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

int textWidth(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TtfFonts::TtfFonts() {
    if (!TTF_WasInit() && TTF_Init() != 0) warn(std::string("fonts: cannot start the font engine: ") + TTF_GetError());
}

TtfFonts::~TtfFonts() {
    // Fonts may be closed only while SDL_ttf is still running. The file bytes are members and go
    // after this body, so they are still there when the fonts close.
    if (TTF_WasInit())
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
}

std::string TtfFonts::resolve(const std::string& font) const {
    auto it = paths_.find(font);
    if (it != paths_.end()) return it->second;
    std::string path;
    if (namesFontFile(font)) {
        std::vector<std::uint8_t> bytes;
        path = readFontFile(font, bytes);
        // The bytes just read are kept for open, which then need not read the file again. emplace
        // leaves an existing entry alone, so when two names lead to one path, fonts already opened
        // on its bytes stay valid.
        if (!path.empty()) files_.emplace(path, std::move(bytes));
    } else if (!font.empty()) {
        path = fontconfigMatch(font);
    }
    if (path.empty() && !font.empty())
        warn("font '" + font + "' " + (namesFontFile(font) ? "is not in the asset folder" : "matches no installed font") +
             "; its labels draw nothing");
    // A failed lookup is cached too, as an empty path, so each missing name is warned about once.
    paths_[font] = path;
    return path;
}

TTF_Font* TtfFonts::open(const std::string& font, int pixelSize) const {
    const std::string path = resolve(font);
    if (path.empty() || pixelSize <= 0) return nullptr;
    // The key holds the path rather than the name, so two names for one file share a font. Each
    // pixel size is a font of its own.
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // The font reads its file as it draws: its bytes stay for the object's life.
    auto file = files_.find(path);
    if (file == files_.end()) {
        std::vector<std::uint8_t> bytes;
        assetSource().read(path, bytes);
        file = files_.emplace(path, std::move(bytes)).first;
    }
    // The stream points straight into the cached vector without copying. Map entries do not move
    // when others are added, so the pointer stays good.
    SDL_RWops* rw = file->second.empty() ? nullptr
                                         : SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
    // The 1 hands the stream to SDL_ttf, which frees it with the font or on failure; the bytes
    // remain ours.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f)
        warn("font '" + path + "' cannot be opened: " + (rw ? TTF_GetError() : "it cannot be read") +
             "; its labels draw nothing");
    // Null is stored as well, so a font that fails at this size is neither retried nor warned
    // about again.
    fonts_[key] = f;
    return f;
}

std::vector<std::string> TtfFonts::layout(TTF_Font* f, const std::string& text, int wrapWidth) const {
    return wrapText(text, wrapWidth, [f](const std::string& line) { return textWidth(f, line); });
}

Vec2 TtfFonts::measure(const std::string& text, const std::string& font, float size) const {
    TTF_Font* f = open(font, static_cast<int>(std::lround(size)));
    if (!f) return FontMetrics::measure(text, font, size);
    int widest = 0;
    auto lines = layout(f, text, 0);
    for (const auto& l : lines) widest = std::max(widest, textWidth(f, l));
    // Height counts whole line steps: two lines with a skip of 30 give 60, whatever glyphs they
    // hold.
    return {static_cast<float>(widest), static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size()))};
}

int TtfFonts::fittedPixelSize(const Label& label, float pixelsPerUnit, int width) const {
    // The shared fitting routine asks for line widths at the sizes it tries; -1 tells it that the
    // font cannot be opened at that size. Every size tried stays in the font cache.
    return kite::fittedPixelSize(label, pixelsPerUnit, width, [&](int px, const std::string& line) {
        TTF_Font* f = open(label.font(), px);
        return f ? textWidth(f, line) : -1;
    });
}

bool TtfFonts::rasterize(const Label& label, float pixelsPerUnit, TextImage& out) const {
    out = {};
    const Vec2 box = label.contentSize();
    if (label.text().empty() || box.x <= 0 || box.y <= 0 || pixelsPerUnit <= 0) return false;
    // Rounded up so that a fraction of a pixel still has room: 100.3 units at 2 pixels each give
    // 201.
    const int width = std::max(1, static_cast<int>(std::ceil(box.x * pixelsPerUnit)));
    const int pixelSize = fittedPixelSize(label, pixelsPerUnit, width);
    TTF_Font* f = open(label.font(), pixelSize);
    if (!f) return false;
    out.width = width;
    out.height = std::max(1, static_cast<int>(std::ceil(box.y * pixelsPerUnit)));
    out.pixelSize = pixelSize;
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    // Every pixel starts as transparent white, and the loops below write alpha alone, so the glyph
    // shapes live entirely in that channel.
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;

    const bool boxed = label.box().x > 0 && label.box().y > 0;
    // Only a label with a box in both directions wraps at the image's width; the others pass 0, as
    // measure does.
    const auto lines = layout(f, label.text(), boxed ? out.width : 0);
    const int skip = TTF_FontLineSkip(f);
    const int total = skip * static_cast<int>(lines.size());
    int y = 0;
    // The start can be negative when the text is taller than the image: height 50 with a total of
    // 60 gives -5, and the row check below drops what falls outside.
    if (label.vAlign() == VAlign::Center) y = (out.height - total) / 2;
    else if (label.vAlign() == VAlign::Bottom) y = out.height - total;
    const SDL_Color white{255, 255, 255, 255};
    for (const auto& line : lines) {
        if (!line.empty()) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), white);
            SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
            if (rgba) {
                int x = 0;
                if (label.hAlign() == HAlign::Center) x = (out.width - rgba->w) / 2;
                else if (label.hAlign() == HAlign::Right) x = out.width - rgba->w;
                SDL_LockSurface(rgba);
                for (int row = 0; row < rgba->h; ++row) {
                    const int ty = y + row;
                    if (ty < 0 || ty >= out.height) continue;
                    // Rows are stepped by pitch, since a surface may pad them beyond width times
                    // 4.
                    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
                    for (int col = 0; col < rgba->w; ++col) {
                        const int tx = x + col;
                        if (tx < 0 || tx >= out.width) continue;
                        // Alpha is the fourth byte of a pixel: in an image 10 wide, row 2, column
                        // 3 is at (2 * 10 + 3) * 4 + 3 = 95.
                        std::uint8_t& a = out.rgba[(static_cast<std::size_t>(ty) * out.width + tx) * 4 + 3];
                        // A line's surface can be taller than the line skip and overlap its
                        // neighbour. Keeping the larger alpha stops its empty pixels from erasing
                        // glyphs already drawn.
                        a = std::max(a, src[col * 4 + 3]);
                    }
                }
                SDL_UnlockSurface(rgba);
            }
            if (rgba) SDL_FreeSurface(rgba);
            if (s) SDL_FreeSurface(s);
        }
        // Empty lines advance too, so a blank line in the text keeps its height.
        y += skip;
    }
    return true;
}

}  // namespace kite
