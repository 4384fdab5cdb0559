/*
 * Loads a named picture from the Qt resources, trying .bmp before .ico, and lets the extension
 * that matches decide the picture's kind. A name found under neither gives a warning and an empty
 * bitmap, so the caller gets a picture object instead of null.
 */
#include "runtime/qt/resource_pictures.h"

#include "runtime/qt/images.h"

#include <QFile>
#include <QImage>
#include <QString>

namespace runtime::qt {

PicturePtr ResourcePictures::load(std::string_view name)
{
    const QString base = QStringLiteral(":/assets/") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    for (const auto& [extension, kind] : {std::pair{".bmp", PictureKind::Bitmap},
                                          std::pair{".ico", PictureKind::Icon}}) {
        const QString path = base + QLatin1String(extension);
        if (QFile::exists(path))
            return std::make_shared<Picture>(fromQImage(QImage(path)), kind);
    }
    qWarning("The image set has no picture %s", qPrintable(base));
    return std::make_shared<Picture>(Image(), PictureKind::Bitmap);
}

}  // namespace runtime::qt
