// A small form of our own for the run time's tests: a drawing surface with a
// label on it, a button, a label and two timers.
#pragma once

#include "runtime/description.h"
#include "runtime/form.h"
#include "runtime/image.h"
#include "runtime/picture.h"
#include "runtime/program.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "runtime/window_system.h"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace testing_support {

using runtime::ControlDescription;
using runtime::ControlKind;

inline constexpr std::array testControls{
    ControlDescription{.kind = ControlKind::Label, .name = "Overlay", .container = "Surface",
                       .left = 150, .top = 150, .width = 600, .height = 180, .caption = "on top",
                       .foreColour = 0x00FFFFFF},
    ControlDescription{.kind = ControlKind::PictureBox, .name = "Surface", .left = 300, .top = 150,
                       .width = 1500, .height = 1200, .backColour = 0x00000080, .tabIndex = 1},
    ControlDescription{.kind = ControlKind::CommandButton, .name = "Button", .left = 300, .top = 1500,
                       .width = 1200, .height = 375, .caption = "押す", .tabIndex = 0},
    ControlDescription{.kind = ControlKind::Label, .name = "Caption", .index = 3, .left = 1950,
                       .top = 150, .width = 900, .height = 180, .caption = "100", .tabIndex = 2},
    ControlDescription{.kind = ControlKind::Timer, .name = "Fast", .interval = 100},
    ControlDescription{.kind = ControlKind::Timer, .name = "Slow", .enabled = false, .interval = 1000},
};

inline constexpr runtime::FormDescription testFormDescription{
    .name = "TestForm",
    .caption = "試験",
    .left = 600,
    .top = 600,
    .width = 3000,
    .height = 2100,
    .backColour = 0x00000000,
    .controls = testControls,
};

// A form whose handlers are set by the test.
class TestForm final : public runtime::Form {
public:
    explicit TestForm(runtime::Program& program) : Form(program, testFormDescription) {}

    std::function<void(TestForm&)> onLoad;
    std::function<void(TestForm&)> onBind;
    int loads = 0;

protected:
    void bindEvents() override
    {
        if (onBind)
            onBind(*this);
    }
    void Form_Load() override
    {
        ++loads;
        if (onLoad)
            onLoad(*this);
    }
};

// Pictures made in the test, by name; anything else loads empty.
class MadePictures final : public runtime::PictureSource {
public:
    std::map<std::string, runtime::Image> images;

    runtime::PicturePtr load(std::string_view name) override
    {
        const auto found = images.find(std::string(name));
        return std::make_shared<runtime::Picture>(
            found == images.end() ? runtime::Image() : found->second, runtime::PictureKind::Bitmap);
    }
};

// A program for the test forms: virtual time, a seeded source, pictures made
// in the test, and the windows given, if any.
struct TestProgram {
    explicit TestProgram(runtime::WindowSystem* windows = nullptr)
        : program({clock, random, pictures, windows})
    {
    }

    runtime::VirtualClock clock;
    runtime::SeededRandom random{7};
    MadePictures pictures;
    runtime::Program program;
};

}  // namespace testing_support
