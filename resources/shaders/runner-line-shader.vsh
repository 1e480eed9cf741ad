#version 300 es

uniform mat4 transform;
uniform mat4 transform_inverse;
uniform mat4 boneTransformList[28];
uniform vec4 color;

in vec3 position;
in float boneStartIndexFloat;
in float boneEndIndexFloat;
in float rectangleIndexFloat;

// In radii: how far this point lies before the bone's start, beyond its end, and to its side.
out vec3 reach;

// Half of Settings::runner::size::lineWidth.
const float RADIUS = 0.0315;
// The figure stays upright on slopes, where a foot can dip into the way. It counts as this much
// nearer than it is, so that the way does not cut the foot off.
const float DEPTH_LEAD = 0.16;
// While the figure fades it is drawn flat, in front of its sprites, and each bone a little behind
// the one before. So no pixel is blended twice, and the joints do not show through as dark spots.
const float FADE_LEAD = 0.45;
const float FADE_LEAD_PER_SLOT = 0.002;

vec3 joint(float slot) {
    return (boneTransformList[int(slot) - 1] * vec4(position, 1.0)).xyz;
}

vec2 onScreen(vec3 point) {
    vec4 clip = transform * vec4(point, 1.0);
    return clip.xy / clip.w;
}

void main() {
    vec3 start = joint(boneStartIndexFloat);
    vec3 end = joint(boneEndIndexFloat);

    // The band lies in the plane of the screen, as the joints' sprites do.
    vec3 right = transform_inverse[0].xyz;
    vec3 up = transform_inverse[1].xyz;
    vec3 towardEye = normalize(cross(right, up));
    vec2 span = onScreen(end) - onScreen(start);
    vec3 bone = right * span.x + up * span.y;
    vec3 along = length(bone) > 1e-7 ? normalize(bone) : normalize(right);
    vec3 across = cross(towardEye, along);

    // The corners run clockwise from the start, and leave room for a round cap at either end.
    int corner = int(rectangleIndexFloat);
    bool atStart = corner < 2;
    float side = corner == 1 || corner == 2 ? 1.0 : -1.0;
    vec3 point = (atStart ? start - along * RADIUS : end + along * RADIUS) + across * side * RADIUS;

    vec4 clip = transform * vec4(point, 1.0);
    vec3 depthPoint = color.a < 1.0
        ? joint(1.0) + towardEye * (FADE_LEAD - FADE_LEAD_PER_SLOT * boneStartIndexFloat)
        : point + towardEye * DEPTH_LEAD;
    vec4 nearer = transform * vec4(depthPoint, 1.0);
    gl_Position = vec4(clip.xy, nearer.z / nearer.w * clip.w, clip.w);

    float farEnd = -1.0 - length(bone) * clip.w / RADIUS;
    reach = vec3(atStart ? vec2(1.0, farEnd) : vec2(farEnd, 1.0), side);
}
