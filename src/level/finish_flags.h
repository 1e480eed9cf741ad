#pragma once

#include <optional>
#include <vector>

#include "level/finish_flag_prop.h"
#include "level/level_index.h"
#include "level/time_class.h"

namespace tovrick {

struct SkySettings;
class FinishFlagClothShader;
class FinishFlagPoleShader;

/// The flags of one level. They leave their layer when this ends.
class FinishFlags {
public:
    explicit FinishFlags(Framework& framework);
    ~FinishFlags() { _removeFlags(); }
    FinishFlags(const FinishFlags&) = delete;
    FinishFlags& operator=(const FinishFlags&) = delete;

    /// Replaces the flags by one for each finish item. The index has to outlive them: every update
    /// plants them at its items again.
    void refreshFromIndex(const LevelIndex& index);
    /// Flags that are in the layer already keep their place in it.
    void setLayer(vulo::LayerRef layer);

    /// Back to the chequered cloth, at full opacity.
    void reset();
    void update(double dt);
    /// Starts to blend the cloths into the colour of the class. Nothing blends before the first `update`.
    void setFinished(TimeClass timeClass);

    void setSkySettings(const SkySettings& skySettings) const;
    void setOpacity(double opacity) const;

private:
    struct Flag {
        FinishItem item;
        FinishFlagProp prop;
        /// The one that it was inserted into, if any.
        vulo::LayerRef layer;
    };

    void _placeFlags() const;
    void _insertFlags();
    void _removeFlags();

    Framework& _framework;
    std::shared_ptr<FinishFlagClothShader> _clothShader;
    std::shared_ptr<FinishFlagPoleShader> _poleShader;
    std::vector<Flag> _flags;
    vulo::LayerRef _layer;
    std::optional<double> _time;
    std::optional<double> _finishedTime;
};

}  // namespace tovrick
