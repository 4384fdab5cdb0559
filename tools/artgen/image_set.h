// The game's 48 pictures, each under the file name the game loads it by.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace artgen {

struct PictureFile
{
    QString fileName; // e.g. "Form1_Image4_1.bmp"; the suffix says how it is stored
    QImage image;
};

std::vector<PictureFile> drawImageSet();

} // namespace artgen
