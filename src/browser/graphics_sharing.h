#pragma once
// The OpenGL context that Qt WebEngine shares its pictures through.

namespace browser {

// Creates the application-wide shared OpenGL context if the application has none yet. Qt
// WebEngine needs it before it is loaded; creating it here, on first use, instead of through
// Qt::AA_ShareOpenGLContexts at start-up keeps its cost out of the launcher's start.
void ensureSharedGraphicsContext();

}  // namespace browser
