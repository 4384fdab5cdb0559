// The widgets that show a form's controls. Each reads its control on every
// refresh; once its form has gone, it is detached and shows nothing more.
#pragma once

#include "runtime/controls.h"
#include "runtime/window_system.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace runtime::qt {

// What every control widget shares: the control it shows, until detached.
class ControlWidget : public ControlView {
public:
    virtual QWidget& widget() = 0;
    virtual void detach() = 0;
};

// Places a widget at its control's design place and size.
void placeAtDesign(QWidget& widget, const ControlDescription& description);

class LabelWidget final : public QLabel, public ControlWidget {
public:
    LabelWidget(Label& label, QWidget* parent);
    void refresh() override;
    QWidget& widget() override { return *this; }
    void detach() override { label_ = nullptr; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void autoSize();

    Label* label_;
    bool pressed_ = false;
};

class ButtonWidget final : public QPushButton, public ControlWidget {
public:
    // `palette` is shared by the buttons of every window (see SharedLooks).
    ButtonWidget(CommandButton& button, QWidget* parent, const QPalette& palette);
    void refresh() override;
    QWidget& widget() override { return *this; }
    void detach() override { button_ = nullptr; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void press();

    CommandButton* button_;
};

class ImageWidget final : public QWidget, public ControlWidget {
public:
    ImageWidget(ImageBox& imageBox, QWidget* parent);
    void refresh() override;
    QWidget& widget() override { return *this; }
    void detach() override { imageBox_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ImageBox* imageBox_;
};

class ShapeWidget final : public QWidget, public ControlWidget {
public:
    ShapeWidget(Shape& shape, QWidget* parent);
    void refresh() override;
    QWidget& widget() override { return *this; }
    void detach() override { shape_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape* shape_;
};

class SurfaceWidget final : public QWidget, public ControlWidget {
public:
    SurfaceWidget(PictureBox& pictureBox, QWidget* parent);
    void refresh() override;
    QWidget& widget() override { return *this; }
    void detach() override { pictureBox_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    PictureBox* pictureBox_;
};

}  // namespace runtime::qt
