#include "browser/graphics_sharing.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QtGlobal>

// Exported by Qt GUI (the function behind QOpenGLContext::globalShareContext()'s setter and
// Qt::AA_ShareOpenGLContexts); not part of its public headers.
// NOLINTNEXTLINE(readability-identifier-naming): the name is Qt GUI's
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace browser {
namespace {

bool softwareOnly = false;

// The renderer's name, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"; empty if the context cannot be
// made current.
QByteArray rendererName(QOpenGLContext& context) {
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    QByteArray result(name ? name : "");
    context.doneCurrent();
    return result;
}

}  // namespace

bool isSoftwareRenderer(const QByteArray& rendererName) {
    const QByteArray name = rendererName.toLower();
    return name.contains("llvmpipe") || name.contains("softpipe") || name.contains("swrast");
}

void ensureSharedGraphicsContext() {
    if (QOpenGLContext::globalShareContext()) return;
    // Lives as long as the application; a context that cannot be created (no OpenGL, as on the
    // offscreen platform) still tells WebEngine to render in software.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    qt_gl_set_global_share_context(context);
    // Where OpenGL is only Mesa's software rasterizer (no GPU), every new picture the view's
    // OpenGL path draws first has its shaders compiled by LLVM on the UI thread: a quarter of a
    // second and more at a window's first frames. Qt Quick's own software renderer draws the
    // same pages without that. A choice the user made stays.
    softwareOnly = context->isValid() && !qEnvironmentVariableIsSet("QT_QUICK_BACKEND") &&
                   isSoftwareRenderer(rendererName(*context));
}

bool drawsInSoftware() { return softwareOnly; }

}  // namespace browser
