#pragma once
// A top-level window that keeps up with its screen's scale.
//
// Qt 6.4's Wayland windows take their buffer scale from the screen they enter. When the scale of
// that same screen changes (display settings, `swaymsg output … scale 2`), QScreen reports the
// new ratio but the window keeps the old one and the compositor shows every pixel doubled or
// halved. A window whose screen's ratio differs from its own therefore gets a new platform
// window, drawn at the screen's ratio. Where Qt follows the change itself the two ratios agree
// and nothing happens.
#include <QObject>

class QScreen;
class QWidget;

namespace forms {

// Whether a window drawn at `windowRatio` must be renewed to draw at `screenRatio`.
bool windowLagsScreen(double screenRatio, double windowRatio);

// Hides the window, drops its platform window and shows it again with the same geometry,
// state and activation: the new platform window starts at its screen's ratio.
void renewPlatformWindow(QWidget& window);

class ScaleFollower : public QObject {
    Q_OBJECT
  public:
    // Follows `window`'s screens for as long as the window lives (it is the follower's parent).
    explicit ScaleFollower(QWidget& window);

  private:
    void watch(QScreen* screen);
    // Qt updates a screen before it signals and its windows after: check once events settle.
    void checkSoon();
    void check();

    QWidget& m_window;
    bool m_checkPending = false;
};

}  // namespace forms
