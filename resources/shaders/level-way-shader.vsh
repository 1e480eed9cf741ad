#version 300 es

uniform mat4 transform;
uniform mat4 mv_matrix;
uniform vec4 diffuseColor;
uniform vec4 ambientColor;
uniform vec4 lightDir;
uniform float opacity;

in vec3 position;
in vec3 normal;
in vec4 color;

flat out vec4 paint;

// Ways are chalky until the trail brings out their colour, and most of all the top, where it will lie.
const vec3 CHALK = vec3(0.94);
const float TOP_CHALK = 0.56;
const float LIT_CHALK = 0.32;
const float SHADED_CHALK = 0.2;

// The steps between the faces are fixed, so that a beam reads as solid under any sky. The light
// chooses which side is the brighter, and gives each face its hue.
const float LIT_SIDE = 0.85;
const float SHADED_SIDE = 0.7;
const float UNDERSIDE = 0.5;
// How bright the top is with no light at all.
const float DIMMEST = 0.55;

float brightest(vec3 light) {
    return max(max(light.r, light.g), max(light.b, 0.001));
}

void main() {
    gl_Position = transform * vec4(position, 1.0);

    vec3 n = normalize(mat3(mv_matrix) * normal);
    // A slope counts mostly as a top, which keeps it apart from the side below it.
    float top = pow(max(n.z, 1e-6), 0.8);
    bool lit = (abs(n.x) > abs(n.y)) == (lightDir.x >= 0.0);
    float tone = mix(mix(lit ? LIT_SIDE : SHADED_SIDE, UNDERSIDE, max(-n.z, 0.0)), 1.0, top);

    float sun = clamp(0.2 + 0.8 * dot(n, -lightDir.xyz), 0.0, 1.0);
    vec3 light = ambientColor.rgb + diffuseColor.rgb * sun + 0.001;
    float exposure = mix(DIMMEST, 1.0, min(brightest(ambientColor.rgb + 0.6 * diffuseColor.rgb), 1.0));

    vec3 surface = mix(color.rgb, CHALK, mix(lit ? LIT_CHALK : SHADED_CHALK, TOP_CHALK, top));
    paint = vec4(surface * light / brightest(light) * tone * exposure, 1.0) * opacity;
    // What cannot be seen must not write depth either.
    if (opacity <= 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
