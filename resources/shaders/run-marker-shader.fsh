#version 300 es
precision mediump float;

flat in vec4 paint;

out vec4 fragment;

void main() {
    // What cannot be seen must not write depth either.
    if (paint.a <= 0.0) discard;
    fragment = paint;
}
