#include "runtime/picture.h"

#include <atomic>

namespace runtime {

namespace {

std::uint32_t nextHandle()
{
    // Handles start well away from 0 so that no picture ever looks like "none".
    static std::atomic<std::uint32_t> counter{0x1000};
    return counter.fetch_add(1);
}

}  // namespace

Picture::Picture(Image image, PictureKind kind)
    : handle_(nextHandle()), kind_(kind), image_(std::move(image))
{
}

}  // namespace runtime
