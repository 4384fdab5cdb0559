// A hand-lettering stroke set for the numerals and signs scrawled on the
// result screen's background, each glyph a few strokes in a box one unit
// wide and one and a half tall (y down).
#pragma once

#include <QPointF>

#include <vector>

namespace artgen {

using GlyphStrokes = std::vector<std::vector<QPointF>>;

// The strokes of one of "0123456789+=x<>/^~"; nothing for other characters.
const GlyphStrokes &scrawlGlyph(char c);

} // namespace artgen
