#include "launcher/screenshot.h"

#include <QCoreApplication>

#include "launcher/main_window.h"

namespace launcher {

QImage drawMainWindow(const MainWindowDesign& design) {
    MainWindow form(design, [](const LaunchAction&) {});
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    // Shown without the opening animation, so the picture has every control in place.
    form.show();
    QCoreApplication::processEvents();
    QImage picture = form.grab().toImage();
    form.hide();
    return picture;
}

}  // namespace launcher
