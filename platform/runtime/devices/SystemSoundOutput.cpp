#include "platform/runtime/devices/SystemSoundOutput.h"

#include "platform/runtime/Clock.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QDir>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace gearwick {

namespace {

/// Stands for the length of a clip that is still loading, and keeps a loop of empty clips from spinning.
constexpr Seconds SHORTEST_CLIP = 50ms;

/// Asking the multimedia system takes a while, and makes it complain on a machine that has no sound at all.
bool mayHaveSound() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    const QDir session(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    return !QDir("/dev/snd").entryList({"pcm*p"}, QDir::System).isEmpty() || session.exists("pulse/native") ||
           session.exists("pipewire-0") || qEnvironmentVariableIsSet("PULSE_SERVER");
#else
    return true;
#endif
}

QUrl urlOf(const QString& file) {
    return file.startsWith(':') ? QUrl("qrc" + file) : QUrl::fromLocalFile(file);
}

} // namespace

struct SystemSoundOutput::Player {
    Player() { media.setAudioOutput(&output); }

    QAudioOutput output;
    QMediaPlayer media;
};

SystemSoundOutput::SystemSoundOutput() = default;

SystemSoundOutput::~SystemSoundOutput() = default;

bool SystemSoundOutput::play(const QString& file, double volume, Callback<void()> finished) {
    if (!std::exchange(m_probed, true) && mayHaveSound() && !QMediaDevices::defaultAudioOutput().isNull())
        m_player = std::make_unique<Player>();
    if (!m_player)
        return false;

    QMediaPlayer& media = m_player->media;
    if (media.source() != urlOf(file))
        media.setSource(urlOf(file));
    if (media.error() != QMediaPlayer::NoError)
        return false;
    if (volume > 0) {
        m_player->output.setVolume(static_cast<float>(volume));
        media.setPosition(0);
        media.play();
    }
    const Seconds length = std::chrono::milliseconds(media.duration());
    timers().delayCall(finished.lifetime(), std::max(length, SHORTEST_CLIP), finished);
    return true;
}

} // namespace gearwick
