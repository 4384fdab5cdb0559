// Each letter is set from an installed Japanese face, made solid (no soft
// edge), and given its own ring: the pixels lying between two distances
// from the letter, where the outer distance zigzags round the letter's
// centre so that the ring bristles with points.
#include "title_lettering.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace artgen {
namespace {

const QRgb titleBlue = qRgb(0, 119, 176);

struct LetterPlace
{
    const char *name;
    char16_t letter;
    double centreX;   // where the letter's middle stands in the picture
    double centreY;
};

// The letters bob up and down a little along the line.
constexpr std::array<LetterPlace, 5> letterPlaces{{
    {"po", u'ポ', 22.0, 54.0},
    {"ru", u'ル', 59.0, 47.0},
    {"ka", u'カ', 96.0, 56.0},
    {"ni", u'ニ', 132.0, 48.0},
    {"a", u'ア', 168.0, 55.0},
}};

constexpr int letterPixelSize = 40;
constexpr double ringGap = 2.6;         // black between a letter and its ring
constexpr double ringInnerWidth = 1.6;  // the ring's narrowest
constexpr double ringSpikes = 3.2;      // how far its points reach beyond that
constexpr int spikesRound = 26;

constexpr double closingReach = 8.0;   // gaps inside a letter narrower than twice this get no ring
constexpr int windowMargin = 16;

// One letter, worked out inside a window around it.
struct Letter
{
    QRect window;
    std::vector<bool> solid;        // the letter's own pixels
    std::vector<double> distance;   // from each window pixel to the letter
    std::vector<double> ringBase;   // from each window pixel to the letter with its narrow gaps closed

    std::size_t indexOf(int x, int y) const
    {
        return std::size_t((y - window.top()) * window.width() + (x - window.left()));
    }
};

// The letter, solid, at its place: a pixel is in when its centre is.
QPainterPath letterOutline(const LetterPlace &place)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(letterPixelSize);
    font.setWeight(QFont::Bold);
    QPainterPath path;
    path.addText(0, 0, font, QString(QChar(place.letter)));
    const QRectF box = path.boundingRect();
    path.translate(place.centreX - box.center().x(), place.centreY - box.center().y());
    return path;
}

std::vector<QPoint> pixelsWhere(const Letter &letter, const std::vector<bool> &set)
{
    std::vector<QPoint> pixels;
    for (int y = letter.window.top(); y <= letter.window.bottom(); ++y)
        for (int x = letter.window.left(); x <= letter.window.right(); ++x)
            if (set[letter.indexOf(x, y)])
                pixels.emplace_back(x, y);
    return pixels;
}

std::vector<double> distancesTo(const Letter &letter, const std::vector<QPoint> &pixels)
{
    std::vector<double> distance(std::size_t(letter.window.width() * letter.window.height()));
    for (int y = letter.window.top(); y <= letter.window.bottom(); ++y) {
        for (int x = letter.window.left(); x <= letter.window.right(); ++x) {
            double best = std::numeric_limits<double>::max();
            for (const QPoint &p : pixels)
                best = std::min(best, double((p.x() - x) * (p.x() - x) + (p.y() - y) * (p.y() - y)));
            distance[letter.indexOf(x, y)] = std::sqrt(best);
        }
    }
    return distance;
}

// The letter grown by the closing reach and shrunk back: its narrow inner
// gaps fill in, its outside stays where it was.
std::vector<bool> closedLetter(const Letter &letter)
{
    std::vector<bool> beyondGrowth(letter.distance.size());
    for (std::size_t i = 0; i < beyondGrowth.size(); ++i)
        beyondGrowth[i] = letter.distance[i] > closingReach;
    const std::vector<double> toBeyond = distancesTo(letter, pixelsWhere(letter, beyondGrowth));
    std::vector<bool> closed(letter.distance.size());
    for (std::size_t i = 0; i < closed.size(); ++i)
        closed[i] = toBeyond[i] > closingReach;
    return closed;
}

Letter setLetter(const LetterPlace &place)
{
    const QPainterPath outline = letterOutline(place);
    Letter letter;
    letter.window = outline.boundingRect().toAlignedRect()
                        .adjusted(-windowMargin, -windowMargin, windowMargin, windowMargin)
                        .intersected(QRect(0, 0, titleWidth, titleHeight));
    letter.solid.resize(std::size_t(letter.window.width() * letter.window.height()));
    for (int y = letter.window.top(); y <= letter.window.bottom(); ++y)
        for (int x = letter.window.left(); x <= letter.window.right(); ++x)
            letter.solid[letter.indexOf(x, y)] = outline.contains(QPointF(x + 0.5, y + 0.5));
    letter.distance = distancesTo(letter, pixelsWhere(letter, letter.solid));
    letter.ringBase = distancesTo(letter, pixelsWhere(letter, closedLetter(letter)));
    return letter;
}

// 0 .. 1 .. 0 as the angle round the letter passes one spike.
double spikeProfile(double angle)
{
    const double turns = angle / (2.0 * 3.14159265358979323846) * spikesRound;
    const double phase = turns - std::floor(turns);
    return 1.0 - std::abs(2.0 * phase - 1.0);
}

void addRing(QImage &image, const Letter &letter, const LetterPlace &place)
{
    for (int y = letter.window.top(); y <= letter.window.bottom(); ++y) {
        for (int x = letter.window.left(); x <= letter.window.right(); ++x) {
            const std::size_t i = letter.indexOf(x, y);
            const double angle = std::atan2(y + 0.5 - place.centreY, x + 0.5 - place.centreX);
            const double outer = ringGap + ringInnerWidth + ringSpikes * spikeProfile(angle);
            if (letter.ringBase[i] > ringGap && letter.ringBase[i] <= outer)
                image.setPixel(x, y, titleBlue);
        }
    }
}

// The letter and the clear gap round it, over whatever rings lie there.
void addLetter(QImage &image, const Letter &letter)
{
    for (int y = letter.window.top(); y <= letter.window.bottom(); ++y) {
        for (int x = letter.window.left(); x <= letter.window.right(); ++x) {
            const std::size_t i = letter.indexOf(x, y);
            if (letter.ringBase[i] <= ringGap)
                image.setPixel(x, y, letter.solid[i] ? titleBlue : qRgb(0, 0, 0));
        }
    }
}

} // namespace

QImage drawTitleLettering()
{
    QImage image(titleWidth, titleHeight, QImage::Format_RGB888);
    image.fill(Qt::black);
    std::vector<Letter> letters;
    for (const LetterPlace &place : letterPlaces)
        letters.push_back(setLetter(place));
    for (std::size_t i = 0; i < letters.size(); ++i)
        addRing(image, letters[i], letterPlaces[i]);
    for (const Letter &letter : letters)
        addLetter(image, letter);
    return image;
}

} // namespace artgen
