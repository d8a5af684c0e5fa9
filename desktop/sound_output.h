// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

namespace lumidip {

class SoundSink;

// The core's samples (render/curve_sound.h) on the system's default audio output. Nothing
// of the audio system is loaded or opened before the first Play: the sound module (Qt
// Multimedia and the sound server's client) would cost every start, and a window that is
// never heard never holds a sound device. Without the module the output refuses.
class SoundOutput : public QObject {
    Q_OBJECT

public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // Ends what plays and plays these samples from the start.
    void Play(const std::vector<std::int16_t>& samples);
    // Ends what plays; no signal follows.
    void Stop();
    bool Playing() const;

signals:
    // Every sample has been played.
    void Ended();
    // The output would not play: no module, no device, no sound server, or it failed on the way.
    void Refused();

private:
    std::unique_ptr<SoundSink> sink_;
};

}  // namespace lumidip
