/*
 * Keeps a layer's props in drawing order, and maps between window pixels, clip space and the
 * world. Two parallel arrays hold each prop and its arrival number, so whatever moves an entry of
 * one must move the other's too. Sorting waits until the props are asked for, and hit tests read
 * that order backwards.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "core/error.h"
#include "engine/scene/camera.h"
#include "engine/scene/detail/transform.h"
#include "engine/scene/prop.h"
#include "engine/scene/viewport.h"

namespace vulo {
namespace {

glm::mat4 clipSpaceShift(V2 offset) {
    return glm::translate(glm::mat4(1), detail::toVec3({offset.x, offset.y, 0}));
}

bool covers(const Prop& prop, V2 worldPoint) {
    const std::optional<Rect> rect = prop.hitRect();
    if (!rect) return false;
    const V2 point = detail::untransformFlat(prop.worldMatrix(), worldPoint);
    // A mirrored quad has its edges the other way round.
    return tovrick::math::between(point.x, rect->x1, rect->x2) &&
           tovrick::math::between(point.y, rect->y1, rect->y2);
}

}  // namespace

Layer::Layer(Scheduler& scheduler, std::string name, ViewportRef viewport, CameraRef camera)
    : Node(scheduler), _name(std::move(name)), _viewport(std::move(viewport)), _camera(std::move(camera)) {
    // The methods that map coordinates dereference the viewport unchecked. A null camera is legal,
    // and makes the layer 2D.
    if (!_viewport) throw tovrick::Error("Layer '{}' needs a viewport", _name);
}

void Layer::insertProp(PropRef prop) {
    if (!prop) throw tovrick::Error("No prop to insert into layer '{}'", _name);
    if (std::ranges::find(_props, prop) != _props.end()) return;
    _props.push_back(std::move(prop));
    _arrivals.push_back(_insertions++);
}

void Layer::removeProp(const PropRef& prop) {
    const auto found = std::ranges::find(_props, prop);
    if (found == _props.end()) return;
    // The position has to be worked out before the erase below, which invalidates the iterator.
    _arrivals.erase(_arrivals.begin() + (found - _props.begin()));
    _props.erase(found);
}

void Layer::clear() {
    _props.clear();
    _arrivals.clear();
}

void Layer::reserve(std::size_t propCount) {
    _props.reserve(propCount);
    _arrivals.reserve(propCount);
}

// The span looks straight into _props: an insertion or removal may leave it dangling, and a later
// call may reorder what it shows.
std::span<const PropRef> Layer::props() const {
    _sort();
    return _props;
}

/// An insertion sort: it allocates nothing, and is one pass when the order still holds.
void Layer::_sort() const {
    // Arrival numbers break ties: priorities 5, 0, 5 with arrivals 0, 1, 2 end up with arrivals in
    // the order 1, 0, 2.
    const auto rank = [this](std::size_t i) { return std::pair(_props[i]->priority(), _arrivals[i]); };
    for (std::size_t next = 1; next < _props.size(); ++next) {
        for (std::size_t i = next; i > 0 && rank(i) < rank(i - 1); --i) {
            std::swap(_props[i], _props[i - 1]);
            std::swap(_arrivals[i], _arrivals[i - 1]);
        }
    }
}

glm::mat4 Layer::viewProjection() const {
    const Rect& area = _viewport->area;
    if (_camera) {
        const V2 pixels = modelToWorld({}).loseDim(tovrick::Axis::Z);
        // The area is 2 clip units wide, so 50 pixels of 200 shift by 2 * 50 / 200 = 0.5. Applied
        // after the projection, the shift grows with w, and the perspective divide makes it equal
        // at every depth.
        return clipSpaceShift(_viewport->offset + 2 * pixels / area.size()) *
               _camera->viewProjection(area.width() / area.height());
    }
    // Depth is flattened, so that no z takes a prop out of view.
    const V2 zoom = 2 / _viewport->scale;
    return glm::scale(clipSpaceShift(_viewport->offset), detail::toVec3({zoom.x, zoom.y, 0})) * worldMatrix();
}

V2 Layer::windowToWorld(V2 pixel) const {
    // Undoes the 2D viewProjection from the outside in: first the offset, then the zoom, then the
    // world matrix.
    const V2 unscrolled = _viewport->pixelToClip(pixel) - _viewport->offset;
    return detail::untransformFlat(worldMatrix(), unscrolled * _viewport->scale / 2);
}

V2 Layer::worldToWindow(V3 point) const {
    return _viewport->clipToPixel(detail::project(viewProjection() * glm::vec4(detail::toVec3(point), 1)));
}

void Layer::propsAt(V2 pixel, std::vector<PropRef>& found) const {
    const V2 point = windowToWorld(pixel);
    const std::span<const PropRef> sorted = props();
    std::copy_if(sorted.rbegin(), sorted.rend(), std::back_inserter(found),
                 [&](const PropRef& prop) { return covers(*prop, point); });
}

}  // namespace vulo
