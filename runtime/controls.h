// The control kinds that the forms are built from.
#pragma once

#include "runtime/clock.h"
#include "runtime/control.h"
#include "runtime/image.h"
#include "runtime/picture.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace runtime {

class Label final : public Control {
public:
    Label(Form& form, const ControlDescription& description);

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    std::optional<Colour> foreColour() const { return foreColour_; }
    void setForeColour(Colour colour);

    std::function<void()> onClick;
    void click();

private:
    std::string caption_;
    std::optional<Colour> foreColour_;
};

class CommandButton final : public Control {
public:
    CommandButton(Form& form, const ControlDescription& description);

    const std::string& caption() const { return caption_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isFocusable() const override { return enabled_ && isVisible(); }

    std::function<void()> onClick;
    // A disabled button takes no clicks.
    void click();

private:
    std::string caption_;
    bool enabled_;
};

class ImageBox final : public Control {
public:
    ImageBox(Form& form, const ControlDescription& description, PicturePtr picture);

    const PicturePtr& picture() const { return picture_; }
    void setPicture(PicturePtr picture);

private:
    PicturePtr picture_;
};

class Shape final : public Control {
public:
    using Control::Control;
};

struct SourceRect {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

struct PaintOptions {
    // Left out: the picture's own size. Negative mirrors that axis.
    std::optional<std::int16_t> width{};
    std::optional<std::int16_t> height{};
    // Left out: the whole picture.
    std::optional<SourceRect> source{};
    RasterOp op = RasterOp::Copy;
};

// The drawing surface: a persistent image beneath the controls placed on it.
class PictureBox final : public Control {
public:
    PictureBox(Form& form, const ControlDescription& description);

    const Image& image() const { return image_; }
    Colour backColour() const { return backColour_; }

    // Fills the surface with its back colour; the controls on it stay.
    void clear();
    // Paints `picture` with its top-left corner at (x, y) twips.
    void paintPicture(const Picture& picture, float x, float y, const PaintOptions& options = {});

    bool isFocusable() const override { return isVisible(); }

    std::function<void(std::int16_t& keyCode, std::int16_t& shift)> onKeyDown;
    void keyDown(std::int16_t keyCode, std::int16_t shift);

private:
    Colour backColour_;
    Image image_;
};

class Timer final : public Control {
public:
    Timer(Form& form, const ControlDescription& description, Clock& clock);

    int interval() const { return interval_; }
    // Inside the timer's own tick the new interval holds from that tick.
    void setInterval(int intervalMs);
    bool isEnabled() const { return enabled_; }
    // Off stops it; off then on starts a full interval anew; on while already
    // on leaves its count alone.
    void setEnabled(bool enabled);

    std::function<void()> onTimer;

    void retire() override;

private:
    void tick();

    int interval_;
    bool enabled_;
    std::unique_ptr<TimerDriver> driver_;
};

}  // namespace runtime
