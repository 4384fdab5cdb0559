// The image set as compiled into the program: every picture a resource.
#pragma once

#include "runtime/picture.h"

namespace runtime::qt {

class ResourcePictures final : public PictureSource {
public:
    // A picture that is not in the image set loads as an empty picture.
    PicturePtr load(std::string_view name) override;
};

}  // namespace runtime::qt
