/*
 * Feeds arbitrary bytes to the settings as their saved file, flips one switch, then loads the file
 * again and requires the three switches to match. The result is true when nothing was logged on
 * the way, be it while loading or saving.
 */
#include <filesystem>

#include "core/log.h"
#include "fuzz/fuzz_target.h"
#include "support/small_catalogue.h"

namespace tovrick::fuzz {
namespace {

class SettingsTarget : public FuzzTarget {
public:
    bool tryFile(std::string_view contents) override {
        bool warned = false;
        const ScopedLogSink log([&](std::string_view /*line*/) { warned = true; });
        _files.documents.write("user-settings", contents);
        UserSettings settings(_app.engine);
        // So that every damaged file is set aside under the same name.
        std::filesystem::remove(_files.documents / "user-settings.damaged");

        settings.set(UserSetting::MusicOn, !settings.get(UserSetting::MusicOn));
        // The reload below has to read what set() saved, so the pending work must be done first.
        _app.engine.finishPendingWork();
        const UserSettings reloaded(_app.engine);
        using enum UserSetting;
        for (const UserSetting setting : {LowGraphicsOn, SoundOn, MusicOn}) {
            require(reloaded.get(setting) == settings.get(setting), "every switch survives a save");
        }
        return !warned;
    }

private:
    test::SmallCatalogue _files;
    test::TestApp _app{_files.options()};
};

}  // namespace

FuzzTargetRef settingsTarget() {
    return std::make_unique<SettingsTarget>();
}

}  // namespace tovrick::fuzz
