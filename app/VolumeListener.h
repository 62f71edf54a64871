#pragma once

// A screen that shows the host's volume (the main menu): the host's volume
// callback reaches the running screen only through this.
class VolumeListener {
public:
    virtual ~VolumeListener() = default;
    // Redraws the volume from the shared state.
    virtual void updateVolume() = 0;
};
