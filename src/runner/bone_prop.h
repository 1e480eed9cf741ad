#pragma once

#include <vector>

#include "runner/bone.h"

namespace tovrick {

/// The balls that round off one bone: the head itself, or a joint as wide as the limbs.
class BoneProp {
public:
    /// The atlas tile that all the balls share.
    struct Ball {
        vulo::QuadDeckRef deck;
        int slot = 0;
    };

    BoneProp(vulo::Engine& engine, const Bone& bone, const Ball& ball, const vulo::NodeRef& parent);

    void insertProps(vulo::Layer& layer) const;
    void setColor(const Color& premultiplied) const;
    /// Follows the bone's transforms.
    void update() const;

private:
    struct Sprite {
        vulo::PropRef prop;
        double along;  ///< From 0 at the bone's start to 1 at its end.
    };

    const Bone& _bone;
    std::vector<Sprite> _sprites;
};

}  // namespace tovrick
