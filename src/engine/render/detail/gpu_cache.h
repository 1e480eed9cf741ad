#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/detail/gl_object.h"

namespace vulo::detail {

/// Keeps the counterpart on the graphics card of each resource that has been drawn, for as long as
/// the resource lives. The resource knows nothing of it, and so may die at any time.
template <class Resource, class Counterpart>
class GpuCache {
public:
    explicit GpuCache(GlTally& tally) : _tally(tally) {}

    [[nodiscard]] Counterpart& of(const std::shared_ptr<Resource>& resource) {
        return _entries.try_emplace(resource.get(), resource, _tally).first->second.counterpart;
    }

    [[nodiscard]] int size() const { return int(_entries.size()); }

    /// Due before each frame, since a new resource may have the address of a dead one.
    void dropDead() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.owner.expired(); });
    }

private:
    struct Entry {
        Entry(const std::shared_ptr<Resource>& resource, GlTally& tally)
            : owner(resource), counterpart(*resource, tally) {}

        std::weak_ptr<Resource> owner;
        Counterpart counterpart;
    };

    GlTally& _tally;
    std::unordered_map<const Resource*, Entry> _entries;
};

}  // namespace vulo::detail
