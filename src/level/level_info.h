#pragma once

#include <optional>
#include <string>

#include "sky/sky_settings.h"

namespace tovrick {

/// The stretch of a recorded run that shows how a level is done.
struct TutorialReplay {
    std::string name;             ///< The file name in the help replays' folder, without ".json".
    int startFrame = 1;           ///< Counted from 1.
    std::optional<int> endFrame;  ///< None for the last frame.
};

struct LevelDetails {
    /// A best time at or under these seconds reaches the class. Neither counts without the other.
    std::optional<double> class2time;
    std::optional<double> class3time;
    /// Stands in for the height of the lowest node.
    std::optional<double> deathZ;
    /// Shown before a run. Never an empty text.
    std::optional<std::string> explanation;
    std::optional<TutorialReplay> tutorialReplay;
};

/// One entry of the catalogue.
struct LevelInfo {
    int id = 0;
    std::string name;  ///< Empty when the entry gives none.
    int chapter = 1;   ///< From 1.
    int number = 1;    ///< Its place in the chapter, from 1.
    int version = 1;
    /// Progress made on a lower version no longer counts.
    std::optional<int> majorVersion;
    SkySettings skySettings;
    LevelDetails details;
    /// The level's document as text, if the entry holds it in place of a level file.
    std::optional<std::string> json;
};

}  // namespace tovrick
