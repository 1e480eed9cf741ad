#version 300 es
in vec4 position;
in vec2 uv;

// From 0 at the top of the sky to 1 at its bottom.
out float along;

void main() {
    gl_Position = position;
    along = uv.y;
}
