/*
 * Keeps the changing state of each kind of control, starting from its design values, and turns
 * requests into view refreshes or events. Setters return early when the value is the same, so the
 * view refreshes on a real difference; only a timer's interval is always applied. Painting
 * converts twips to pixels and draws into an image that persists until it is painted over or
 * cleared.
 */
#include "runtime/controls.h"

#include "runtime/twips.h"

#include <algorithm>
#include <cmath>

namespace runtime {

Label::Label(Form& form, const ControlDescription& description)
    : Control(form, description),
      caption_(description.caption),
      foreColour_(description.foreColour)
{
}

void Label::setCaption(std::string caption)
{
    if (caption_ == caption)
        return;
    caption_ = std::move(caption);
    changed();
}

void Label::setForeColour(Colour colour)
{
    if (foreColour_ == colour)
        return;
    foreColour_ = colour;
    changed();
}

void Label::click()
{
    raise(onClick);
}

CommandButton::CommandButton(Form& form, const ControlDescription& description)
    : Control(form, description), caption_(description.caption), enabled_(description.enabled)
{
}

void CommandButton::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    changed();
}

void CommandButton::click()
{
    if (enabled_)
        raise(onClick);
}

ImageBox::ImageBox(Form& form, const ControlDescription& description, PicturePtr picture)
    : Control(form, description), picture_(std::move(picture))
{
}

void ImageBox::setPicture(PicturePtr picture)
{
    if (picture_ == picture)
        return;
    picture_ = std::move(picture);
    changed();
}

// backColour_ is declared before image_, whose first fill reads it. A description without a back
// colour gives 0, which is black.
PictureBox::PictureBox(Form& form, const ControlDescription& description)
    : Control(form, description),
      backColour_(description.backColour.value_or(0)),
      image_(twipsToPixels(description.width), twipsToPixels(description.height),
             toPixel(backColour_))
{
}

void PictureBox::clear()
{
    image_.fill(toPixel(backColour_));
    changed();
}

namespace {

// The pixel span of [start, start + extent) twips; negative extents keep
// their sign, so that the paint mirrors.
std::pair<int, int> pixelSpan(double start, double extent)
{
    // Both edges are converted and the size is their difference, so spans that meet in twips also
    // meet in pixels, whatever the rounding.
    const int first = twipsToPixels(start);
    return {first, twipsToPixels(start + extent) - first};
}

}  // namespace

void PictureBox::paintPicture(const Picture& picture, float x, float y, const PaintOptions& options)
{
    const int naturalWidth = pixelsToTwips(picture.width());
    const int naturalHeight = pixelsToTwips(picture.height());
    const auto [left, width] = pixelSpan(x, options.width.value_or(naturalWidth));
    const auto [top, height] = pixelSpan(y, options.height.value_or(naturalHeight));

    // Source rectangles hold 16-bit twips, so a larger natural size is capped before the cast:
    // 40000 becomes 32767 instead of wrapping to a negative number.
    const SourceRect source = options.source.value_or(
        SourceRect{0, 0, static_cast<std::int16_t>(std::min(naturalWidth, 32767)),
                   static_cast<std::int16_t>(std::min(naturalHeight, 32767))});
    const auto [sourceLeft, sourceWidth] = pixelSpan(source.x, source.width);
    const auto [sourceTop, sourceHeight] = pixelSpan(source.y, source.height);

    paint(image_, PixelRect{left, top, width, height}, picture.image(),
          PixelRect{sourceLeft, sourceTop, sourceWidth, sourceHeight}, options.op);
    changed();
}

void PictureBox::keyDown(std::int16_t keyCode, std::int16_t shift)
{
    raise([this, keyCode, shift] {
        if (!onKeyDown)
            return;
        // The handler takes both values by reference and may write to them; these copies keep that
        // from the caller.
        std::int16_t code = keyCode;
        std::int16_t state = shift;
        onKeyDown(code, state);
    });
}

// driver_ is declared last, so the interval and the enabled flag are set before it is created, and
// it is destroyed before they are.
Timer::Timer(Form& form, const ControlDescription& description, Clock& clock)
    : Control(form, description),
      interval_(description.interval),
      enabled_(description.enabled),
      driver_(clock.createDriver([this] { tick(); }))
{
    if (enabled_ && interval_ > 0)
        driver_->start(interval_);
}

void Timer::setInterval(int intervalMs)
{
    interval_ = intervalMs;
    if (!enabled_ || !driver_)
        return;
    // Setting the same interval again also restarts the count. Zero or less stops the ticking but
    // leaves the timer enabled, so a later positive interval starts it.
    if (interval_ > 0)
        driver_->start(interval_);
    else
        driver_->stop();
}

void Timer::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (!driver_)
        return;
    if (enabled_ && interval_ > 0)
        driver_->start(interval_);
    else
        driver_->stop();
}

void Timer::retire()
{
    if (driver_)
        driver_->stop();
    Control::retire();
}

void Timer::tick()
{
    // Drops a tick that still arrives after the timer was switched off.
    if (enabled_)
        raise(onTimer);
}

}  // namespace runtime
