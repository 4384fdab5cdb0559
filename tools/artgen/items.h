// The three items that can lie in a place instead of a mushroom: the bomb,
// the grey heart and the red heart, each with the mask that cuts its shape.
#pragma once

#include <QImage>

namespace artgen {

inline constexpr int itemWidth = 49;
inline constexpr int itemHeight = 55;

enum class Item { Bomb, GreyHeart, RedHeart };

struct ItemPictures
{
    QImage sprite; // the item on pure black
    QImage mask;   // pure black over the item's whole outline, pure white around it
};

ItemPictures drawItem(Item item);

} // namespace artgen
