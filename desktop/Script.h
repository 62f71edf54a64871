#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The longest simulated run, in seconds (a day): a later --until or script
// time is refused, as it would make a run that never ends.
inline constexpr double kLongestRunSeconds = 24 * 60 * 60;
// The longest script file the player reads, in bytes (1 MiB): many times the
// longest run's script, and a bound for a path that never ends (/dev/zero).
inline constexpr std::size_t kLargestScriptBytes = 1 << 20;
// The highest touch ID a script line may give (IDs are ints from 0 up).
inline constexpr int kLargestTouchId = 2147483647;

// A finite number and nothing else, as the command line and scripts take
// them ("1.5"; not "1.5s", "inf" or "nan").
bool parseNumber(const std::string& text, double& out);
// A number that stays finite as a float, the type volumes and coordinates
// are used in ("1e308" is refused: as a float it would be infinity).
bool parseFloat(const std::string& text, float& out);
// A moment of a run: a number of seconds from 0 to kLongestRunSeconds.
bool parseRunSeconds(const std::string& text, double& out);

// One line of a run script: "SECONDS COMMAND ARGS".
struct ScriptLine {
    double time = 0;
    std::string command;
    float x = 0, y = 0;
    int id = 0;
    float value = 0;
    std::string file;
    int lineNumber = 0;
};

// Parses a script's text; lines come back in time order (equal times in file
// order). On a bad line returns nothing and sets `error` to a message naming
// the line number and the problem.
std::optional<std::vector<ScriptLine>> parseScript(const std::string& text, std::string& error);
