/*
 * The constructor starts fontconfig's set-up on its own thread, and the destructor joins that
 * thread.
 */
#include "launcher/font_setup.h"

#ifdef TOVRIN_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace launcher {

FontSetupInBackground::FontSetupInBackground() {
#ifdef TOVRIN_WITH_FONTCONFIG
    m_thread = std::thread([] { FcInit(); });
#endif
}

FontSetupInBackground::~FontSetupInBackground() {
    // Built without fontconfig, no thread was ever started, so there is nothing to join.
    if (m_thread.joinable()) m_thread.join();
}

}  // namespace launcher
