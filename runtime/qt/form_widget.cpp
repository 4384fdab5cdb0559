/*
 * Builds a form's fixed-size top-level window from its description, with twips turned into pixels,
 * and passes a request to close on to the form. The window does not close itself: closeEvent()
 * refuses the event and leaves the rest to the form, or does nothing more once detach() has
 * cleared form_.
 */
#include "runtime/qt/form_widget.h"

#include "runtime/form.h"
#include "runtime/qt/images.h"
#include "runtime/twips.h"

#include <QCloseEvent>
#include <QIcon>
#include <QPixmap>

namespace runtime::qt {

FormWidget::FormWidget(Form& form)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      form_(&form)
{
    const FormDescription& description = form.description();
    setWindowTitle(QString::fromUtf8(description.caption.data(),
                                     static_cast<qsizetype>(description.caption.size())));
    // wrap() only views the picture's pixels; copy() gives Qt its own, so the window icon does not
    // depend on that buffer staying alive.
    if (form.icon())
        setWindowIcon(QIcon(QPixmap::fromImage(wrap(form.icon()->image()).copy())));
    QPalette colours = palette();
    colours.setColor(QPalette::Window,
                     QColor(redOf(description.backColour), greenOf(description.backColour),
                            blueOf(description.backColour)));
    setPalette(colours);
    setAutoFillBackground(true);
    setFixedSize(twipsToPixels(description.width), twipsToPixels(description.height));
    move(twipsToPixels(description.left), twipsToPixels(description.top));
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    // The form decides: closing unloads it, and the window goes with it.
    event->ignore();
    if (form_)
        form_->close();
}

}  // namespace runtime::qt
