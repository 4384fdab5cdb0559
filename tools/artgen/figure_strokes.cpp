// The stroke table of the figure, from the head down.
#include "figure_strokes.h"

namespace artgen {

// Holds the whole figure as plain data: each row is a label, the part it belongs to and the points
// its line runs through. drawStrokes in figure.cpp walks the rows in order for both frames, and
// takes the colour from the part, with Head also setting the line width. The points are the same
// for the resting and the lit frame, so moving one here moves it in both.
const std::vector<FigureStroke> &figureStrokes()
{
    // Lines that meet repeat the shared point in each row, so a joint has to be moved in all of
    // them: "forearm top" ends at (101, 49) where "elbow" starts, and "back", "shirt hem" and
    // "back thigh" share (112, 164). Labels are not unique ("hair strand" and "shirt crease" occur
    // twice), so they can't serve as keys. The points span x 17 to 112 and y 29 to 236; that
    // lowest value is already the last row of the 237 the game shows.
    static const std::vector<FigureStroke> strokes{
        // the bowed head: brow forward and low, crown up under the hand
        {"skull", FigurePart::Head, {{23, 63}, {21, 53}, {26, 43}, {37, 36}, {50, 37}, {59, 44}, {63, 55}, {60, 67}, {56, 74}}},
        {"face", FigurePart::Head, {{23, 63}, {20, 68}, {17, 73}, {20, 75}, {21, 79}, {23, 83}, {28, 86}, {36, 87}, {44, 83}}},
        {"jaw", FigurePart::Head, {{44, 83}, {50, 78}, {53, 72}}},
        {"ear", FigurePart::Head, {{47, 61}, {51, 58}, {54, 63}, {52, 69}, {48, 70}}},
        {"brow", FigurePart::Head, {{24, 62}, {29, 63}, {33, 62}}},
        {"closed eye", FigurePart::Head, {{25, 67}, {28, 69}, {32, 68}}},
        {"mouth", FigurePart::Head, {{21, 80}, {25, 80}}},
        {"hair front", FigurePart::Head, {{24, 50}, {30, 47}, {36, 49}}},
        {"hair strand", FigurePart::Head, {{55, 44}, {60, 41}, {65, 43}}},
        {"hair strand", FigurePart::Head, {{60, 52}, {66, 50}, {69, 54}}},
        {"hair nape", FigurePart::Head, {{61, 62}, {64, 66}, {62, 71}}},

        // the near arm, raised, its hand flat on the crown, fingers over the brow
        {"hand back", FigurePart::Hand, {{66, 33}, {55, 29}, {44, 29}, {35, 32}, {28, 37}, {24, 43}}},
        {"fingers", FigurePart::Hand, {{24, 43}, {27, 45}, {31, 41}, {35, 38}, {42, 37}}},
        {"finger line", FigurePart::Hand, {{30, 36}, {33, 40}}},
        {"finger line", FigurePart::Hand, {{37, 33}, {39, 37}}},
        {"thumb", FigurePart::Hand, {{54, 37}, {50, 42}, {45, 43}}},
        {"forearm top", FigurePart::Body, {{66, 33}, {78, 36}, {92, 42}, {101, 49}}},
        {"forearm under", FigurePart::Body, {{58, 39}, {70, 44}, {84, 52}, {93, 60}}},
        {"elbow", FigurePart::Body, {{101, 49}, {105, 57}, {103, 65}}},
        {"upper arm back", FigurePart::Body, {{103, 65}, {98, 80}, {92, 94}}},
        {"upper arm front", FigurePart::Body, {{93, 60}, {86, 72}, {80, 86}}},
        {"sleeve", FigurePart::Body, {{82, 80}, {90, 84}, {99, 84}}},

        // the body, bent forward over itself
        {"nape to back", FigurePart::Body, {{56, 74}, {70, 80}, {84, 86}}},
        {"back", FigurePart::Body, {{92, 94}, {102, 103}, {108, 117}, {110, 134}, {111, 150}, {112, 164}}},
        {"throat", FigurePart::Body, {{41, 86}, {40, 94}, {43, 104}}},
        {"chest", FigurePart::Body, {{43, 104}, {48, 118}, {54, 134}, {60, 150}, {66, 162}}},
        {"collar", FigurePart::Body, {{40, 92}, {50, 93}, {58, 89}}},
        {"shirt crease", FigurePart::Body, {{80, 104}, {85, 118}, {88, 130}}},
        {"shirt crease", FigurePart::Body, {{95, 134}, {99, 147}}},
        {"shirt hem", FigurePart::Body, {{64, 160}, {80, 166}, {97, 168}, {112, 164}}},

        // the far arm hanging in front, the hand loose
        {"far arm front", FigurePart::Body, {{50, 104}, {46, 122}, {44, 138}, {36, 148}, {28, 153}}},
        {"far arm back", FigurePart::Body, {{62, 110}, {58, 128}, {54, 142}, {44, 154}, {35, 159}}},
        {"far hand", FigurePart::Body, {{28, 153}, {22, 158}, {24, 164}, {30, 165}, {35, 159}}},
        {"far fingers", FigurePart::Body, {{23, 160}, {19, 165}, {21, 169}}},

        // the legs, knees bent under the weight
        {"front thigh", FigurePart::Body, {{66, 162}, {66, 176}, {68, 190}, {70, 200}}},
        {"front shin", FigurePart::Body, {{70, 200}, {72, 214}, {76, 228}, {78, 234}}},
        {"front foot", FigurePart::Body, {{78, 234}, {66, 235}, {56, 236}}},
        {"back thigh", FigurePart::Body, {{112, 164}, {111, 180}, {105, 194}, {97, 202}}},
        {"calf", FigurePart::Body, {{97, 202}, {100, 214}, {98, 226}, {96, 236}}},
        {"knee crease", FigurePart::Body, {{80, 196}, {88, 200}, {94, 198}}},
        {"trouser fold", FigurePart::Body, {{84, 176}, {90, 186}}},
        {"far leg", FigurePart::Body, {{106, 206}, {109, 220}, {110, 236}}},
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return strokes;
}

} // namespace artgen
