#version 300 es

uniform mat4 transform;
uniform mat4 transform_inverse;
uniform float opacity;

in vec3 startPosition;
in vec3 endPosition;
in float rectangleIndexFloat;

// From -1 at one edge to 1 at the other.
out float side;
// How far below the top, in radii.
out float belowTop;
flat out float alpha;

const float RADIUS = 0.024;
// Further off than this the pole grows wider, so that it never thins to nothing.
const float TRUE_WIDTH_DISTANCE = 9.0;

void main() {
    // The corners run clockwise from the start.
    int corner = int(rectangleIndexFloat);
    vec3 point = corner == 0 || corner == 3 ? startPosition : endPosition;
    side = corner < 2 ? -1.0 : 1.0;

    // The eye is the one point that the projection sends to w = 0 on its axis.
    vec3 eye = transform_inverse[2].xyz / transform_inverse[2].w;
    vec3 across = cross(endPosition - startPosition, eye - point);
    across = length(across) > 1e-6 ? normalize(across) : vec3(1.0, 0.0, 0.0);
    float radius = RADIUS * pow(max(distance(eye, point) / TRUE_WIDTH_DISTANCE, 1.0), 0.8);
    gl_Position = transform * vec4(point + across * side * radius, 1.0);

    belowTop = distance(point, endPosition) / radius;
    alpha = opacity;
    // What cannot be seen must not write depth either.
    if (opacity <= 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
