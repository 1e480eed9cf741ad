/*
 * Checks how sky settings are read from JSON and how two of them are blended. A constant with a
 * value for every key serves twice, as input for the parser and as the target of a fade.
 */
#include "core/json.h"
#include "core/json_field.h"
#include "sky/sky_settings_json.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

SkySettings parse(std::string_view text) {
    const Json json = Json::parse(text);
    // The name given here starts the path in error messages, as in "sky.cloud.speed must be a
    // number".
    return SkySettingsJson::parseJson(JsonField(json, "sky"));
}

// The colours differ in their red value, so that two swapped fields would be noticed.
constexpr std::string_view EVERY_KEY = R"json({
    "skyGradient": {"color1": "rgba(1,0,0,1)", "color2": "rgba(2,0,0,1)", "color3": "rgba(3,0,0,1)",
                    "color4": "rgba(4,0,0,0)", "pos2": 0.2, "pos3": 0.4},
    "runnerColor": "rgba(255,0,0,1)", "lightAngle": 355,
    "way": {"diffuseColor": "rgba(5,0,0,1)", "ambientColor": "rgba(6,0,0,1)"},
    "cloud": {"spawnDelay": 50, "speed": 20, "scale": [100, 200], "opacity": 0.5,
              "specularColor": "rgba(7,0,0,1)", "diffuseColor": "rgba(8,0,0,1)", "ambientColor": "rgba(9,0,0,1)"}
})json";

TEST(SkySettings, EveryKeyReachesItsField) {
    const auto red = [](int value, double alpha = 1) { return Color{value / 255.0, 0, 0, alpha}; };
    EXPECT_EQ(parse(EVERY_KEY), (SkySettings{{red(1), red(2), red(3), red(4, 0), 0.2, 0.4},
                                             red(255),
                                             355,
                                             {red(5), red(6)},
                                             {50, 20, {100, 200}, 0.5, red(7), red(8), red(9)}}));
}

TEST(SkySettings, MissingKeysKeepTheirDefaults) {
    SkySettings expected;
    // An unknown key is passed over, and an empty object leaves its whole group at the defaults.
    EXPECT_EQ(parse(R"({"unknown": 1, "runnerColor": "black", "way": {}})"), expected);
    // A scale list with a single number sets the minimum, and the maximum stays at 400.
    expected.cloud.scale = {300, 400};
    expected.skyGradient.color2 = Color::black;
    EXPECT_EQ(parse(R"j({"cloud": {"scale": [300]}, "skyGradient": {"color2": "rgba(0,0,0,1)"}})j"),
              expected);
}

TEST(SkySettings, MalformedValuesAreRefused) {
    EXPECT_THAT([] { parse(R"({"runnerColor": "#ff0000"})"); },
                Fails("Could not parse rgba string: #ff0000"));
    EXPECT_THAT([] { parse(R"({"cloud": {"speed": "fast"}})"); }, Fails("sky.cloud.speed must be a number"));
}

TEST(SkySettings, FadeBlendsTheSkyAndSwitchesTheRestPastTheHalf) {
    const SkySettings from = SkySettingsJson::getDefault();
    const SkySettings to = parse(EVERY_KEY);
    EXPECT_EQ(SkySettingsJson::fade(from, to, 0), from);
    EXPECT_EQ(SkySettingsJson::fade(from, to, 1), to);

    const SkySettings half = SkySettingsJson::fade(from, to, 0.5);
    // The plain mean of 65 and 355. The angle is blended as a number and does not take the shorter
    // way round, which would give 30.
    EXPECT_EQ(half.lightAngle, 210);
    EXPECT_EQ(half.skyGradient.color4.a, 0.5);
    EXPECT_EQ(half.cloud.scale, (SkySettings::Scale{150, 300}));
    const auto switched = [](const SkySettings& s) {
        return std::tuple(s.way, s.runnerColor, s.cloud.spawnDelay);
    };
    // Exactly at the half the old values still hold, and at 0.51 the new ones have taken over.
    EXPECT_EQ(switched(half), switched(from));
    EXPECT_EQ(switched(SkySettingsJson::fade(from, to, 0.51)), switched(to));
}

}  // namespace
}  // namespace tovrick::test
