// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

// The sound module: Qt Multimedia's audio sink behind SoundSink, loaded by SoundOutput at
// the first press of the sound button.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QByteArray>
#include <QMediaDevices>
#include <QtGlobal>

#include <type_traits>
#include <utility>

#include "desktop/sound_sink.h"

namespace lumidip {
namespace {

// Plays one block of samples at a time from memory through Qt's audio sink. Play fills the buffer
// and starts the sink, which pulls from it; the sink's state changes then lead to the report that
// playing ended or was refused. Stop is the common way out of every path and silences those state
// changes while it works.
class QtSoundSink final : public SoundSink {
public:
    QtSoundSink(const QAudioDevice& device, const QAudioFormat& format, Reports reports)
        : sink_(device, format), reports_(std::move(reports))
    {
        QObject::connect(&sink_, &QAudioSink::stateChanged, &sink_, [this] { StateChanged(); });
    }

    // Members are destroyed in reverse order, buffer_ before sink_, so the sink has to stop
    // reading first.
    ~QtSoundSink() override { Stop(); }

    void Play(const std::vector<std::int16_t>& samples) override
    {
        // The sink may still be reading the buffer, and QBuffer must not be given new data while
        // open.
        Stop();
        // This copies the bytes, so the caller's vector need not outlive the call; 3 samples make
        // 6 bytes.
        samples_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                              static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
        buffer_.setData(samples_);
        buffer_.open(QIODevice::ReadOnly);
        sink_.start(&buffer_);
        if (sink_.error() != QAudio::NoError) {
            Stop();
            reports_.Refused();
        }
    }

    void Stop() override
    {
        if (sink_.state() != QAudio::StoppedState) {
            // stop() can signal a state change at once, and the flag keeps StateChanged from
            // reporting it.
            stopping_ = true;
            sink_.stop();
            stopping_ = false;
        }
        buffer_.close();
    }

    bool Playing() const override
    {
        return sink_.state() == QAudio::ActiveState || sink_.state() == QAudio::IdleState;
    }

private:
    // The sink goes idle when the buffer has run dry, and stops on its own only on an error.
    void StateChanged()
    {
        if (stopping_) {
            return;
        }
        // Idle alone may be a passing shortage; only with the buffer read to its end has
        // everything been played.
        if (sink_.state() == QAudio::IdleState && buffer_.atEnd()) {
            // Stopping before the report lets its receiver find Playing() false and start anew.
            Stop();
            reports_.Ended();
        } else if (sink_.state() == QAudio::StoppedState && sink_.error() != QAudio::NoError) {
            Stop();
            reports_.Refused();
        }
    }

    QAudioSink sink_;
    Reports reports_;
    QByteArray samples_;
    QBuffer buffer_;
    bool stopping_ = false;
};

}  // namespace
}  // namespace lumidip

// The C linkage keeps the exported name unmangled for lookup by string. The caller owns the
// returned sink.
extern "C" Q_DECL_EXPORT lumidip::SoundSink* lumidip_open_sound_sink(int rate, lumidip::SoundSink::Reports reports)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format)) {
        return nullptr;
    }
    return new lumidip::QtSoundSink(device, format, std::move(reports));
}
// The loader casts the looked-up address unchecked, so a changed signature has to fail here, at
// compile time.
static_assert(std::is_same_v<decltype(&lumidip_open_sound_sink), lumidip::OpenSoundSink>);
