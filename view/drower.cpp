// PLACEHOLDER until the renderer lands: only clears the surface.
#include "view/drower.h"

namespace view {

void Drower(runtime::PictureBox& surface, const CellArray&, const SpriteSet&)
{
    surface.clear();
}

}  // namespace view
