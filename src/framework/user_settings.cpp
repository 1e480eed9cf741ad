/*
 * Holds the switches as one JSON object in memory, which the constructor fills from the defaults
 * or the file, `get` reads, and `set` changes and writes out whole. The damaged-file flag links
 * the constructor to `set`: while it is up, nothing is written until the old file has been moved
 * away.
 */
#include "framework/user_settings.h"

#include "core/error.h"
#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/settings.h"
#include "engine/engine.h"
#include "framework/documents.h"

namespace tovrick {
namespace {

std::string_view keyOf(UserSetting setting) {
    // Indexed by the enum's value, so the order has to match `UserSetting`.
    constexpr std::string_view keys[] = {"lowGraphicsOn", "soundOn", "musicOn"};
    return keys[int(setting)];
}

Json defaults() {
    return {{keyOf(UserSetting::LowGraphicsOn), false},
            {keyOf(UserSetting::SoundOn), true},
            {keyOf(UserSetting::MusicOn), true}};
}

}  // namespace

UserSettings::UserSettings(vulo::Engine& engine)
    : _engine(engine),
      _path(documentPath(engine, Settings::storage::userSettingsFile)),
      _record(std::make_unique<Json>(defaults())) {
    if (!_path || !fileExists(*_path)) return;
    try {
        Json record = readSavedJson(*_path);
        // A file that parses but holds, say, a list is treated as damaged too. A proper object
        // replaces the defaults whole instead of being merged with them.
        if (!record.is_object()) throw Error("{} holds no object", *_path);
        *_record = std::move(record);
    } catch (const Error& error) {
        print(fmt::format("WARNING: Using the default settings: {}", error.what()));
        _holdsDamagedFile = true;
        // Should this fail, every change tries again first.
        static_cast<void>(_setDamagedFileAside());
    }
}

UserSettings::~UserSettings() = default;

bool UserSettings::get(UserSetting setting) const {
    const auto value = _record->find(keyOf(setting));
    return value != _record->end() && !value->is_null() && *value != false;
}

void UserSettings::set(UserSetting setting, bool on) {
    (*_record)[keyOf(setting)] = on;
    // Without a documents path the switch still changes, but lasts only as long as this object.
    if (!_path) return;
    if (_holdsDamagedFile && !_setDamagedFileAside()) {
        // Reported as a failed save is, on the game thread and after this call.
        _engine.scheduler().timer(0, [path = *_path] { throw Error("Failed to save to path: {}", path); });
        return;
    }
    asyncWriteStringToFile(_engine, *_path, jsonText(*_record));
}

bool UserSettings::_setDamagedFileAside() {
    const SetAsideResult result = setDamagedFileAside(*_path);
    if (!result) {
        print(fmt::format("WARNING: Could not set the damaged settings aside: {}", result.error));
        return false;
    }
    print(fmt::format("WARNING: The damaged settings are kept in {}", result.asidePath));
    _holdsDamagedFile = false;
    return true;
}

}  // namespace tovrick
