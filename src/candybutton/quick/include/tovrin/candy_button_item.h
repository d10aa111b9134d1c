#pragma once
// tovrin::CandyButtonItem: the owner-drawn candy button as a Qt Quick item, `CandyButton` in
// the QML module Tovrin.CandyButton.
//
// Every face is painted by the same button and renderers as tovrin::CandyButtonWidget, so an
// item and a widget with the same properties, size and device pixel ratio show the same
// pixels. The item's shape is the style's rounded shape: contains() answers for it, so the
// pointer over a cut corner hovers and clicks whatever lies below.
//
// Keyboard: Space presses the button (pressed face, pressed()) and clicks on release, as Qt
// Quick's buttons do. Enter does nothing.
#include <QtQml/qqmlregistration.h>
#include <tovrin/candy_button_quick_export.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QUrl>
#include <memory>

namespace tovrin {

class CandyButtonItemPrivate;

class TOVRIN_CANDYBUTTON_QUICK_EXPORT CandyButtonItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(CandyButton)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(
        ButtonStyle buttonStyle READ buttonStyle WRITE setButtonStyle NOTIFY buttonStyleChanged)
    Q_PROPERTY(
        ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
    Q_PROPERTY(
        QColor colorButtonUp READ colorButtonUp WRITE setColorButtonUp NOTIFY colorButtonUpChanged)
    Q_PROPERTY(QColor colorButtonHover READ colorButtonHover WRITE setColorButtonHover NOTIFY
                   colorButtonHoverChanged)
    Q_PROPERTY(QColor colorButtonDown READ colorButtonDown WRITE setColorButtonDown NOTIFY
                   colorButtonDownChanged)
    Q_PROPERTY(QColor colorBright READ colorBright WRITE setColorBright NOTIFY colorBrightChanged)
    Q_PROPERTY(QColor foreColor READ foreColor WRITE setForeColor NOTIFY foreColorChanged)
    Q_PROPERTY(int borderBrightness READ borderBrightness WRITE setBorderBrightness NOTIFY
                   borderBrightnessChanged)
    Q_PROPERTY(bool displayHand READ displayHand WRITE setDisplayHand NOTIFY displayHandChanged)
    Q_PROPERTY(PictureAlignment pictureAlignment READ pictureAlignment WRITE setPictureAlignment
                   NOTIFY pictureAlignmentChanged)
    Q_PROPERTY(QUrl picture READ picture WRITE setPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool checkedLook READ checkedLook WRITE setCheckedLook NOTIFY checkedLookChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(bool hovered READ isHovered NOTIFY hoveredChanged)

  public:
    // The seven faces, by their numbers 0 to 6.
    enum ButtonStyle : int {
        Raised = 0,  // a raised push button with a focus and hover frame
        Flat = 1,    // flat: a face only under the pointer, pressed or checked
        Candy2 = 2,  // the glossy candy faces, 2 to 5
        Candy3 = 3,
        Candy4 = 4,
        Candy5 = 5,
        Rimmed = 6,  // a face inside a rim
    };
    Q_ENUM(ButtonStyle)

    // Colour schemes: each sets the four face colours; setting a face colour by hand returns
    // the scheme to NoScheme.
    enum ColorScheme : int {
        NoScheme = 0,
        BlueScheme = 1,
        SteelScheme = 2,
        NavyScheme = 3,
        RedScheme = 4,
        GreenScheme = 5,
        OliveScheme = 6,
    };
    Q_ENUM(ColorScheme)

    // Where the picture goes relative to the caption.
    enum PictureAlignment : int {
        PictureAbove = 0,
        PictureBelow = 1,
        PictureLeft = 2,
        PictureRight = 3,
    };
    Q_ENUM(PictureAlignment)

    explicit CandyButtonItem(QQuickItem* parent = nullptr);
    ~CandyButtonItem() override;

    QString text() const;
    void setText(const QString& text);

    ButtonStyle buttonStyle() const;
    void setButtonStyle(ButtonStyle style);

    ColorScheme colorScheme() const;
    void setColorScheme(ColorScheme scheme);

    QColor colorButtonUp() const;
    void setColorButtonUp(const QColor& color);
    QColor colorButtonHover() const;
    void setColorButtonHover(const QColor& color);
    QColor colorButtonDown() const;
    void setColorButtonDown(const QColor& color);
    QColor colorBright() const;
    void setColorBright(const QColor& color);

    // The caption's colour.
    QColor foreColor() const;
    void setForeColor(const QColor& color);

    // -100 to 100; values outside are clamped.
    int borderBrightness() const;
    void setBorderBrightness(int value);

    // Shows the pointing-hand pointer over the button.
    bool displayHand() const;
    void setDisplayHand(bool on);

    PictureAlignment pictureAlignment() const;
    void setPictureAlignment(PictureAlignment alignment);

    // A local file or a Qt resource (file:, qrc: or a path relative to the QML document); an
    // empty url is no picture.
    QUrl picture() const;
    void setPicture(const QUrl& picture);

    // The checked look.
    bool checkedLook() const;
    void setCheckedLook(bool on);

    // The caption's font; the application's font until set.
    QFont font() const;
    void setFont(const QFont& font);

    // The pointer is over the button's shape.
    bool isHovered() const;

    // Inside the button's rounded shape (the whole item for the square styles).
    bool contains(const QPointF& point) const override;

    // The face as last painted by the button, before the corners are cut. On a high-density
    // screen it is in device pixels and carries the screen's device pixel ratio.
    QImage faceImage() const;

  signals:
    void textChanged(const QString& text);
    void buttonStyleChanged(tovrin::CandyButtonItem::ButtonStyle style);
    void colorSchemeChanged(tovrin::CandyButtonItem::ColorScheme scheme);
    void colorButtonUpChanged(const QColor& color);
    void colorButtonHoverChanged(const QColor& color);
    void colorButtonDownChanged(const QColor& color);
    void colorBrightChanged(const QColor& color);
    void foreColorChanged(const QColor& color);
    void borderBrightnessChanged(int value);
    void displayHandChanged(bool on);
    void pictureAlignmentChanged(tovrin::CandyButtonItem::PictureAlignment alignment);
    void pictureChanged(const QUrl& picture);
    void checkedLookChanged(bool on);
    void fontChanged(const QFont& font);
    void hoveredChanged();

    // The left button (or Space) went down on the button / came up again.
    void pressed();
    void released();
    // Released over the button after a press on it, or Space released.
    void clicked();
    // The pointer came over the button's shape / left it.
    void entered();
    void exited();

  protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    friend class CandyButtonItemPrivate;
    std::unique_ptr<CandyButtonItemPrivate> m_d;
};

}  // namespace tovrin
