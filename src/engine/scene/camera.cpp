/*
 * Turns the camera's place in the scene into a world-to-clip matrix, by inverting its world matrix
 * before projecting.
 */
#include "engine/scene/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>

namespace vulo {

glm::mat4 Camera::viewProjection(double aspectRatio) const {
    const glm::mat4 projection(
        glm::perspective(_fieldOfView * tovrick::math::d2r, aspectRatio, NEAR_PLANE, FAR_PLANE));
    return projection * glm::affineInverse(worldMatrix());
}

}  // namespace vulo
