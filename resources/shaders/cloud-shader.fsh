#version 300 es
precision highp float;

// Premultiplied, and already shaded blue in its creases.
uniform sampler2D sampler;
// Normals as n * 0.5 + 0.5, with y up and the viewer at -z. The light is given in the same frame.
uniform sampler2D normalmap;
uniform vec4 lightDir;
uniform float opacity;
uniform vec4 specularColor;
uniform vec4 diffuseColor;
uniform vec4 ambientColor;

in vec2 texel;
flat in vec4 tint;
out vec4 result;

// Light wraps all the way round vapour: with a sharp terminator a cloud looks like rock.
const float SHADED_SIDE = 0.07;
const float WRAPPED_LIGHT = 0.5;
// A broad, faint sheen on what faces the light squarely.
const float SHEEN = 0.1;

void main() {
    // The sheets are as large as the target, and fetching is far cheaper than filtering without a GPU.
    ivec2 place = ivec2(texel * vec2(textureSize(sampler, 0)));
    vec4 vapour = texelFetch(sampler, place, 0);
    vec3 normal = texelFetch(normalmap, place, 0).xyz * 2.0 - 1.0;

    float facing = dot(normal, lightDir.xyz) * 0.5 + 0.5;
    float squarely = facing * facing * facing;
    vec3 light = ambientColor.rgb + diffuseColor.rgb * (SHADED_SIDE + WRAPPED_LIGHT * facing) +
                 specularColor.rgb * (SHEEN * squarely * squarely);

    // A colour brighter than its alpha would glow at the edges.
    result = vec4(min(vapour.rgb * light, vapour.a), vapour.a) * opacity * tint;
}
