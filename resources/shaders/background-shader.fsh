#version 300 es
precision highp float;

uniform vec4 skyGradientColor1;
uniform float skyGradientPos2;
uniform vec4 skyGradientColor2;
uniform float skyGradientPos3;
uniform vec4 skyGradientColor3;
uniform vec4 skyGradientColor4;

in float along;
out vec4 result;

// Stops may coincide.
const float TINY = 1e-5;

// The eye sees a line wherever a ramp bends sharply, so the curve passes smoothly through each stop.
// This mean of the slopes on its two sides keeps it from overshooting the colours.
vec3 slopeAtStop(vec3 before, vec3 after) {
    return 2.0 * max(before * after, 0.0) * sign(before) / (abs(before) + abs(after) + TINY);
}

// The cubic that starts at `start` and runs for `width` from one colour and slope to another.
vec3 ramp(float start, float width, vec3 from, vec3 fromSlope, vec3 to, vec3 toSlope) {
    float t = clamp((along - start) / width, 0.0, 1.0);
    return mix(from, to, smoothstep(0.0, 1.0, t)) + width * t * (1.0 - t) * mix(fromSlope, -toSlope, t);
}

void main() {
    vec3 color1 = skyGradientColor1.rgb;
    vec3 color2 = skyGradientColor2.rgb;
    vec3 color3 = skyGradientColor3.rgb;
    vec3 color4 = skyGradientColor4.rgb;
    vec3 widths = max(vec3(skyGradientPos2, skyGradientPos3 - skyGradientPos2, 1.0 - skyGradientPos3), TINY);

    vec3 top = (color2 - color1) / widths.x;
    vec3 middle = (color3 - color2) / widths.y;
    vec3 bottom = (color4 - color3) / widths.z;
    // A stretch without width has no slope to agree with.
    vec3 slope2 = widths.y == TINY ? top : widths.x == TINY ? middle : slopeAtStop(top, middle);
    vec3 slope3 = widths.y == TINY ? bottom : widths.z == TINY ? middle : slopeAtStop(middle, bottom);

    vec3 color;
    if (along < skyGradientPos2) {
        color = ramp(0.0, widths.x, color1, top, color2, slope2);
    } else if (along < skyGradientPos3) {
        color = ramp(skyGradientPos2, widths.y, color2, slope2, color3, slope3);
    } else {
        color = ramp(skyGradientPos3, widths.z, color3, slope3, color4, bottom);
    }
    result = vec4(color, 1.0);
}
