// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "render/curve_sound.h"

namespace lumidip {

// Plays one block of samples at a time through a sink that is created on the first successful Play
// and then reused. Play stops the old sound, refills the buffer and starts the sink, whose state
// changes later lead to Ended or Refused.
SoundOutput::SoundOutput(QObject* parent) : QObject(parent) {}

SoundOutput::~SoundOutput()
{
    // The sink is a child object and outlives the buffer member, so it must stop reading before
    // the members go.
    Stop();
}

void SoundOutput::Play(const std::vector<std::int16_t>& samples)
{
    Stop();
    if (sink_ == nullptr) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        QAudioFormat format;
        format.setSampleRate(SoundRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        if (device.isNull() || !device.isFormatSupported(format)) {
            emit Refused();
            return;
        }
        sink_ = new QAudioSink(device, format, this);
        connect(sink_, &QAudioSink::stateChanged, this, &SoundOutput::StateChanged);
    }
    // This copies the samples, so the caller's vector may go away during playback. The buffer must
    // be closed when it gets new data, which the Stop above ensures.
    samples_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                          static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
    buffer_.setData(samples_);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError) {
        Stop();
        emit Refused();
    }
}

void SoundOutput::Stop()
{
    if (sink_ != nullptr && sink_->state() != QAudio::StoppedState) {
        // Stopping can report a state change at once; the flag keeps the handler from taking it
        // for an end.
        stopping_ = true;
        sink_->stop();
        stopping_ = false;
    }
    buffer_.close();
}

bool SoundOutput::Playing() const
{
    return sink_ != nullptr && (sink_->state() == QAudio::ActiveState || sink_->state() == QAudio::IdleState);
}

// The sink goes idle when the buffer has run dry, and stops on its own only on an error.
void SoundOutput::StateChanged()
{
    if (stopping_) {
        return;
    }
    // Idle with bytes left in the buffer is a pause in supply, not the end.
    if (sink_->state() == QAudio::IdleState && buffer_.atEnd()) {
        Stop();
        emit Ended();
    } else if (sink_->state() == QAudio::StoppedState && sink_->error() != QAudio::NoError) {
        Stop();
        emit Refused();
    }
}

}  // namespace lumidip
