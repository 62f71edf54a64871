/*
 * Breaks label text into lines, picks the pixel size it is drawn at, finds font files and steps
 * through UTF-8. The size search wraps the text again at each candidate size, with a width
 * function bound to that size, and compares the line count with that at the design size. Nothing
 * is kept between calls.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/io/AssetSource.h"
#include "engine/nodes/Label.h"

namespace kite {

std::vector<std::string> wrapText(const std::string& text, int wrapWidth,
                                  const std::function<int(const std::string&)>& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Runs once per paragraph, so an empty text gives one empty line and a trailing '\n' adds an
    // empty last line.
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (wrapWidth <= 0 || width(para) <= wrapWidth) {
            lines.push_back(para);
        } else {
            std::string line;
            std::size_t i = 0;
            // Fills lines greedily: at 10 pixels a character and a width of 50, "ab cd ef" becomes
            // "ab cd" and "ef".
            while (i < para.size()) {
                std::size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && width(candidate) > wrapWidth) {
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

int fittedPixelSize(const Label& label, float pixelsPerUnit, int width, const LineWidthAt& widthAt) {
    const int wanted = std::max(1, static_cast<int>(std::lround(label.fontSize() * pixelsPerUnit)));
    const bool boxed = label.box().x > 0 && label.box().y > 0;
    const auto at = [&](int px) { return [&widthAt, px](const std::string& line) { return widthAt(px, line); }; };
    std::size_t lines = 0;
    if (boxed) {
        const int design = std::max(1, static_cast<int>(std::lround(label.fontSize())));
        if (widthAt(design, "") < 0) return wanted;
        // At the design size a pixel is a design unit, so the box's own width is the limit.
        lines = wrapText(label.text(), static_cast<int>(std::ceil(label.box().x)), at(design)).size();
    }
    const int smallest = std::max(1, wanted * 4 / 5);
    // For a wanted size of 20 this tries 20 down to 17; 16 is then returned unmeasured.
    for (int px = wanted; px > smallest; --px) {
        if (widthAt(px, "") < 0) return wanted;
        // Without a box only '\n' breaks lines, yet each must still fit the width.
        const auto laid = wrapText(label.text(), boxed ? width : 0, at(px));
        if (boxed && laid.size() > lines) continue;
        if (std::all_of(laid.begin(), laid.end(), [&](const std::string& l) { return widthAt(px, l) <= width; }))
            return px;
    }
    return smallest;
}

bool namesFontFile(const std::string& font) {
    return font.find('/') != std::string::npos || font.find('.') != std::string::npos;
}

std::string readFontFile(const std::string& font, std::vector<std::uint8_t>& bytes) {
    const std::string inAssets = Runtime::get().assetRoot() + "/" + font;
    if (assetSource().read(inAssets, bytes)) return inAssets;
    if (assetSource().read(font, bytes)) return font;
    return {};
}

// `i` must be inside the text. The lead byte gives the length and top bits, and each later byte
// adds six: E2 82 AC gives 2, then 0x82, then 0x20AC.
unsigned nextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned c = byte(i);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (i + extra >= text.size()) extra = 0;  // cut off at the end
    unsigned cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is read by the
            // next call.
            ++i;
            return c;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += 1 + extra;
    return cp;
}

}  // namespace kite
