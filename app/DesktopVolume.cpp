#include "app/DesktopVolume.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktop_volume {

namespace {
constexpr const char* kHeader = "# picturebook volume v1";
}

std::string pathBeside(const std::string& settingsPath) {
    std::filesystem::path p(settingsPath);
    return (p.parent_path() / (p.stem().string() + "-volume.txt")).string();
}

std::optional<float> read(const std::string& path) {
    std::ifstream in(path);
    std::string header, value;
    if (!in || !std::getline(in, header) || header != kHeader || !std::getline(in, value)) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(value.c_str(), &end);
    if (end == value.c_str() || *end != '\0' || !std::isfinite(v) || v < 0 || v > 1) return std::nullopt;
    return v;
}

bool write(const std::string& path, float volume, std::string& error) {
    std::error_code ec;
    const std::filesystem::path file(path);
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot make the folder '" + file.parent_path().string() + "': " + ec.message();
        return false;
    }
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", static_cast<double>(volume));
        out << kHeader << "\n" << text << "\n";
        out.flush();
        if (!out) {
            error = "cannot write '" + tmp + "': " + std::strerror(errno);
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "cannot replace '" + path + "': " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace desktop_volume
