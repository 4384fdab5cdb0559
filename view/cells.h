// The sphere's cell codes and the array that holds them: 27 signed 16-bit
// slots, 0 to 25 the places of the sphere and 26 the extra slot.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace view {

enum CellCode : std::int16_t {
    CellEmpty = 0,
    CellStage1 = 1,
    CellStage2 = 2,
    CellStage3 = 3,
    CellBomb = 4,
    CellHeart = 5,
    CellGreyHeart = 6,
};

class CellArray {
public:
    static constexpr int slotCount = 27;
    static constexpr int placeCount = 26;
    static constexpr int extraSlot = 26;

    std::int16_t operator[](int slot) const { return slots_[checked(slot)]; }
    std::int16_t& operator[](int slot) { return slots_[checked(slot)]; }

    friend bool operator==(const CellArray&, const CellArray&) = default;

private:
    static std::size_t checked(int slot)
    {
        assert(slot >= 0 && slot < slotCount);
        return static_cast<std::size_t>(slot);
    }

    std::array<std::int16_t, slotCount> slots_{};
};

}  // namespace view
