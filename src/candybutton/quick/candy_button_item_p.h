#pragma once
// What stands behind a CandyButtonItem: the button itself, hosted by the item. The item has no
// window of its own, so the button's pointer tracking is fed by the item's hover events, in
// the messages the button would intercept on a window.
#include <QImage>
#include <QRegion>
#include <QUrl>
#include <memory>
#include <optional>
#include <utility>

#include "candybutton/candy_button.h"
#include "candybutton/candy_button_host.h"
#include "tovrin/candy_button_item.h"

namespace tovrin {

class CandyButtonItemPrivate : public candy::CandyButtonHost {
  public:
    explicit CandyButtonItemPrivate(CandyButtonItem& item);
    ~CandyButtonItemPrivate() override;
    CandyButtonItemPrivate(const CandyButtonItemPrivate&) = delete;
    CandyButtonItemPrivate& operator=(const CandyButtonItemPrivate&) = delete;

    // A new button's defaults, as a widget made in code starts.
    void start();
    // The size the caption and picture need, as the item's implicit size.
    void updateImplicitSize();
    // The pointer at `position` (item coordinates), with or without the left button held.
    void pointerMoved(QPointF position, bool leftHeld);
    void pointerLeft();
    // Left button or Space: pressed at `position`, released (and clicked when `click`).
    void press(QPointF position, Qt::KeyboardModifiers modifiers);
    void release(QPointF position, Qt::KeyboardModifiers modifiers, bool click);
    bool isPressed() const { return m_pressed; }

    // The face with its cut corners transparent; null before the first paint.
    QImage shapedFace() const;
    bool takeFaceChanged() { return std::exchange(m_faceChanged, false); }

    // --- CandyButtonHost --------------------------------------------------------------
    void propertyChanged(candy::CandyProperty property) override;
    candy::FontDesc ambientFont() const override;
    bool userMode() const override { return m_userMode; }
    QString extenderName() const override;
    std::optional<candy::ColorValue> parentBackColor() const override;
    forms::HWND windowHandle() const override { return 0; }
    void setMousePointer(int pointer) override;
    void facePublished(const QImage& face) override;
    void setWindowRegion(const std::optional<QRegion>& region, bool redraw) override;
    double scaleWidth() const override;
    double scaleHeight() const override;
    double devicePixelRatio() const override;
    void clicked() override;
    void mouseDown(candy::MouseEventArgs& event) override;
    void mouseUp(candy::MouseEventArgs& event) override;
    void mouseEnter() override;
    void mouseLeave() override;

    CandyButtonItem& q;
    candy::CandyButton& button() { return *m_button; }
    const candy::CandyButton& button() const { return *m_button; }
    const QImage& face() const { return m_face; }
    const std::optional<QRegion>& region() const { return m_region; }
    QUrl picture;  // the url last set, as given
    QFont font;

  private:
    bool m_userMode = false;
    bool m_pressed = false;
    bool m_faceChanged = false;
    QImage m_face;
    std::optional<QRegion> m_region;
    // Declared last: the button goes first, while its host still exists.
    std::unique_ptr<candy::CandyButton> m_button;
};

}  // namespace tovrin
