// Forms as real Qt windows: a fixed-size top-level widget per shown form,
// with one widget per control, stacked as the description orders them.
#pragma once

#include "runtime/qt/shared_looks.h"
#include "runtime/window_system.h"

namespace runtime::qt {

class QtWindowSystem final : public WindowSystem {
public:
    QtWindowSystem() = default;
    QtWindowSystem(const QtWindowSystem&) = delete;
    QtWindowSystem& operator=(const QtWindowSystem&) = delete;
    // Deletes the windows of unloaded forms still waiting for deletion.
    ~QtWindowSystem() override;

    std::unique_ptr<FormWindow> open(Form& form) override;
    void quit() override;

private:
    SharedLooks looks_;
};

}  // namespace runtime::qt
