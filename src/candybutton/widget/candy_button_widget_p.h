#pragma once
// What stands behind a CandyButtonWidget: the button itself, hosted by the widget, and the
// widget's window handle, through which the button intercepts its own messages.
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWindow>
#include <memory>
#include <optional>

#include "candybutton/candy_button.h"
#include "candybutton/candy_button_host.h"
#include "forms/window_bridge.h"
#include "forms/window_registry.h"
#include "tovrin/candy_button_widget.h"

namespace tovrin {

class CandyButtonWidgetPrivate : public candy::CandyButtonHost,
                                 public forms::WindowTarget,
                                 public forms::ControlNotifications {
  public:
    explicit CandyButtonWidgetPrivate(CandyButtonWidget& widget);
    ~CandyButtonWidgetPrivate() override;
    CandyButtonWidgetPrivate(const CandyButtonWidgetPrivate&) = delete;
    CandyButtonWidgetPrivate& operator=(const CandyButtonWidgetPrivate&) = delete;

    // A new button's defaults, then the hover tracking.
    void start();
    // What the widget takes from an event before the event goes on: the caption and font on
    // polishing and showing, the screen, the keys for its signals.
    void takeUp(const QEvent& event);
    // The caption and font set through QAbstractButton and QWidget reach the button.
    void takeText();
    void takeFont();
    // The device pixel ratio of the screen the widget's window is on: the window's
    // screenChanged, followed from the window the widget is in now.
    void followScreen();
    // The pointer the button's displayHand asks for, as when its properties are read.
    void applyPointer();
    // The pressed face while QAbstractButton holds the widget down, whatever made it so.
    void followDown();
    // What only the paint that Qt asks for tells of: a setDown() or setText() made through
    // QAbstractButton, whose sole sign is the update it asks for. The face is drawn right
    // after, so no further update is asked for.
    void followBeforePaint();
    void notifyText();

    // --- CandyButtonHost --------------------------------------------------------------
    void propertyChanged(candy::CandyProperty property) override;
    candy::FontDesc ambientFont() const override;
    bool userMode() const override { return m_userMode; }
    QString extenderName() const override;
    std::optional<candy::ColorValue> parentBackColor() const override;
    forms::HWND windowHandle() const override { return m_bridge.handle(); }
    void setMousePointer(int pointer) override;
    void facePublished(const QImage& face) override;
    void setWindowRegion(const std::optional<QRegion>& region, bool redraw) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    double devicePixelRatio() const override { return q.devicePixelRatioF(); }
    void mouseDown(candy::MouseEventArgs& event) override;
    void mouseMove(candy::MouseEventArgs& event) override;
    void mouseUp(candy::MouseEventArgs& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    // --- WindowTarget -----------------------------------------------------------------
    forms::LRESULT defaultProc(forms::UINT message, forms::WPARAM wParam,
                               forms::LPARAM lParam) override;

    // --- ControlNotifications ---------------------------------------------------------
    void onMouseDown(short& button, short& modifiers, float& x, float& y) override;
    void onMouseMove(short& button, short& modifiers, float& x, float& y) override;
    void onMouseUp(short& button, short& modifiers, float& x, float& y) override;
    void onClick() override;
    void onDblClick() override;
    void onKeyDown(short& key, short& modifiers) override;
    void onKeyUp(short& key, short& modifiers) override;
    void onGotFocus() override;
    void onLostFocus() override;
    void onResize() override;
    void onShow() override;

    CandyButtonWidget& q;
    forms::WindowBridge& bridge() { return m_bridge; }
    candy::CandyButton& button() { return *m_button; }
    const QImage& face() const { return m_face; }
    QPixmap picture;  // the pixmap last set, as given

  private:
    bool m_userMode = false;
    bool m_shownDown = false;  // the down state the face was last told of
    bool m_painting = false;   // inside paintEvent: a new face is drawn there and then
    QMetaObject::Connection m_screenChanged;
    QPointer<QWindow> m_screenWindow;  // the window whose screenChanged is followed
    forms::WindowBridge m_bridge;
    QImage m_face;
    // Declared last: the button goes first, while its host and window still exist.
    std::unique_ptr<candy::CandyButton> m_button;
};

}  // namespace tovrin
