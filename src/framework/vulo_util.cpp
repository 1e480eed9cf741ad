/*
 * Ties nodes to a parent and turns the device facts into text, one aligned `key = value` line for
 * each.
 */
#include "framework/vulo_util.h"

#include <fmt/core.h>

#include "core/text.h"
#include "engine/scene/node.h"

namespace tovrick::VuloUtil {

void aInheritsFromB(vulo::Node& node, const vulo::NodeRef& parent) {
    node.setParent(parent);
}

void allInheritsFromB(std::initializer_list<vulo::NodeRef> nodes, const vulo::NodeRef& parent) {
    // Every node is dereferenced, so none in the list may be null.
    for (const vulo::NodeRef& node : nodes) aInheritsFromB(*node, parent);
}

std::string getEnvironmentString(const vulo::DeviceFacts& facts) {
    // The longest keys, such as `carrierMobileCountryCode`, have 24 characters, so 25 cuts none of
    // them and lines up the equals signs.
    constexpr std::size_t keyWidth = 25;
    // An optional number that the device didn't give becomes an empty string, so its line stays in
    // the report with nothing after the equals sign.
    const auto number = [](const auto& known) { return known ? numberText(*known) : std::string(); };
    // The strings are held by value, since several are temporaries built on the spot and the loop
    // below reads them afterwards.
    const std::pair<std::string, std::string> environment[] = {
        {"appDisplayName", facts.appDisplayName},
        {"appID", facts.appID},
        {"appVersion", facts.appVersion},
        {"cacheDirectory", facts.cacheDirectory},
        {"carrierISOCountryCode", facts.carrierISOCountryCode},
        {"carrierMobileCountryCode", facts.carrierMobileCountryCode},
        {"carrierMobileNetworkCode", facts.carrierMobileNetworkCode},
        {"carrierName", facts.carrierName},
        {"connectionType", facts.connectionType},
        {"countryCode", facts.countryCode},
        {"cpuabi", facts.cpuabi},
        {"devBrand", facts.devBrand},
        {"devName", facts.devName},
        {"devManufacturer", facts.devManufacturer},
        {"devModel", facts.devModel},
        {"devPlatform", facts.devPlatform},
        {"devProduct", facts.devProduct},
        {"documentDirectory", facts.documentDirectory.value_or("")},
        {"iosRetinaDisplay", facts.iosRetinaDisplay ? "true" : ""},
        {"languageCode", facts.languageCode},
        {"numProcessors", number(facts.numProcessors)},
        {"osBrand", facts.osBrand},
        {"osVersion", facts.osVersion},
        {"resourceDirectory", facts.resourceDirectory},
        {"screenDpi", number(facts.screenDpi)},
        {"verticalResolution", facts.resolution ? std::to_string(facts.resolution->height) : ""},
        {"horizontalResolution", facts.resolution ? std::to_string(facts.resolution->width) : ""},
    };

    std::string text;
    for (const auto& [key, value] : environment) {
        // The break goes before each line but the first, so none trails after the last.
        text += fmt::format("{}{} = {}", text.empty() ? "" : "\n", padOrCutRight(key, keyWidth), value);
    }
    return text;
}

}  // namespace tovrick::VuloUtil
