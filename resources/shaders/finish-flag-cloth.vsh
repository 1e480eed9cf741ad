#version 300 es

uniform mat4 transform;
uniform mat4 mv_matrix;
uniform vec4 diffuseColor;
uniform vec4 ambientColor;
uniform vec4 lightDir;
uniform float time;
uniform float windSpeed;

in vec3 position;
in vec3 normal;
in vec2 uv;
in vec2 variance;

out vec2 texel;
out vec2 place;
out vec3 light;

const float CLOTH_WIDTH = 0.65;
// The wind of the default sky. Even in a calm the cloth stirs, and in a storm it stays readable.
const float USUAL_WIND = 10.0;
const float WAVES_ACROSS = 8.0;  // Radians.

// How far the cloth is blown along its normal and upward. The edge at the pole stays put.
vec2 sway(vec2 at, float wind) {
    float phase = time * 6.5 * wind - at.x * WAVES_ACROSS + at.y * 1.6;
    float flutter = sin(time * 10.7 * wind - at.x * 12.0 - at.y * 2.5);
    float billow = sin(phase) + 0.3 * flutter * at.x;
    float droop = 0.05 * at.x / wind;
    return at.x * vec2(0.075 * billow, 0.022 * sin(phase - 1.0) - droop);
}

void main() {
    float wind = clamp(sqrt(abs(windSpeed) / USUAL_WIND), 0.6, 1.8);
    vec2 blown = sway(variance, wind);
    gl_Position = transform * vec4(position + normal * blown.x + vec3(0.0, 0.0, blown.y), 1.0);
    texel = uv;
    place = variance;

    const float nudge = 0.02;
    float slope = (sway(variance + vec2(nudge, 0.0), wind).x - blown.x) / (nudge * CLOTH_WIDTH);
    vec3 n = normalize(mat3(mv_matrix) * (normal - vec3(slope, 0.0, 0.0)));
    // The folds are lit from the sun's side however high it stands, or noon would flatten them.
    vec3 toSun = normalize(vec3(-1.0, 1.0, 0.0)) * (lightDir.x >= 0.0 ? 1.0 : -1.0);
    light = min(ambientColor.rgb + diffuseColor.rgb * (0.5 + 0.55 * dot(n, toSun)), 1.0);
}
