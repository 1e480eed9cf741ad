/*
 * Plays one looping track per chapter and steers its loudness by the runner's speed. In each frame
 * the reported speed goes through Flow, whose answer raises or lowers the current track's level,
 * while replaced tracks fade out and stop. Choosing a track only starts it at level 0; making it
 * heard is left to the frame loop.
 */
#include "runner/music.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "core/log.h"
#include "framework/framework.h"
#include "level/level_mgr.h"

namespace tovrick {
namespace {

namespace tuning = Settings::music;

// Chapter 1 comes first. With more chapters than entries here, the rest would silently become
// Coast, the enum's zero value.
constexpr std::array<MusicKey, Settings::chapters.size()> MUSIC_CHAPTER_MAP = {
    MusicKey::Coast, MusicKey::Guru, MusicKey::Funkstah, MusicKey::Nautilus, MusicKey::Canyon};

SoundFile loadTrack(Framework& framework, const std::string& file, double baseFactor) {
    return {framework, "music/" + file, baseFactor * tuning::volume, SoundFile::Kind::StreamedLoop};
}

void moveLevel(SoundFile& track, double change) {
    track.setLevel(math::clamp(track.level() + change, 0, 1));
}

}  // namespace

Music::Music(Framework& framework)
    : _framework(framework),
      _musics{
          loadTrack(framework, "Coastloop V6.ogg", 0.7),  loadTrack(framework, "Guruloop V1.ogg", 1),
          loadTrack(framework, "Funkstahloop V7.ogg", 1), loadTrack(framework, "nautilus_V1.ogg", 1),
          loadTrack(framework, "Canyonloop V5.ogg", 1),   loadTrack(framework, "Funkstr_nodrums.ogg", 0.7)} {
    framework.director.registerLoopFunction([this](double dt) { _update(dt); });
    framework.events.gameSuspend.listen([this] { killMusic(); });
    framework.events.gameResume.listen([this] { killMusic(); });
    // Switching music on resumes the current track, if one has been chosen yet.
    framework.events.musicOnSet.listen([this](bool on) {
        if (!_currentMusic) return;
        on ? _playCurrent() : _currentMusic->stop();
    });
}

void Music::startMusicForLevel(const LevelInfo& level) {
    if (LevelMgr::isCreditLevel(level)) {
        startMusicByKey(MusicKey::Funkster);
    } else if (level.chapter >= 1 && level.chapter <= std::ssize(MUSIC_CHAPTER_MAP)) {
        // Chapters count from 1, so chapter 2 takes entry 1, Guru.
        startMusicByKey(MUSIC_CHAPTER_MAP[level.chapter - 1]);
    } else {
        startMusicByKey(std::nullopt);
    }
}

void Music::startMusicByKey(std::optional<MusicKey> key) {
    if (!key) {
        print("Warning: no music found for key 'none', using random music");
        key = MusicKey(_framework.random.index(_musics.size()));
    }
    SoundFile& track = _musics[std::size_t(*key)];
    // Starting the same track again leaves its level and playback alone, so a new level in the
    // same chapter does not interrupt it.
    if (&track == _currentMusic) return;
    _currentMusic = &track;
    // The track may still be fading out from an earlier turn as the current one.
    track.setLevel(0);
    _playCurrent();
}

void Music::endRun() {
    _feetSpeed = 0;
    _flow.end();
}

void Music::killMusic() {
    endRun();
    if (_currentMusic) _currentMusic->setLevel(0);
}

void Music::_update(double dt) {
    // Taking the speed also zeroes it, so an old report cannot keep the flow going.
    _flow.update(dt, std::exchange(_feetSpeed, 0));
    for (SoundFile& track : _musics) {
        if (&track == _currentMusic) {
            moveLevel(track,
                      dt * (_flow.wantsMusic() ? tuning::musicFadeInSpeed : -tuning::musicFadeOutSpeed));
        } else if (track.isPlaying()) {
            // The level is clamped at 0, and a track is stopped in the frame after it gets there.
            // The current track is exempt and plays on at level 0.
            track.level() > 0 ? moveLevel(track, -dt * tuning::musicFadeOutSpeedOtherChapter) : track.stop();
        }
    }
}

void Music::_playCurrent() const {
    if (_framework.userSettings.get(UserSetting::MusicOn)) _currentMusic->play();
}

}  // namespace tovrick
