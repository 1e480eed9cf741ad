#version 300 es
precision highp float;

in float side;
in float belowTop;
flat in float alpha;

out vec4 fragment;

// A pale core between dark edges is seen against white clouds and against a night sky.
const vec3 CHALK = vec3(0.94);
const vec3 INK = vec3(0.09, 0.11, 0.15);
const float CORE = 0.42;

void main() {
    float outward = max(abs(side), 1.0 - belowTop);
    float edge = clamp((outward - CORE) / max(fwidth(side), 1e-3) + 0.5, 0.0, 1.0);
    fragment = vec4(mix(CHALK, INK, edge), 1.0) * alpha;
}
