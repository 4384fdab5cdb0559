// What a full repaint of the sphere costs against the least work any repaint
// must do: clearing the surface and copying the sphere picture once.
#include "play/form1.h"
#include "runtime/controls.h"
#include "runtime/program.h"
#include "runtime/qt/resource_pictures.h"
#include "runtime/random.h"
#include "runtime/virtual_clock.h"
#include "view/place_table.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// The game form, loaded with its own pictures, without a window; its timers
// never tick, since the virtual clock stands still.
class Scene {
public:
    Scene() : program_({clock_, random_, pictures_, nullptr}), game_(program_.add<play::Form1>())
    {
        game_.show();
    }

    play::Form1& game() const { return game_; }
    runtime::PictureBox& surface() const { return game_.pictureBox("Picture1"); }
    const runtime::Picture& sphere() const { return *game_.imageBox("Image3", 0).picture(); }

private:
    runtime::VirtualClock clock_;
    runtime::SeededRandom random_{1};
    runtime::qt::ResourcePictures pictures_;
    runtime::Program program_;
    play::Form1& game_;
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
        surface.paintPicture(scene.sphere(), 1200, 1320);
        benchmark::DoNotOptimize(surface.image().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(clearAndSphereOnly);

void fullRepaintOfACrowdedSphere(benchmark::State& state)
{
    const Scene scene;
    runtime::PictureBox& surface = scene.surface();
    scene.game().VCells = crowdedSphere();
    for (auto _ : state) {
        scene.game().Drower();
        benchmark::DoNotOptimize(surface.image().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fullRepaintOfACrowdedSphere);

}  // namespace

BENCHMARK_MAIN();
