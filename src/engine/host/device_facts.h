#pragma once

#include <optional>
#include <string>

#include "engine/types.h"

namespace vulo {

/// What the host knows about the machine. A text that it does not know is empty.
struct DeviceFacts {
    std::string resourceDirectory;
    /// Without one, nothing is saved.
    std::optional<std::string> documentDirectory;
    std::string cacheDirectory;
    /// A PEM file of the authorities to trust, where the system's own are not the ones.
    std::string certificateFile;

    std::optional<PixelSize> resolution;
    std::optional<double> screenDpi;
    bool iosRetinaDisplay = false;
    bool hasTouch = false;
    bool hasKeyboard = true;
    bool isBrowser = false;

    std::string osBrand;  ///< "Linux", "Android", "iOS", ...
    std::string osVersion;
    std::string udid;
    std::string openUdid;
    std::string cpuabi;
    std::optional<int> numProcessors;
    std::string devBrand, devName, devManufacturer, devModel, devPlatform, devProduct;

    std::string appDisplayName, appID, appVersion;
    std::string languageCode, countryCode, connectionType;
    std::string carrierName, carrierISOCountryCode, carrierMobileCountryCode, carrierMobileNetworkCode;
};

}  // namespace vulo
