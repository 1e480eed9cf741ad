/*
 * Places round billboards along a bone so that they cover its joints. The constructor picks their
 * number, size and position from the bone's name, and update() moves them to the bone's
 * transforms, so it has to run after the skeleton has been placed. The bone is held by reference
 * and must outlive this object.
 */
#include "runner/bone_prop.h"

#include "core/settings.h"
#include "engine/engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"

namespace tovrick {

BoneProp::BoneProp(vulo::Engine& engine, const Bone& bone, const Ball& ball, const vulo::NodeRef& parent)
    : _bone(bone) {
    const auto addSprite = [&](double along, double diameter) {
        const auto prop = engine.make<vulo::Prop>();
        prop->setParent(parent);
        prop->setQuad(ball.deck, ball.slot);
        prop->setBillboard(true);
        prop->setScl(diameter, diameter);
        prop->setRenderState({.cull = vulo::Cull::Back, .depthTest = true});
        _sprites.push_back({prop, along});
    };

    namespace size = Settings::runner::size;
    // The head is one ball around the bone's middle; other bones get theirs at the far end.
    if (bone.name == Bone::HEAD) {
        addSprite(0.5, size::headWidth);
    } else {
        addSprite(1, size::lineWidth);
    }
    if (bone.name == Bone::PELVIS) addSprite(0, size::lineWidth);
}

void BoneProp::insertProps(vulo::Layer& layer) const {
    for (const Sprite& sprite : _sprites) layer.insertProp(sprite.prop);
}

void BoneProp::setColor(const Color& premultiplied) const {
    for (const Sprite& sprite : _sprites) sprite.prop->setColor(premultiplied);
}

// Reading the transforms and not the bone's positions makes the balls follow the mirrored figure.
void BoneProp::update() const {
    for (const auto& [prop, along] : _sprites) {
        prop->setLoc(math::mix(_bone.startTransform->loc(), _bone.endTransform->loc(), along));
    }
}

}  // namespace tovrick
