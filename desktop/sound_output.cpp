// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Lumidip-Team

#include "desktop/sound_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "desktop/sound_sink.h"
#include "render/curve_sound.h"

namespace lumidip {
namespace {

// Where the package installs the module, relative to the program's directory, and where
// the build tree made it, for the tests and benchmarks that lie elsewhere. Loaded once
// and kept for the program's life; null when neither place has it.
OpenSoundSink LoadModule()
{
    static const OpenSoundSink open = [] {
        const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(LUMIDIP_SOUND_MODULE_INSTALLED);
        for (const QString& path : {installed, QStringLiteral(LUMIDIP_SOUND_MODULE_BUILT)}) {
            if (!QFileInfo::exists(path)) {
                continue;
            }
            QLibrary module(path);
            if (auto* found = reinterpret_cast<OpenSoundSink>(module.resolve(OpenSoundSinkName))) {
                return found;
            }
            qWarning("%s", qPrintable(module.errorString()));
        }
        return OpenSoundSink{};
    }();
    return open;
}

}  // namespace

// Plays one block of samples at a time through a sink that is created on the first successful Play
// and then reused. Play stops the old sound, refills the buffer and starts the sink, whose state
// changes later lead to Ended or Refused.
SoundOutput::SoundOutput(QObject* parent) : QObject(parent) {}

SoundOutput::~SoundOutput() = default;

void SoundOutput::Play(const std::vector<std::int16_t>& samples)
{
    if (sink_ == nullptr) {
        const OpenSoundSink open = LoadModule();
        sink_.reset(open == nullptr ? nullptr : open(SoundRate, {[this] { emit Ended(); }, [this] { emit Refused(); }}));
        if (sink_ == nullptr) {
            emit Refused();
            return;
        }
    }
    sink_->Play(samples);
}

void SoundOutput::Stop()
{
    if (sink_ != nullptr) {
        sink_->Stop();
    }
}

bool SoundOutput::Playing() const
{
    return sink_ != nullptr && sink_->Playing();
}

}  // namespace lumidip
