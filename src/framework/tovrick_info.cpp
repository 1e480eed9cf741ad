/*
 * Fills the record from macros set at compile time, turning the numeric flags into bools;
 * `androidVersionCode` is not given and so stays empty.
 */
#include "framework/tovrick_info.h"

namespace tovrick {

TovrickInfo TovrickInfo::ofThisBuild() {
    return {
        .version = TOVRICK_VERSION,
        .isBeta = TOVRICK_IS_BETA != 0,
        .isRelease = TOVRICK_IS_RELEASE != 0,
        .packageId = TOVRICK_PACKAGE_ID,
        .crashHost = TOVRICK_CRASH_HOST,
        .hockeyAppId = TOVRICK_CRASH_APP_ID,
        .gameAddress = TOVRICK_GAME_ADDRESS,
        .engineAddress = TOVRICK_ENGINE_ADDRESS,
    };
}

}  // namespace tovrick
