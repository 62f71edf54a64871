#pragma once
// The book's groups of sounds, for the mix and its ducking: the narration
// (the pages' voice-over and the narrator's lines elsewhere), the music, the
// page ambiences and every other effect (the characters' lines included).
#include "engine/audio/SoundGroups.h"

enum class SoundGroup { Voice, Music, Ambience, Effects };

// The groups with their names (as the stems are named: "voice", ...), the
// voice that ducks the rest, and the group of each file.
kite::SoundGroups bookSoundGroups();
// The group of one file as the app names it ("sfx/touch.mp3").
SoundGroup soundGroupOf(const std::string& file);
