// A game form for strike tests: loaded with its growth tick stopped, driven
// by key presses in virtual time, and read back through its captions, its
// figure and the pixels of its drawing surface.
#pragma once

#include "play/form1.h"
#include "runtime/keys.h"
#include "support/harness.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace testing_support {

inline constexpr int TargetCell = 5;
inline constexpr std::uint32_t blackPixel = 0xFF000000u;

// Only what a test does changes the sphere; a test that wants growth ticks
// switches Timer1 on itself.
class StrikeGame {
public:
    StrikeGame() : form_(harness_.program().add<play::Form1>())
    {
        harness_.program().deliver([this] { form_.show(); });
        form_.timer("Timer1").setEnabled(false);
    }

    play::Form1& form() { return form_; }
    runtime::PictureBox& surface() { return form_.pictureBox("Picture1"); }

    void place(int slot, std::int16_t code)
    {
        form_.VCells[slot] = code;
        form_.Vtoc();
    }
    void fill(std::int16_t code)
    {
        for (int slot = 0; slot < view::CellArray::slotCount; ++slot)
            form_.VCells[slot] = code;
        form_.Vtoc();
    }

    void advance(int ms) { harness_.advance(ms); }
    // The design combo display goes with the first tick of Timer3.
    void passFirstSecond() { advance(1000); }
    void press(std::int16_t key) { surface().keyDown(key, 0); }
    void tick() { advance(100); }
    // Space and the strike's three ticks.
    void strike()
    {
        press(runtime::keys::Space);
        advance(300);
    }
    void strikeMushrooms(int count, std::int16_t stage = view::CellStage1)
    {
        for (int i = 0; i < count; ++i) {
            place(TargetCell, stage);
            strike();
        }
    }

    QString memories() const { return caption("Label1", 9); }
    QString worth() const { return caption("Label1", 10); }
    QString comboCaption() const { return caption("Label3"); }
    bool comboShown() const
    {
        return form_.label("Label3").isVisible() && form_.imageBox("Image10").isVisible();
    }
    bool comboHidden() const
    {
        return !form_.label("Label3").isVisible() && !form_.imageBox("Image10").isVisible();
    }
    runtime::Colour comboColour() const { return form_.label("Label3").foreColour().value_or(0); }

    std::uint32_t figureHandle() const { return form_.imageBox("Image8").picture()->handle(); }
    std::uint32_t frameHandle(int index) const
    {
        return form_.imageBox("Image7", index).picture()->handle();
    }
    const runtime::Image& frameImage(int index) const
    {
        return form_.imageBox("Image7", index).picture()->image();
    }

private:
    QString caption(const char* name, int index = -1) const
    {
        return QString::fromStdString(form_.label(name, index).caption());
    }

    Harness harness_;
    play::Form1& form_;
};

// Keeps a copy of the surface after every change, so that a paint that a
// later step of the same tick wipes can still be seen.
class SurfaceRecorder final : public runtime::ControlView {
public:
    explicit SurfaceRecorder(runtime::PictureBox& surface) : surface_(surface)
    {
        surface_.setView(this);
    }
    ~SurfaceRecorder() override { surface_.setView(nullptr); }
    SurfaceRecorder(const SurfaceRecorder&) = delete;
    SurfaceRecorder& operator=(const SurfaceRecorder&) = delete;

    void refresh() override { frames.push_back(surface_.image()); }

    std::vector<runtime::Image> frames;

private:
    runtime::PictureBox& surface_;
};

// The flash rectangle (4240, 2160)-(4710, 2640) twips in whole pixels.
inline constexpr int flashLeft = 283;
inline constexpr int flashTop = 144;
inline constexpr int flashWidth = 31;   // x 283..313
inline constexpr int flashHeight = 32;  // y 144..175

// Whether the flash rectangle shows `flash` squeezed into it by nearest
// neighbour, each pixel sampled at its centre.
inline bool showsSqueezed(const runtime::Image& surface, const runtime::Image& flash)
{
    if (flash.isNull())
        return false;
    for (int y = 0; y < flashHeight; ++y) {
        const int sourceY = (2 * y + 1) * flash.height() / (2 * flashHeight);
        for (int x = 0; x < flashWidth; ++x) {
            const int sourceX = (2 * x + 1) * flash.width() / (2 * flashWidth);
            if (surface.pixel(flashLeft + x, flashTop + y)
                != (flash.pixel(sourceX, sourceY) | blackPixel))
                return false;
        }
    }
    return true;
}

inline bool isBlack(const runtime::Image& surface, int left, int top, int width, int height)
{
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (surface.pixel(x, y) != blackPixel)
                return false;
        }
    }
    return true;
}

inline bool isBlackRectangle(const runtime::Image& surface)
{
    return isBlack(surface, flashLeft, flashTop, flashWidth, flashHeight);
}

// The one-pixel frame just outside the flash rectangle.
inline bool isBlackBorder(const runtime::Image& surface)
{
    return isBlack(surface, flashLeft - 1, flashTop - 1, flashWidth + 2, 1)
           && isBlack(surface, flashLeft - 1, flashTop + flashHeight, flashWidth + 2, 1)
           && isBlack(surface, flashLeft - 1, flashTop, 1, flashHeight)
           && isBlack(surface, flashLeft + flashWidth, flashTop, 1, flashHeight);
}

}  // namespace testing_support
