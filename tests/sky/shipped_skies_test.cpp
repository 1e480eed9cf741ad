#include "core/json.h"
#include "core/json_field.h"
#include "sky/sky_settings_json.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace tovrick::test {
namespace {

/// The ratio of two luminances, as accessibility guidelines measure it. Shapes need 3.
double contrast(const Color& p, const Color& q) {
    const auto luminance = [](const Color& c) {
        const auto linear = [](double channel) { return std::pow((channel + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b) + 0.05;
    };
    return std::max(luminance(p) / luminance(q), luminance(q) / luminance(p));
}

TEST(ShippedSkies, EachIsItsOwnAndTheRunnerStandsOutAgainstIt) {
    const Json document = readJson(sourcePath("assets/levels/skies.json"));
    std::vector<SkySettings::Gradient> seen;
    for (const auto& [id, json] : JsonField(document, "skies").members()) {
        SCOPED_TRACE(id);
        const SkySettings sky = SkySettingsJson::parseJson(json);
        // The runner stays in the middle of the screen, between these two stops.
        EXPECT_GE(contrast(sky.runnerColor, sky.skyGradient.color2), 3);
        EXPECT_GE(contrast(sky.runnerColor, sky.skyGradient.color3), 3);
        EXPECT_GT(sky.cloud.speed, 0);
        EXPECT_THAT(seen, testing::Not(testing::Contains(sky.skyGradient)));
        seen.push_back(sky.skyGradient);
    }
    EXPECT_EQ(seen.size(), 51U);
}

}  // namespace
}  // namespace tovrick::test
