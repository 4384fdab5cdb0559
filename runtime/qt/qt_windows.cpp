#include "runtime/qt/qt_windows.h"

#include "runtime/form.h"
#include "runtime/qt/form_widget.h"
#include "runtime/qt/widgets.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <map>
#include <vector>

namespace runtime::qt {

namespace {

class QtFormWindow final : public FormWindow {
public:
    QtFormWindow(Form& form, SharedLooks& looks) : window_(new FormWidget(form, looks))
    {
        // Qt's tab chain runs in the order the widgets are made, and Tab,
        // Shift+Tab and a window activated anew all follow it: so the controls
        // that take the focus are made first, by tab index. They include the
        // surfaces, which must be there before the controls placed on them.
        for (Control* control : focusTakersByTabIndex(form))
            make(*control, looks);
        for (const auto& control : form.controls()) {
            if (!takesFocus(*control))
                make(*control, looks);
        }
        // The first listed lies on top: raise them from the last to the first.
        for (auto control = form.controls().rbegin(); control != form.controls().rend(); ++control) {
            if (ControlWidget* widget = widgetOf(control->get()))
                widget->widget().raise();
        }
        window_->show();
        window_->raise();
        window_->activateWindow();
        focusFirst(form);
    }

    ~QtFormWindow() override
    {
        // The widgets outlive this object until Qt deletes them, so each is cut off from its
        // control first.
        for (const View& view : views_)
            view.widget->detach();
        window_->detach();
        window_->hide();
        // This may run inside an event of the window itself.
        window_->deleteLater();
    }

private:
    static bool takesFocus(const Control& control)
    {
        return control.kind() == ControlKind::PictureBox || control.kind() == ControlKind::CommandButton;
    }

    static std::vector<Control*> focusTakersByTabIndex(const Form& form)
    {
        std::vector<Control*> takers;
        for (const auto& control : form.controls()) {
            if (takesFocus(*control))
                takers.push_back(control.get());
        }
        std::stable_sort(takers.begin(), takers.end(), [](const Control* left, const Control* right) {
            return left->description().tabIndex < right->description().tabIndex;
        });
        return takers;
    }

    void make(Control& control, SharedLooks& looks)
    {
        const auto found = containers_.find(control.description().container);
        QWidget* parent = found == containers_.end() ? window_ : found->second;
        ControlWidget* widget = makeWidget(control, parent, looks);
        if (!widget)
            return;
        views_.push_back({&control, widget});
        if (control.kind() == ControlKind::PictureBox)
            containers_[control.name()] = &widget->widget();
    }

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
        case ControlKind::PictureBox:
            // Surfaces lie on the form itself; none is placed on another.
            return control.description().container.empty()
                       ? new SurfaceWidget(static_cast<PictureBox&>(control), parent)
                       : nullptr;
        case ControlKind::Timer:  // not seen
            break;
        }
        return nullptr;
    }

    void focusFirst(const Form& form)
    {
        // Null or a control without a widget matches no view, and the focus then stays as it is.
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

    // Owns neither side: the widgets belong to window_ through Qt's parent chain, the controls to
    // the form.
    struct View {
        const Control* control;
        ControlWidget* widget;
    };

    FormWidget* window_;
    std::map<std::string_view, QWidget*> containers_;
    std::vector<View> views_;
};

}  // namespace

QtWindowSystem::~QtWindowSystem()
{
    // Carries out the deletions that deleteLater() has queued, as the event loop may no longer be
    // running to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::unique_ptr<FormWindow> QtWindowSystem::open(Form& form)
{
    return std::make_unique<QtFormWindow>(form, looks_);
}

void QtWindowSystem::quit()
{
    // This only tells the event loop to return; the code after the call still runs.
    QCoreApplication::exit(0);
}

}  // namespace runtime::qt
