// The sphere renderer: rebuilds the drawing surface from the cell array.
#pragma once

#include "runtime/controls.h"
#include "runtime/picture.h"
#include "view/cells.h"

#include <array>

namespace view {

// The game form's pictures that a repaint paints, by their holders.
struct SpriteSet {
    runtime::PicturePtr sphere;  // Image3(0)
    // By view number 1 to 7; index 0 unused.
    std::array<runtime::PicturePtr, 8> masks;   // Image1
    std::array<runtime::PicturePtr, 8> stage1;  // Image4
    std::array<runtime::PicturePtr, 8> stage2;  // Image2
    std::array<runtime::PicturePtr, 8> stage3;  // Image5
    // Image6(0) to Image6(5): the masks of bomb, grey heart and red heart, then the three items.
    std::array<runtime::PicturePtr, 6> items;
};

// Clears `surface`, paints the sphere and then the 17 visible places of
// `vCells`, each as its mask ANDed and its picture XORed in.
void Drower(runtime::PictureBox& surface, const CellArray& vCells, const SpriteSet& sprites);

}  // namespace view
