#include "engine/backend/sdl/TtfFonts.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Runtime.h"
#include "engine/log/Log.h"

namespace kite {

namespace {

bool looksLikeFile(const std::string& font) {
    return font.find('/') != std::string::npos || font.find('.') != std::string::npos;
}

std::string fontconfigMatch(const std::string& family) {
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pattern) return file;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* path = nullptr;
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
    if (TTF_WasInit())
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
}

std::string TtfFonts::resolve(const std::string& font) const {
    auto it = paths_.find(font);
    if (it != paths_.end()) return it->second;
    std::string path;
    if (looksLikeFile(font)) {
        std::filesystem::path p = std::filesystem::path(Runtime::get().assetRoot()) / font;
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) path = p.string();
        else if (std::filesystem::is_regular_file(font, ec)) path = font;
    } else if (!font.empty()) {
        path = fontconfigMatch(font);
    }
    if (path.empty() && !font.empty())
        warn("font '" + font + "' " + (looksLikeFile(font) ? "is not in the asset folder" : "matches no installed font") +
             "; its labels draw nothing");
    paths_[font] = path;
    return path;
}

TTF_Font* TtfFonts::open(const std::string& font, int pixelSize) const {
    const std::string path = resolve(font);
    if (path.empty() || pixelSize <= 0) return nullptr;
    auto key = std::make_pair(path, pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) warn("font '" + path + "' cannot be opened: " + TTF_GetError() + "; its labels draw nothing");
    fonts_[key] = f;
    return f;
}

std::vector<std::string> TtfFonts::layout(TTF_Font* f, const std::string& text, int wrapWidth) const {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrapWidth <= 0 || textWidth(f, para) <= wrapWidth) {
            lines.push_back(para);
        } else {
            // Break between words; a single word wider than the box stays whole.
            std::string line;
            std::size_t i = 0;
            while (i < para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && textWidth(f, candidate) > wrapWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

Vec2 TtfFonts::measure(const std::string& text, const std::string& font, float size) const {
    TTF_Font* f = open(font, static_cast<int>(std::lround(size)));
    if (!f) return FontMetrics::measure(text, font, size);
    int widest = 0;
    auto lines = layout(f, text, 0);
    for (const auto& l : lines) widest = std::max(widest, textWidth(f, l));
    return {static_cast<float>(widest), static_cast<float>(TTF_FontLineSkip(f) * static_cast<int>(lines.size()))};
}

int TtfFonts::fittedPixelSize(const Label& label, float pixelsPerUnit, int width) const {
    const int wanted = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerUnit)));
    const bool boxed = label.box().x > 0 && label.box().y > 0;
    std::size_t lines = 0;
    if (boxed) {
        TTF_Font* design = open(label.font(), std::max(1, static_cast<int>(std::lround(label.fontSize()))));
        if (!design) return wanted;
        lines = layout(design, label.text(), static_cast<int>(std::ceil(label.box().x))).size();
    }
    // A few sizes down at most: a text far too long for its box stays legible
    // and is cut, as on the device.
    const int smallest = std::max(1, wanted * 4 / 5);
    for (int px = wanted; px > smallest; --px) {
        TTF_Font* f = open(label.font(), px);
        if (!f) return wanted;
        const auto laid = layout(f, label.text(), boxed ? width : 0);
        if (boxed && laid.size() > lines) continue;
        if (std::all_of(laid.begin(), laid.end(), [&](const std::string& l) { return textWidth(f, l) <= width; }))
            return px;
    }
    return smallest;
}

bool TtfFonts::rasterize(const Label& label, float pixelsPerUnit, Image& out) const {
    out = {};
    const Vec2 box = label.contentSize();
    if (label.text().empty() || box.x <= 0 || box.y <= 0 || pixelsPerUnit <= 0) return false;
    const int width = std::max(1, static_cast<int>(std::ceil(box.x * pixelsPerUnit)));
    const int pixelSize = fittedPixelSize(label, pixelsPerUnit, width);
    TTF_Font* f = open(label.font(), pixelSize);
    if (!f) return false;
    out.width = width;
    out.height = std::max(1, static_cast<int>(std::ceil(box.y * pixelsPerUnit)));
    out.pixelSize = pixelSize;
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;

    const bool boxed = label.box().x > 0 && label.box().y > 0;
    const auto lines = layout(f, label.text(), boxed ? out.width : 0);
    const int skip = TTF_FontLineSkip(f);
    const int total = skip * static_cast<int>(lines.size());
    int y = 0;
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
                    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
                    for (int col = 0; col < rgba->w; ++col) {
                        const int tx = x + col;
                        if (tx < 0 || tx >= out.width) continue;
                        std::uint8_t& a = out.rgba[(static_cast<std::size_t>(ty) * out.width + tx) * 4 + 3];
                        a = std::max(a, src[col * 4 + 3]);
                    }
                }
                SDL_UnlockSurface(rgba);
            }
            if (rgba) SDL_FreeSurface(rgba);
            if (s) SDL_FreeSurface(s);
        }
        y += skip;
    }
    return true;
}

}  // namespace kite
