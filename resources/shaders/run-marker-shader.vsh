#version 300 es

uniform mat4 transform;
uniform float zOffset;
uniform vec4 uniform_color;
uniform vec4 diffuseColor;
uniform float opacity;

in vec3 position;
in vec4 color;

flat out vec4 paint;

// How far the runner is from the camera. There the trail is lifted by exactly zOffset.
const float RUNNER_DISTANCE = 6.0;
// The trail takes only a hint of the sky's light, so that its colour stays full.
const float LIGHT_SHARE = 0.25;
// Grey has no colour to bring out, and under a dim sky would match the way. It is darkened instead.
const float GREY_TONE = 0.6;

// The eye's own z in clip space. Adding a share of it to a point's z brings the point that share of
// the way to the eye, and leaves it where it is on screen.
float eyeZ() {
    mat4 rows = transpose(transform);
    return rows[2].w - dot(rows[2].xyz, rows[3].xyz) * rows[3].w;
}

void main() {
    gl_Position = transform * vec4(position, 1.0);
    gl_Position.z += eyeZ() * zOffset / RUNNER_DISTANCE;

    vec3 light = min(uniform_color.rgb + diffuseColor.rgb, 1.0);
    float tone = color.r == color.g && color.g == color.b ? GREY_TONE : 1.0;
    paint = vec4(color.rgb * tone * mix(vec3(1.0), light, LIGHT_SHARE), 1.0) * opacity;
}
