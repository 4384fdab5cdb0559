// Pixel checks for screenshots of the forms: pictures in their places,
// colours in boxes, the background's sketch showing through, a round disc.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QString>

#include <cmath>
#include <cstdlib>

namespace testing_support {

inline bool sameColour(QRgb a, QRgb b)
{
    return (a & 0xFFFFFFu) == (b & 0xFFFFFFu);
}

// Whether `shot` shows `picture` pixel for pixel with its top-left at `at`.
inline bool showsAt(const QImage& shot, const QImage& picture, QPoint at)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!sameColour(shot.pixel(at.x() + x, at.y() + y), picture.pixel(x, y)))
                return false;
        }
    }
    return true;
}

template <class Test>
int countWhere(const QImage& shot, const QRect& box, Test test)
{
    int count = 0;
    const QRect clipped = box.intersected(shot.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += test(shot.pixel(x, y)) ? 1 : 0;
    }
    return count;
}

inline int countColour(const QImage& shot, const QRect& box, const QColor& colour)
{
    return countWhere(shot, box, [&](QRgb pixel) { return sameColour(pixel, colour.rgb()); });
}

// Pixels within `tolerance` of `colour` in each of red, green and blue.
inline int countNear(const QImage& shot, const QRect& box, const QColor& colour, int tolerance)
{
    return countWhere(shot, box, [&](QRgb pixel) {
        return std::abs(qRed(pixel) - colour.red()) <= tolerance
               && std::abs(qGreen(pixel) - colour.green()) <= tolerance
               && std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
    });
}

inline int countBrighterThan(const QImage& shot, const QRect& box, int level)
{
    return countWhere(shot, box, [&](QRgb pixel) { return qGray(pixel) > level; });
}

// The smallest rectangle holding every pixel of `colour` inside `box`.
inline QRect colourSpan(const QImage& shot, const QRect& box, const QColor& colour)
{
    QRect span;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (sameColour(shot.pixel(x, y), colour.rgb()))
                span |= QRect(x, y, 1, 1);
        }
    }
    return span;
}

// Whether every pixel outside all of `boxes` is black.
inline bool isBlackOutside(const QImage& shot, const QList<QRect>& boxes)
{
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            bool covered = false;
            for (const QRect& box : boxes)
                covered |= box.contains(x, y);
            if (!covered && !sameColour(shot.pixel(x, y), qRgb(0, 0, 0)))
                return false;
        }
    }
    return true;
}

// `picture` stretched to `size` by nearest neighbour, as an image box shows it.
inline QImage stretchedTo(const QImage& picture, QSize size)
{
    QImage stretched(size, QImage::Format_RGB32);
    stretched.fill(Qt::black);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    return stretched;
}

// How many of the sketch's lines (its pixels that are not black) in `box`
// the screenshot shows unchanged.
struct SketchMatch {
    int total = 0;
    int shown = 0;
    QString describe() const { return QStringLiteral("%1 of %2 sketch pixels shown").arg(shown).arg(total); }
};

inline SketchMatch matchSketch(const QImage& shot, const QImage& sketch, const QRect& box)
{
    SketchMatch match;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb expected = sketch.pixel(x, y);
            if (sameColour(expected, qRgb(0, 0, 0)))
                continue;
            ++match.total;
            match.shown += sameColour(shot.pixel(x, y), expected) ? 1 : 0;
        }
    }
    return match;
}

// A disc of `colour` checked pixel by pixel away from its rim (one pixel
// either side is left alone) and away from the boxes that lie over it.
struct DiscCheck {
    int insideChecked = 0;
    int insideNotGrey = 0;
    int outsideGrey = 0;
};

inline DiscCheck checkDisc(const QImage& shot, QPointF centre, double radius, const QColor& colour,
                           const QList<QRect>& over)
{
    DiscCheck check;
    const QRect around(QPoint(int(centre.x() - radius) - 6, int(centre.y() - radius) - 6),
                       QPoint(int(centre.x() + radius) + 6, int(centre.y() + radius) + 6));
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            bool covered = false;
            for (const QRect& box : over)
                covered |= box.contains(x, y);
            const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (covered || std::abs(distance - radius) <= 1.5)
                continue;
            const bool grey = sameColour(shot.pixel(x, y), colour.rgb());
            if (distance < radius) {
                ++check.insideChecked;
                check.insideNotGrey += grey ? 0 : 1;
            } else {
                check.outsideGrey += grey ? 1 : 0;
            }
        }
    }
    return check;
}

}  // namespace testing_support
