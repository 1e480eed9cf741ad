#pragma once

#include <array>
#include <optional>

#include "runner/flow.h"
#include "runner/runner_state.h"
#include "runner/sound_file.h"

namespace tovrick {

struct LevelInfo;

enum class MusicKey { Coast, Guru, Funkstah, Nautilus, Canyon, Funkster };

/// The reward for speed: the current track plays on unheard, and fades in while the runner is in flow.
/// It runs in every frame of the Director's loop, so no frame may follow its end.
class Music {
public:
    explicit Music(Framework& framework);
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    /// Holds for this frame only. In a frame without it the runner counts as standing.
    void setRunnerState(const RunnerState& state) { _feetSpeed = state.feetSpeed; }

    void startMusicForLevel(const LevelInfo& level);
    /// Starts it silently, unless it is current already. The track that it replaces fades out.
    /// A chapter without a track of its own has no key: that is logged, and any track is taken.
    void startMusicByKey(std::optional<MusicKey> key);

    void endRun();
    void died() { _flow.died(); }
    /// Ends the run, and silences the current track at once.
    void killMusic();

private:
    void _update(double dt);
    void _playCurrent() const;

    Framework& _framework;
    /// By MusicKey.
    std::array<SoundFile, 6> _musics;
    SoundFile* _currentMusic = nullptr;
    Flow _flow;
    double _feetSpeed = 0;
};

}  // namespace tovrick
