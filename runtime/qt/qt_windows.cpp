#include "runtime/qt/qt_windows.h"

#include "runtime/form.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/widgets.h"

#include <QCoreApplication>
#include <QEvent>

#include <map>
#include <vector>

namespace runtime::qt {

namespace {

class QtFormWindow final : public FormWindow {
public:
    QtFormWindow(Form& form, SharedLooks& looks) : window_(new FormWidget(form, looks))
    {
        std::map<std::string_view, QWidget*> containers;
        // Containers first, so that the controls placed on them have a parent.
        for (const auto& control : form.controls()) {
            if (control->kind() == ControlKind::PictureBox && control->description().container.empty()) {
                auto* surface = new SurfaceWidget(static_cast<PictureBox&>(*control), window_);
                containers[control->name()] = surface;
                views_.push_back({control.get(), surface});
            }
        }
        for (const auto& control : form.controls()) {
            const auto found = containers.find(control->description().container);
            QWidget* parent = found == containers.end() ? window_ : found->second;
            if (ControlWidget* widget = makeWidget(*control, parent, looks))
                views_.push_back({control.get(), widget});
        }
        // The first listed lies on top: raise them from the last to the first.
        for (const Control* control : reverseDescriptionOrder(form)) {
            if (ControlWidget* widget = widgetOf(control))
                widget->widget().raise();
        }
        window_->show();
        window_->raise();
        window_->activateWindow();
        focusFirst(form);
    }

    ~QtFormWindow() override
    {
        for (const View& view : views_)
            view.widget->detach();
        window_->detach();
        window_->hide();
        // This may run inside an event of the window itself.
        window_->deleteLater();
    }

private:
    static ControlWidget* makeWidget(Control& control, QWidget* parent, SharedLooks& looks)
    {
        switch (control.kind()) {
        case ControlKind::Label:
            return new LabelWidget(static_cast<Label&>(control), parent);
        case ControlKind::CommandButton:
            return new ButtonWidget(static_cast<CommandButton&>(control), parent,
                                    looks.buttonPalette(control.form().description().backColour));
        case ControlKind::ImageBox:
            return new ImageWidget(static_cast<ImageBox&>(control), parent);
        case ControlKind::Shape:
            return new ShapeWidget(static_cast<Shape&>(control), parent);
        case ControlKind::PictureBox:  // made above
        case ControlKind::Timer:  // not seen
            break;
        }
        return nullptr;
    }

    static std::vector<const Control*> reverseDescriptionOrder(const Form& form)
    {
        std::vector<const Control*> order;
        for (auto control = form.controls().rbegin(); control != form.controls().rend(); ++control)
            order.push_back(control->get());
        return order;
    }

    void focusFirst(const Form& form)
    {
        if (ControlWidget* widget = widgetOf(form.firstFocusable()))
            widget->widget().setFocus(Qt::OtherFocusReason);
    }

    ControlWidget* widgetOf(const Control* control) const
    {
        for (const View& view : views_) {
            if (view.control == control)
                return view.widget;
        }
        return nullptr;
    }

    struct View {
        const Control* control;
        ControlWidget* widget;
    };

    FormWidget* window_;
    std::vector<View> views_;
};

}  // namespace

QtWindowSystem::~QtWindowSystem()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<FormWindow> QtWindowSystem::open(Form& form)
{
    return std::make_unique<QtFormWindow>(form, looks_);
}

void QtWindowSystem::quit()
{
    QCoreApplication::exit(0);
}

}  // namespace runtime::qt
