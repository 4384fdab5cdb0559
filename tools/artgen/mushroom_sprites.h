// The mushroom sprites: each view of the lattice model is worked out once as
// a map of shade levels, then coloured for the three stages, so that every
// stage of a view has colour at exactly the same pixels and one mask serves all.
#pragma once

#include <QImage>

#include <vector>

namespace artgen {

enum class MushroomStage { Blue, Purple, Pink };

struct MushroomView
{
    int view = 0;
    std::vector<int> shades; // 0 where the cage leaves a gap, 1 (deep) to 6 (bright) on its lines
};

inline constexpr int mushroomWidth = 67;
inline constexpr int mushroomHeight = 60;

// Views 1 to 7, all at one scale.
std::vector<MushroomView> drawMushroomViews();

QImage mushroomSprite(const MushroomView &view, MushroomStage stage);

// Pure black over the drawn lines, pure white everywhere else.
QImage mushroomMask(const MushroomView &view);

} // namespace artgen
