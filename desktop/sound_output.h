// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <vector>

class QAudioSink;

namespace lumidip {

// The core's samples (render/curve_sound.h) on the system's default audio output, through
// Qt Multimedia. Nothing of the audio system opens before the first Play: a window that is
// never heard never holds a sound device.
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
    // The output would not play: no device, no sound server, or it failed on the way.
    void Refused();

private:
    void StateChanged();

    QAudioSink* sink_ = nullptr;
    QByteArray samples_;
    QBuffer buffer_;
    bool stopping_ = false;
};

}  // namespace lumidip
