#pragma once

#include <initializer_list>
#include <string>

#include "engine/host/device_facts.h"
#include "engine/types.h"

namespace tovrick::VuloUtil {

/// Moving, hiding or fading `parent` then does the same to the node, or to every node.
void aInheritsFromB(vulo::Node& node, const vulo::NodeRef& parent);
void allInheritsFromB(std::initializer_list<vulo::NodeRef> nodes, const vulo::NodeRef& parent);

/// A line for every device fact, for crash reports.
[[nodiscard]] std::string getEnvironmentString(const vulo::DeviceFacts& facts);

}  // namespace tovrick::VuloUtil
