// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lumidip {

// The audio system's output as the sound module (desktop/sound_module.cpp) gives it to
// SoundOutput. The module alone links Qt Multimedia, so that the program starts without
// loading it and the sound server's client; only plain C++ crosses between the two.
class SoundSink {
public:
    // How the sink reports back; each may come from inside Play or later from Qt's loop.
    struct Reports {
        std::function<void()> Ended;    // every sample has been played
        std::function<void()> Refused;  // no device, no sound server, or it failed on the way
    };

    virtual ~SoundSink() = default;
    // Ends what plays and plays these samples from the start.
    virtual void Play(const std::vector<std::int16_t>& samples) = 0;
    // Ends what plays; no report follows.
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
};

// The one function the module exports: a sink for 16-bit mono samples at this rate, or
// null when the audio system has no output for them.
using OpenSoundSink = SoundSink* (*)(int rate, SoundSink::Reports reports);
inline constexpr char OpenSoundSinkName[] = "lumidip_open_sound_sink";

}  // namespace lumidip
