#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/json_fwd.h"
#include "engine/types.h"

namespace tovrick {

enum class UserSetting { LowGraphicsOn, SoundOn, MusicOn };

/// The player's switches, kept in the documents folder. The defaults apply when the file is missing or
/// damaged; a switch that the file leaves out is off. A damaged file is set aside, as the progress is,
/// and never overwritten.
class UserSettings {
public:
    explicit UserSettings(vulo::Engine& engine);
    ~UserSettings();

    [[nodiscard]] bool get(UserSetting setting) const;
    /// Saves them all, in the background.
    void set(UserSetting setting, bool on);

private:
    bool _setDamagedFileAside();

    vulo::Engine& _engine;
    std::optional<std::string> _path;
    /// The whole file, so that keys which this version does not know survive a save.
    std::unique_ptr<Json> _record;
    bool _holdsDamagedFile = false;
};

}  // namespace tovrick
