/*
 * Turns a JSON object into a sky record, and blends two records for a fade. Reading starts from a
 * default record and writes only the fields whose keys are found, so a partial object is valid at
 * every level. Blending starts from a copy of one of the two records and then replaces what can
 * change gradually.
 */
#include "sky/sky_settings_json.h"

#include "core/json_field.h"

namespace tovrick::SkySettingsJson {
namespace {

/// Far beyond any useful value, and well within what a shader's float holds.
constexpr double NUMBER_LIMIT = 1e9;

// A missing key leaves the value as it was, which is how the defaults show through.
void read(const JsonField& object, std::string_view key, double& value) {
    if (const auto field = object.find(key)) value = field->number(NUMBER_LIMIT);
}

void read(const JsonField& object, std::string_view key, Color& value) {
    if (const auto field = object.find(key)) value = field->color();
}

void readGradient(const JsonField& json, SkySettings::Gradient& gradient) {
    read(json, "color1", gradient.color1);
    read(json, "color2", gradient.color2);
    read(json, "color3", gradient.color3);
    read(json, "color4", gradient.color4);
    read(json, "pos2", gradient.pos2);
    read(json, "pos3", gradient.pos3);
}

void readCloud(const JsonField& json, SkySettings::Cloud& cloud) {
    read(json, "spawnDelay", cloud.spawnDelay);
    read(json, "speed", cloud.speed);
    read(json, "opacity", cloud.opacity);
    read(json, "specularColor", cloud.specularColor);
    read(json, "diffuseColor", cloud.diffuseColor);
    read(json, "ambientColor", cloud.ambientColor);
    // The range is a list of minimum and maximum, and each may be left out from the end: [150]
    // gives 150 to the default 400, and an empty list changes nothing.
    if (const auto scale = json.find("scale")) {
        const auto range = scale->elements();
        if (!range.empty()) cloud.scale.min = range[0].number(NUMBER_LIMIT);
        if (range.size() > 1) cloud.scale.max = range[1].number(NUMBER_LIMIT);
    }
}

}  // namespace

SkySettings parseJson(const JsonField& json) {
    SkySettings settings;
    if (const auto gradient = json.find("skyGradient")) readGradient(*gradient, settings.skyGradient);
    if (const auto color = json.find("runnerColor")) {
        // The word is compared first, so that it never reaches the colour parser.
        settings.runnerColor = color->text() == "black" ? Color::black : color->color();
    }
    read(json, "lightAngle", settings.lightAngle);
    if (const auto way = json.find("way")) {
        read(*way, "diffuseColor", settings.way.diffuseColor);
        read(*way, "ambientColor", settings.way.ambientColor);
    }
    if (const auto cloud = json.find("cloud")) readCloud(*cloud, settings.cloud);
    return settings;
}

SkySettings fade(const SkySettings& s1, const SkySettings& s2, double factor) {
    const auto number = [&](double a, double b) { return math::mix(a, b, factor); };
    const auto color = [&](const Color& a, const Color& b) { return Color::interpolate(a, b, factor); };
    // The pairs hold copies, and binding them to a reference keeps them alive to the end of the
    // function.
    const auto& [g1, g2] = std::pair(s1.skyGradient, s2.skyGradient);
    const auto& [c1, c2] = std::pair(s1.cloud, s2.cloud);

    // Whatever is not assigned below comes from this copy, and so switches at once. A factor of
    // exactly 0.5 still takes the first record.
    SkySettings blend = factor > 0.5 ? s2 : s1;
    blend.skyGradient = {.color1 = color(g1.color1, g2.color1),
                         .color2 = color(g1.color2, g2.color2),
                         .color3 = color(g1.color3, g2.color3),
                         .color4 = color(g1.color4, g2.color4),
                         .pos2 = number(g1.pos2, g2.pos2),
                         .pos3 = number(g1.pos3, g2.pos3)};
    blend.lightAngle = number(s1.lightAngle, s2.lightAngle);
    // The whole cloud record is replaced, so a field left out here would fall back to its default
    // during a fade; one added to the struct must be added here too. The spawn delay is read from
    // the copy before the assignment overwrites it.
    blend.cloud = {.spawnDelay = blend.cloud.spawnDelay,
                   .speed = number(c1.speed, c2.speed),
                   .scale = {number(c1.scale.min, c2.scale.min), number(c1.scale.max, c2.scale.max)},
                   .opacity = number(c1.opacity, c2.opacity),
                   .specularColor = color(c1.specularColor, c2.specularColor),
                   .diffuseColor = color(c1.diffuseColor, c2.diffuseColor),
                   .ambientColor = color(c1.ambientColor, c2.ambientColor)};
    return blend;
}

}  // namespace tovrick::SkySettingsJson
