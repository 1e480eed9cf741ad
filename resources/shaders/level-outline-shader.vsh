#version 300 es

uniform mat4 transform;
uniform float opacity;

in vec3 position;
in vec3 normal;

flat out vec4 paint;

const vec3 INK = vec3(0.09, 0.11, 0.15);
// How far the hull grows along its normals at the runner's distance from the camera.
const float WIDTH = 0.019;
const float RUNNER_DISTANCE = 6.0;
// At 1 the line would be equally wide on screen at any distance, and swallow the ways far ahead.
const float EVENNESS = 0.7;
// In widths: the hull is pushed back so far that even a face seen at a grazing angle hides it.
const float PUSH_BACK = 28.0;

// The eye's own z in clip space. Taking a share of it from a point's z moves the point away from
// the eye, and leaves it where it is on screen.
float eyeZ() {
    mat4 rows = transpose(transform);
    return rows[2].w - dot(rows[2].xyz, rows[3].xyz) * rows[3].w;
}

void main() {
    float depth = max(abs((transform * vec4(position, 1.0)).w), 1.0);
    float width = WIDTH * pow(depth / RUNNER_DISTANCE, EVENNESS);
    gl_Position = transform * vec4(position + normal * width, 1.0);
    float push = PUSH_BACK * width;
    gl_Position.z -= eyeZ() * push / (depth + push);

    // The hull lies behind the whole way. It is gone before a fading way lets it show through.
    float alpha = smoothstep(0.75, 1.0, opacity);
    paint = vec4(INK, 1.0) * alpha;
    if (alpha <= 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}
