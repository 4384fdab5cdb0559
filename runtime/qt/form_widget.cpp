#include "runtime/qt/form_widget.h"

#include "runtime/form.h"
#include "runtime/qt/images.h"
#include "runtime/qt/shared_looks.h"
#include "runtime/twips.h"

#include <QCloseEvent>
#include <QPainter>

namespace runtime::qt {

FormWidget::FormWidget(Form& form, SharedLooks& looks)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(&form),
      backColour_(toQColor(form.description().backColour))
{
    const FormDescription& description = form.description();
    setWindowTitle(QString::fromUtf8(description.caption.data(),
                                     static_cast<qsizetype>(description.caption.size())));
    setWindowIcon(looks.icon(form));
    // The back colour is painted, not set as a palette of the window's own:
    // see SharedLooks.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(twipsToPixels(description.width), twipsToPixels(description.height));
    move(twipsToPixels(description.left), twipsToPixels(description.top));
}

void FormWidget::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), backColour_);
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The form decides: closing unloads it, and the window goes with it.
    event->ignore();
    if (form_)
        form_->close();
}

}  // namespace runtime::qt
