#pragma once
// Fontconfig reads its configuration (some dozens of XML files) and its font caches the first
// time any font is looked up: about 10 ms of one core on the way to the first frame, before the
// first caption can be measured. A start hands that to a second thread at once, so that it runs
// while Qt connects to the display and the design is read; Qt's own first lookup then finds it
// done. Fontconfig sets itself up once however many threads ask, so a lookup that comes early
// only waits for it or does it again.
#include <thread>

namespace launcher {

class FontSetupInBackground {
  public:
    // Starts the set-up; does nothing where the program was built without fontconfig.
    FontSetupInBackground();
    // Waits for the set-up, which has long finished by the time a launcher ends.
    ~FontSetupInBackground();
    FontSetupInBackground(const FontSetupInBackground&) = delete;
    FontSetupInBackground& operator=(const FontSetupInBackground&) = delete;

  private:
    std::thread m_thread;
};

}  // namespace launcher
