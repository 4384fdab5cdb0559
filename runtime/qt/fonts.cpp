/*
 * Turns a control's font description into a QFont and pairs Windows face names with installed
 * ones. The table is used twice: for substitutions registered with Qt, and in fontFor(), which
 * names the installed face as an explicit second family. Sizes are set in pixels throughout, and
 * lineHeight() relies on that.
 */
#include "runtime/qt/fonts.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace runtime::qt {

namespace {

struct FaceMapping {
    std::string_view windowsFace;
    const char* installedFace;
};

constexpr std::array faceMappings{
    FaceMapping{"ＭＳ Ｐゴシック", "IPAPGothic"},
    FaceMapping{"ＭＳ Ｐ明朝", "IPAPMincho"},
    FaceMapping{"ＭＳ ゴシック", "IPAGothic"},
    FaceMapping{"ＭＳ 明朝", "IPAMincho"},
    FaceMapping{"Small Fonts", "IPAPGothic"},  // small bitmap face of old; any small face will do
};

constexpr const char* defaultFace = "IPAPGothic";
constexpr int defaultPixelSize = 12;

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void installFontSubstitutions()
{
    for (const FaceMapping& mapping : faceMappings)
        QFont::insertSubstitution(toQString(mapping.windowsFace), QString::fromLatin1(mapping.installedFace));
}

QFont defaultFont()
{
    QFont font(QString::fromLatin1(defaultFace));
    font.setPixelSize(defaultPixelSize);
    return font;
}

QFont fontFor(const FontDescription& description)
{
    if (description.isDefault())
        return defaultFont();
    QFont font(toQString(description.face));
    for (const FaceMapping& mapping : faceMappings) {
        if (mapping.windowsFace == description.face)
            font.setFamilies(QStringList{toQString(description.face), QString::fromLatin1(mapping.installedFace)});
    }
    // 96 dots over 72 points to the inch: 9 points give 12 pixels, and 10 points give 13.33,
    // rounded to 13. The floor of 1 is there because Qt refuses a pixel size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(description.points * 96.0 / 72.0))));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(description.weight, 100, 900)));
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    font.setStrikeOut(description.strikeout);
    return font;
}

int lineHeight(const QFont& font)
{
    // pixelSize() is -1 for a font sized in points, so this works only for fonts sized by
    // setPixelSize(), as those made here are.
    return font.pixelSize();
}

}  // namespace runtime::qt
