#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

// SDL draws texture coordinates only inside [0, 1]. A repeating texture (a scrolled or tiled
// aiming strip) is drawn by cutting each triangle along the tile borders and shifting every piece
// back into the first tile.
struct TileVertex {
    Vector2 position;  // output position
    float depth = 0;
    Vector2 uv;
    Color color;
    Color specular;
};

// The vertex a fraction `t` of the way from p to q, every attribute blended.
TileVertex Lerp(const TileVertex& p, const TileVertex& q, float t);

// Appends the pieces of triangle (a, b, c) as triangles (three vertices each) to `out`, every
// piece with coordinates inside [0, 1]. A triangle already inside is appended as it is.
void SplitAtTextureTiles(const TileVertex& a, const TileVertex& b, const TileVertex& c, std::vector<TileVertex>& out);
