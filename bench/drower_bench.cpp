// What a full repaint of the sphere costs against the least work any repaint
// must do: clearing the surface and copying the sphere picture once.
#include "runtime/controls.h"
#include "runtime/form.h"
#include "runtime/program.h"
#include "runtime/qt/resource_pictures.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "view/drower.h"
#include "view/place_table.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>

namespace {

using runtime::ControlDescription;
using runtime::ControlKind;

// The game form's drawing surface, alone on a form of its own.
constexpr ControlDescription picture1()
{
    ControlDescription surface{};
    surface.kind = ControlKind::PictureBox;
    surface.name = "Picture1";
    surface.left = 360;
    surface.top = 240;
    surface.width = 6975;
    surface.height = 5055;
    surface.backColour = 0x00000000;
    surface.tabIndex = 0;
    return surface;
}

constexpr std::array surfaceControls{picture1()};

constexpr runtime::FormDescription surfaceForm()
{
    runtime::FormDescription form{};
    form.name = "Surface";
    form.width = 9420;
    form.height = 5580;
    form.controls = surfaceControls;
    return form;
}

constexpr runtime::FormDescription surfaceFormDescription = surfaceForm();

// A drawing surface of the game form's size with the game form's pictures.
class Scene {
public:
    Scene() : program_({clock_, random_, pictures_, nullptr})
    {
        form_ = &program_.add<runtime::Form>(surfaceFormDescription);
        form_->show();
        sprites_.sphere = pictures_.load("Form1_Image3_0");
        for (int view = 1; view <= 7; ++view) {
            const auto index = static_cast<std::size_t>(view);
            sprites_.masks[index] = pictures_.load("Form1_Image1_" + std::to_string(view));
            sprites_.stage1[index] = pictures_.load("Form1_Image4_" + std::to_string(view));
            sprites_.stage2[index] = pictures_.load("Form1_Image2_" + std::to_string(view));
            sprites_.stage3[index] = pictures_.load("Form1_Image5_" + std::to_string(view));
        }
        for (std::size_t index = 0; index < sprites_.items.size(); ++index)
            sprites_.items[index] = pictures_.load("Form1_Image6_" + std::to_string(index));
    }

    runtime::PictureBox& surface() const { return form_->pictureBox("Picture1"); }
    const view::SpriteSet& sprites() const { return sprites_; }

private:
    runtime::VirtualClock clock_;
    runtime::SeededRandom random_{1};
    runtime::qt::ResourcePictures pictures_;
    runtime::Program program_;
    runtime::Form* form_ = nullptr;
    view::SpriteSet sprites_;
};

// Every visible place holds something: the three stages and the three items in turn.
view::CellArray crowdedSphere()
{
    view::CellArray cells;
    std::int16_t code = view::CellStage1;
    for (const view::Place& row : view::PlaceTable) {
        cells[row.place] = code;
        code = static_cast<std::int16_t>(code % view::CellGreyHeart + 1);
    }
    return cells;
}

void clearAndSphereOnly(benchmark::State& state)
{
    const Scene scene;
    runtime::PictureBox& surface = scene.surface();
    for (auto _ : state) {
        surface.clear();
        surface.paintPicture(*scene.sprites().sphere, 1200, 1320);
        benchmark::DoNotOptimize(surface.image().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(clearAndSphereOnly);

void fullRepaintOfACrowdedSphere(benchmark::State& state)
{
    const Scene scene;
    runtime::PictureBox& surface = scene.surface();
    const view::CellArray cells = crowdedSphere();
    for (auto _ : state) {
        view::Drower(surface, cells, scene.sprites());
        benchmark::DoNotOptimize(surface.image().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fullRepaintOfACrowdedSphere);

}  // namespace

BENCHMARK_MAIN();
