#version 300 es
precision highp float;

uniform vec4 color;

in vec3 reach;

out vec4 fragment;

// A cap stays just inside the joint's sprite, which gives it a smooth edge.
const float CAP_RADIUS = 0.92;

void main() {
    float beyond = max(reach.x, reach.y);
    bool outsideCap = beyond > 0.0 && length(vec2(beyond, reach.z)) > CAP_RADIUS;
    // What cannot be seen must not write depth either.
    if (outsideCap || color.a <= 0.0) discard;
    fragment = color;
}
