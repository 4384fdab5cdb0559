// The four moves of the sphere as data: each turns three rings of eight slots
// one step, carrying one code around each ring in Hold.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace play {

// The array a move turns. The horizontal moves turn CCells, so their rings are
// written in its numbering, where slots 0 and 24 of VCells change places.
enum class TurnedArray { VCells, CCells };

constexpr int ringLength = 8;

struct Ring {
    std::string_view band;
    std::array<std::int8_t, ringLength> slots;  // in the direction of flow
    std::int8_t held;  // copied into Hold first; the slot after it takes Hold last
};

struct SphereMove {
    std::string_view name;
    TurnedArray array;
    std::array<Ring, 3> rings;  // turned in this order
};

inline constexpr std::array<SphereMove, 4> sphereMoves{{
    {.name = "MoveU", .array = TurnedArray::VCells, .rings = {{
        {.band = "left", .slots = {9, 6, 2, 24, 21, 18, 15, 12}, .held = 2},
        {.band = "centre", .slots = {10, 7, 3, 25, 22, 19, 16, 13}, .held = 3},
        {.band = "right", .slots = {11, 8, 4, 0, 23, 20, 17, 14}, .held = 4},
    }}},
    {.name = "MoveD", .array = TurnedArray::VCells, .rings = {{
        {.band = "left", .slots = {21, 24, 2, 6, 9, 12, 15, 18}, .held = 24},
        {.band = "centre", .slots = {22, 25, 3, 7, 10, 13, 16, 19}, .held = 25},
        {.band = "right", .slots = {23, 0, 4, 8, 11, 14, 17, 20}, .held = 4},
    }}},
    {.name = "MoveL", .array = TurnedArray::CCells, .rings = {{
        {.band = "lower", .slots = {11, 8, 7, 6, 9, 14, 13, 12}, .held = 7},
        {.band = "middle", .slots = {5, 4, 3, 2, 1, 17, 16, 15}, .held = 3},
        {.band = "upper", .slots = {23, 24, 25, 0, 21, 20, 19, 18}, .held = 25},
    }}},
    {.name = "MoveR", .array = TurnedArray::CCells, .rings = {{
        {.band = "lower", .slots = {9, 6, 7, 8, 11, 12, 13, 14}, .held = 7},
        {.band = "middle", .slots = {1, 2, 3, 4, 5, 15, 16, 17}, .held = 3},
        {.band = "upper", .slots = {21, 0, 25, 24, 23, 18, 19, 20}, .held = 25},
    }}},
}};

// Where a slot stands in its ring; -1 if it is not in it.
constexpr int positionIn(const Ring& ring, int slot)
{
    for (int at = 0; at < ringLength; ++at) {
        if (ring.slots[static_cast<std::size_t>(at)] == slot)
            return at;
    }
    return -1;
}

consteval const SphereMove& sphereMove(std::string_view name)
{
    for (const SphereMove& move : sphereMoves) {
        if (move.name == name)
            return move;
    }
    throw "no such move";
}

// Every move turns 24 distinct places among 0 to 25 and holds a slot of each ring.
constexpr bool isSoundMove(const SphereMove& move)
{
    std::array<int, 27> seen{};
    for (const Ring& ring : move.rings) {
        if (positionIn(ring, ring.held) < 0)
            return false;
        for (const std::int8_t slot : ring.slots) {
            if (slot < 0 || slot > 25 || seen[static_cast<std::size_t>(slot)]++ > 0)
                return false;
        }
    }
    return true;
}

static_assert(isSoundMove(sphereMoves[0]) && isSoundMove(sphereMoves[1]));
static_assert(isSoundMove(sphereMoves[2]) && isSoundMove(sphereMoves[3]));

}  // namespace play
