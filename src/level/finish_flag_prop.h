#pragma once

#include "framework/prop_list.h"

namespace tovrick {

struct Framework;

/// One flag: a pole, and a cloth that its shader waves.
class FinishFlagProp {
public:
    FinishFlagProp(Framework& framework, vulo::ShaderRef clothShader, vulo::ShaderRef poleShader);

    /// Plants it at the far corner of the way or cube at that place, clear of the runner's line.
    void setLoc(V3 loc3d) const;
    void insertProps(vulo::Layer& layer) const { _props.insertProps(layer); }
    void removeProps(vulo::Layer& layer) const { _props.removeProps(layer); }

private:
    vulo::NodeRef _base;
    PropList _props;
};

}  // namespace tovrick
