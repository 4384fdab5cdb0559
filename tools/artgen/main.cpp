// artgen <output dir>: draws the whole image set and writes it there, then
// reads every file back to make sure that no pixel was lost on the way.
#include "image_set.h"
#include "writers.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool writePicture(const artgen::PictureFile &picture, const QDir &directory)
{
    const QString path = directory.filePath(picture.fileName);
    const bool written = picture.fileName.endsWith(".ico") ? artgen::writeIcon(picture.image, path)
                                                           : artgen::writeBitmap(picture.image, path);
    return written && artgen::readsBackExactly(picture.image, path);
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv); // fonts for the lettering need a GUI application
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: artgen <output dir>\n";
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.exists() && !QDir().mkpath(directory.path())) {
        err << "cannot create " << directory.path() << "\n";
        return 1;
    }
    int failures = 0;
    const std::vector<artgen::PictureFile> pictures = artgen::drawImageSet();
    for (const artgen::PictureFile &picture : pictures) {
        if (!writePicture(picture, directory)) {
            err << "failed: " << picture.fileName << "\n";
            ++failures;
        }
    }
    QTextStream(stdout) << "wrote " << (pictures.size() - std::size_t(failures)) << " of "
                        << pictures.size() << " pictures to " << directory.path() << "\n";
    return failures == 0 ? 0 : 1;
}
