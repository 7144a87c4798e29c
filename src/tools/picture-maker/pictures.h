#pragma once

// The pictures Quillon ships: table backgrounds and card backs, drawn from code. Every tiling
// picture repeats seamlessly at its edges.

#include <QImage>

#include "canvas.h"

namespace picture_maker {

// Textures (textures.cpp).
QImage Felt(int size, Rgb base, uint32_t seed);
// Woven cloth: threads of `thread` pixels; twill shifts the crossings into diagonals; rough adds
// slubs and uneven threads (burlap).
QImage Cloth(int size, int thread, Rgb warp, Rgb weft, bool twill, bool rough, uint32_t seed);
QImage Marble(int w, int h, Rgb base, Rgb vein, float veins, uint32_t seed);
QImage Wood(int w, int h, int planks, Rgb light, Rgb dark, uint32_t seed);
QImage Paper(int size, Rgb base, uint32_t seed);
QImage Plaster(int size, Rgb base, uint32_t seed);
QImage Copper(int w, int h);

// Scenes (scenes.cpp).
QImage LakeAtDusk(int w, int h);
QImage LensFlare(int w, int h);
// A square kaleidoscope tile with fourfold mirror symmetry; `style` picks the figure.
QImage Kaleidoscope(int size, int style, Rgb dark, Rgb mid, Rgb light, uint32_t seed);
// A round kaleidoscope with `segments` mirrored wedges about the centre.
QImage RoundKaleidoscope(int w, int h, int segments, Rgb dark, Rgb mid, Rgb light, uint32_t seed);

// Motifs and silhouettes (motifs.cpp).
QImage Damask(int size, Rgb ground, Rgb figure, uint32_t seed);
QImage Quatrefoil(int size, Rgb ground, Rgb line, uint32_t seed);
QImage Birds(int w, int h, Rgb ground, Rgb bird, uint32_t seed);
QImage FleurDeLis(int size, Rgb ground, Rgb figure, uint32_t seed);
QImage Hedera(int size, Rgb ground, Rgb leaf, uint32_t seed);

// Card backs, 378 x 522 (motifs.cpp).
QImage LatticeBack(Rgb ground, Rgb line, bool rosette, uint32_t seed);

}  // namespace picture_maker
