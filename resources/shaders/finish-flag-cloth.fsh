#version 300 es
precision highp float;

uniform sampler2D sampler;
uniform vec4 finishedColor;
uniform float finishedMix;
uniform float opacity;

in vec2 texel;
in vec2 place;
in vec3 light;

out vec4 fragment;

// A dark hem, like the ways' outline, sets the white squares off against the clouds.
const vec3 INK = vec3(0.09, 0.11, 0.15);
const vec2 HEM = vec2(0.018, 0.03);
// What is left of the finish's colour in the dark squares.
const float DARK_SQUARES = 0.72;

void main() {
    // What cannot be seen must not write depth either.
    if (opacity <= 0.0) discard;

    vec3 chequer = texture(sampler, texel).rgb;
    vec3 finished = finishedColor.rgb * mix(DARK_SQUARES, 1.0, chequer.g);
    vec3 cloth = mix(chequer, finished, finishedMix) * light;

    vec2 pixel = max(fwidth(place), 1e-5);
    vec2 inside = clamp((min(place, 1.0 - place) - max(HEM, 0.5 * pixel)) / pixel + 0.5, 0.0, 1.0);
    fragment = vec4(mix(INK, cloth, inside.x * inside.y), 1.0) * opacity;
}
