/*
 * Shows the controls of a form as Qt widgets and turns clicks and keys into calls on those
 * controls. Each constructor applies the design values once, registers the widget as its control's
 * view and then calls refresh(), which takes over the state that can change at run time. Labels
 * and buttons leave their drawing to Qt, while image boxes, shapes and surfaces read the control
 * afresh at every paint. The pointer to the control may become null while the widget still exists,
 * so refreshing, painting and input test it first.
 */
#include "runtime/qt/widgets.h"

#include "runtime/qt/fonts.h"
#include "runtime/qt/images.h"
#include "runtime/qt/key_codes.h"
#include "runtime/twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace runtime::qt {

namespace {

// Labels that name no text colour of their own: light grey, readable on the
// black forms.
constexpr Colour defaultTextColour = rgb(0xE0, 0xE0, 0xE0);

Qt::Alignment toQtAlignment(Alignment alignment)
{
    return (alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
}

}  // namespace

void placeAtDesign(QWidget& widget, const ControlDescription& description)
{
    widget.setGeometry(twipsToPixels(description.left), twipsToPixels(description.top),
                       twipsToPixels(description.width), twipsToPixels(description.height));
}

LabelWidget::LabelWidget(Label& label, QWidget* parent) : QLabel(parent), label_(&label)
{
    const ControlDescription& description = label.description();
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    setFont(fontFor(description.font));
    setAlignment(toQtAlignment(description.alignment));
    // Only labels of a fixed size wrap; an auto-sized one is measured by autoSize() as a single
    // line.
    setWordWrap(!description.autoSize);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    placeAtDesign(*this, description);
    label.setView(this);
    refresh();
}

void LabelWidget::refresh()
{
    if (!label_)
        return;
    setText(QString::fromStdString(label_->caption()));
    // Starts from the label's present palette, so that only the text colour changes.
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, toQColor(label_->foreColour().value_or(defaultTextColour)));
    setPalette(colours);
    if (label_->description().autoSize)
        autoSize();
    setVisible(label_->isVisible());
}

void LabelWidget::autoSize()
{
    // A right-aligned label keeps its right edge, any other its left edge.
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text());
    const int height = lineHeight(font());
    const QRect design = geometry();
    // The right edge comes from the description, not from the current geometry, which an earlier
    // call has already resized. With that edge at pixel 200, a text 60 wide starts at 140, and a
    // later one 80 wide at 120.
    const int left = label_->description().alignment == Alignment::Right
                         ? twipsToPixels(label_->description().left + label_->description().width) - width
                         : design.left();
    setGeometry(left, design.top(), width, height);
}

void LabelWidget::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs both press and release of the left button on the label; dragging off before
    // the release cancels it.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton
                         && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    // The click comes last, with the press already forgotten, because its handler may unload the
    // form and detach this label.
    if (clicked && label_)
        label_->click();
}

ButtonWidget::ButtonWidget(CommandButton& button, QWidget* parent, const QPalette& palette)
    : QPushButton(parent), button_(&button)
{
    setPalette(palette);
    setFont(defaultFont());
    setFocusPolicy(Qt::StrongFocus);
    setText(QString::fromStdString(button.caption()));
    placeAtDesign(*this, button.description());
    connect(this, &QPushButton::clicked, this, [this] { press(); });
    button.setView(this);
    refresh();
}

void ButtonWidget::refresh()
{
    if (!button_)
        return;
    setEnabled(button_->isEnabled());
    setVisible(button_->isVisible());
}

void ButtonWidget::keyPressEvent(QKeyEvent* event)
{
    // Enter presses a focused button as Space does.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        // Auto-repeats skip this branch, so holding Enter down does not press again and again
        // here.
        event->accept();
        press();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ButtonWidget::press()
{
    if (button_)
        button_->click();
}

ImageWidget::ImageWidget(ImageBox& imageBox, QWidget* parent) : QWidget(parent), imageBox_(&imageBox)
{
    // The mouse passes through to whatever lies beneath the picture.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeAtDesign(*this, imageBox.description());
    imageBox.setView(this);
    refresh();
}

void ImageWidget::refresh()
{
    if (!imageBox_)
        return;
    setVisible(imageBox_->isVisible());
    update();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (!imageBox_ || !imageBox_->picture())
        return;
    const Image& image = imageBox_->picture()->image();
    QPainter painter(this);
    // Without smoothing, a stretched picture keeps its hard pixel edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (imageBox_->description().stretch)
        painter.drawImage(rect(), wrap(image));
    else
        painter.drawImage(QPoint(0, 0), wrap(image));
}

ShapeWidget::ShapeWidget(Shape& shape, QWidget* parent) : QWidget(parent), shape_(&shape)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeAtDesign(*this, shape.description());
    shape.setView(this);
    refresh();
}

void ShapeWidget::refresh()
{
    if (!shape_)
        return;
    setVisible(shape_->isVisible());
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    if (!shape_)
        return;
    // The largest circle that fits the box, centred in it.
    const int diameter = std::min(width(), height());
    // A box of 40 by 30 gives a diameter of 30, placed 5 from the left and 0 from the top.
    const QRect circle((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(shape_->description().fillColour.value_or(0)));
    painter.drawEllipse(circle);
}

SurfaceWidget::SurfaceWidget(PictureBox& pictureBox, QWidget* parent)
    : QWidget(parent), pictureBox_(&pictureBox)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    placeAtDesign(*this, pictureBox.description());
    pictureBox.setView(this);
    refresh();
}

void SurfaceWidget::refresh()
{
    if (!pictureBox_)
        return;
    setVisible(pictureBox_->isVisible());
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    if (!pictureBox_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The widget is declared opaque, so Qt clears nothing beforehand; this fill covers whatever
    // the image leaves free.
    painter.fillRect(rect(), toQColor(pictureBox_->backColour()));
    painter.drawImage(QPoint(0, 0), wrap(pictureBox_->image()));
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event)
{
    // Accepted even when the key has no virtual-key code, so no key travels on to the form's
    // window; such a key reaches the picture box as 0.
    event->accept();
    if (pictureBox_)
        pictureBox_->keyDown(virtualKeyCode(*event), shiftState(event->modifiers()));
}

// On false, QWidget hands Tab and Shift+Tab to keyPressEvent(), and so to the picture box.
bool SurfaceWidget::focusNextPrevChild(bool)
{
    // Tab is a key like any other here: the surface keeps the focus.
    return false;
}

}  // namespace runtime::qt
