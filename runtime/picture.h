// A picture object. Its handle is its identity: two pictures loaded from equal
// bytes are still two pictures, and an image box given another's picture shows
// that very object.
#pragma once

#include "runtime/image.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace runtime {

enum class PictureKind { Bitmap, Icon };

class Picture {
public:
    Picture(Image image, PictureKind kind);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    std::uint32_t handle() const { return handle_; }
    PictureKind kind() const { return kind_; }
    const Image& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    std::uint32_t handle_;
    PictureKind kind_;
    Image image_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// Where the pictures of the image set come from. Every load makes a new
// picture object.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    virtual PicturePtr load(std::string_view name) = 0;
};

}  // namespace runtime
