#include "browser/graphics_sharing.h"

#include <QCoreApplication>
#include <QOpenGLContext>

// Exported by Qt GUI (the function behind QOpenGLContext::globalShareContext()'s setter and
// Qt::AA_ShareOpenGLContexts); not part of its public headers.
// NOLINTNEXTLINE(readability-identifier-naming): the name is Qt GUI's
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace browser {

void ensureSharedGraphicsContext() {
    if (QOpenGLContext::globalShareContext()) return;
    // Lives as long as the application; a context that cannot be created (no OpenGL, as on the
    // offscreen platform) still tells WebEngine to render in software.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
}

}  // namespace browser
