// GLSL ES 3.00 sources of the renderer's two programs. Colours leave the fragment shaders
// premultiplied by alpha (blend ONE, ONE_MINUS_SRC_ALPHA).
#pragma once

namespace render::detail {

// Flat, softly lit, instanced meshes: the normal of each face is constant over it, so
// lighting per vertex equals lighting per fragment and costs the software rasteriser nothing.
// Vertex colour x material colour. vFacing > 0 marks faces turned away from the camera,
// which see-through draws (uCullBack = 1) leave out.
inline constexpr const char* MESH_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModelRow0;
layout(location = 4) in vec4 aModelRow1;
layout(location = 5) in vec4 aModelRow2;
layout(location = 6) in vec3 aNormalColumn0;
layout(location = 7) in vec3 aNormalColumn1;
layout(location = 8) in vec3 aNormalColumn2;
layout(location = 9) in vec4 aTint;
uniform mat4 uViewProjection;
uniform vec3 uViewDirection;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec4 vColor;
out float vFacing;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(aModelRow0, p), dot(aModelRow1, p), dot(aModelRow2, p));
  vec3 n = normalize(mat3(aNormalColumn0, aNormalColumn1, aNormalColumn2) * aNormal);
  float sun = max(dot(n, uSunDirection), 0.0);
  vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  vec4 c = aColor * aTint;
  vec3 lit = min(c.rgb * (ambient + uSunColor * sun), vec3(1.0));
  vColor = vec4(lit * c.a, c.a);
  vFacing = dot(n, uViewDirection);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* MESH_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform float uCullBack;
in vec4 vColor;
in float vFacing;
out vec4 fragColor;
void main() {
  if (uCullBack > 0.5 && vFacing > 0.0) discard;
  fragColor = vColor;
}
)";

inline constexpr const char* QUAD_VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aParams;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vMode;
out vec2 vCore;
void main() {
  vUv = aUv;
  vColor = aColor;
  vMode = aParams.x;
  vCore = aParams.yz / 255.0;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Mode 0: premultiplied image × colour. Mode 1: the font's distance field, edge smoothed over
// about one screen pixel whatever the text size. Mode 2: a soft rounded rectangle (shadows),
// dark out to vCore of its half-size on each axis, fading to the edges with round corners.
inline constexpr const char* QUAD_FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D uImage;
uniform sampler2D uFont;
in vec2 vUv;
in vec4 vColor;
in float vMode;
in vec2 vCore;
out vec4 fragColor;
void main() {
  if (vMode < 0.5) {
    fragColor = texture(uImage, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
  } else if (vMode < 1.5) {
    float d = texture(uFont, vUv).r;
    float w = max(fwidth(d) * 0.6, 0.004);
    float a = smoothstep(0.5 - w, 0.5 + w, d) * vColor.a;
    fragColor = vec4(vColor.rgb * a, a);
  } else {
    vec2 p = abs(vUv * 2.0 - 1.0);
    vec2 q = max(p - vCore, 0.0) / max(vec2(1.0) - vCore, vec2(0.001));
    float a = vColor.a * (1.0 - smoothstep(0.0, 1.0, length(q)));
    fragColor = vec4(vColor.rgb * a, a);
  }
}
)";

}  // namespace render::detail
