#version 300 es
in vec4 position;
in vec2 uv;
in vec4 color;

out vec2 texel;
flat out vec4 tint;

void main() {
    gl_Position = position;
    texel = uv;
    tint = color;
}
