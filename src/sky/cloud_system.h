#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "sky/cloud.h"
#include "sky/cloud_sheet.h"

namespace tovrick {

/// The field of clouds. They drift along six channels, and are spawned for as long as the area that they
/// cover stays within a budget. It needs settings before it is updated or recreated, and it listens
/// to the framework's events for good, so none may be triggered after it is gone.
class CloudSystem {
public:
    CloudSystem(Framework& framework, const vulo::NodeRef& skyBaseTransform, vulo::LayerRef layer);
    CloudSystem(const CloudSystem&) = delete;
    CloudSystem& operator=(const CloudSystem&) = delete;

    /// The clouds that there are keep their sizes, and take on the new light and speed.
    void setSkySettings(const SkySettings& skySettings);
    void setSpeedMultiplier(double multiplier) { _speedMultiplier = multiplier; }
    /// Replaces the field by one that looks as if the wind had blown for a long time. With `fade` the old
    /// clouds fade out, and then the new ones in.
    void recreateClouds(bool fade);
    void update(double dt);

    /// Whether a field made under one would look wrong under the other.
    [[nodiscard]] static bool cloudSettingsChanged(const SkySettings::Cloud& a, const SkySettings::Cloud& b);

    [[nodiscard]] std::span<const Cloud> clouds() const { return _clouds; }

private:
    [[nodiscard]] const SkySettings::Cloud& _current() const;
    /// Gives each channel its chance to add one cloud to the list.
    void _spawn(std::vector<Cloud>& clouds, double dt);
    void _move(std::vector<Cloud>& clouds, double dt);
    void _show(Cloud& cloud);
    void _releaseProp(Cloud& cloud);
    [[nodiscard]] vulo::PropRef _takeProp();
    [[nodiscard]] vulo::PropRef _makeProp() const;

    Framework& _framework;
    vulo::LayerRef _layer;
    vulo::NodeRef _plane;
    CloudSheet _sheet;

    std::optional<SkySettings::Cloud> _settings;
    double _speedMultiplier = 1;
    double _time = 0;
    std::array<std::optional<double>, CLOUD_CHANNELS.size()> _nextSpawnTimes;

    std::vector<Cloud> _clouds;
    std::vector<vulo::PropRef> _spareProps;
};

}  // namespace tovrick
