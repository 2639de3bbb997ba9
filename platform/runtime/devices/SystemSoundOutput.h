#pragma once

#include "platform/runtime/devices/SoundOutput.h"

namespace gearwick {

/// The real loudspeaker, for one clip at a time. A clip at volume zero only takes its time, so a silent loop neither
/// decodes anything nor keeps the sound card awake.
class SystemSoundOutput final : public SoundOutput {
public:
    SystemSoundOutput();
    ~SystemSoundOutput() override;

    bool play(const QString& file, double volume, Callback<void()> finished) override;

private:
    struct Player;

    bool m_probed = false;
    std::unique_ptr<Player> m_player;
};

} // namespace gearwick
