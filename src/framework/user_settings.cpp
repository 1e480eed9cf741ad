#include "framework/user_settings.h"

#include "core/error.h"
#include "core/files.h"
#include "core/json.h"
#include "core/log.h"
#include "core/settings.h"
#include "framework/documents.h"

namespace tovrick {
namespace {

std::string_view keyOf(UserSetting setting) {
    constexpr std::string_view keys[] = {"lowGraphicsOn", "soundOn", "musicOn"};
    return keys[int(setting)];
}

Json readRecord(const std::optional<std::string>& path) {
    if (path && fileExists(*path)) {
        try {
            Json record = readJson(*path);
            if (record.is_object()) return record;
            throw Error("{} holds no object", *path);
        } catch (const Error& error) {
            print(fmt::format("WARNING: Using the default settings: {}", error.what()));
        }
    }
    return {{keyOf(UserSetting::LowGraphicsOn), false},
            {keyOf(UserSetting::SoundOn), true},
            {keyOf(UserSetting::MusicOn), true}};
}

}  // namespace

UserSettings::UserSettings(vulo::Engine& engine)
    : _engine(engine),
      _path(documentPath(engine, Settings::storage::userSettingsFile)),
      _record(std::make_unique<Json>(readRecord(_path))) {}

UserSettings::~UserSettings() = default;

bool UserSettings::get(UserSetting setting) const {
    const auto value = _record->find(keyOf(setting));
    return value != _record->end() && !value->is_null() && *value != false;
}

void UserSettings::set(UserSetting setting, bool on) {
    (*_record)[keyOf(setting)] = on;
    if (_path) asyncWriteStringToFile(_engine, *_path, jsonText(*_record));
}

}  // namespace tovrick
