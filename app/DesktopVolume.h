#pragma once
#include <optional>
#include <string>

// The volume a desktop host keeps between runs, in a small text file beside
// the settings file (a desktop has no device volume to ask).
namespace desktop_volume {

// "DIR/NAME.txt" -> "DIR/NAME-volume.txt": the file beside a settings file.
std::string pathBeside(const std::string& settingsPath);
// The kept volume, 0 to 1; nothing when the file is missing or not one.
std::optional<float> read(const std::string& path);
// Writes the volume as the settings store writes its file (atomically, the
// folder made if missing); false with `error` set to what failed.
bool write(const std::string& path, float volume, std::string& error);

}  // namespace desktop_volume
