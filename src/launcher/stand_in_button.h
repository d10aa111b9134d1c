#pragma once
// A plain button that holds the candy button's properties and reads the same stored property
// set, drawn as a simple rounded face with its caption. It keeps the launcher usable until the
// candy button itself takes its place (see launcher_button.h).
#include <QString>
#include <cstdint>

#include "candybutton/button_types.h"
#include "candybutton/property_bag.h"
#include "forms/controls.h"

namespace launcher {

class StandInButton : public forms::Control {
    Q_OBJECT
  public:
    explicit StandInButton(QWidget* parent = nullptr);

    // Reads the stored property set (the candy button's keys, case-insensitive); a missing key
    // takes the candy button's read default. Throws candy::PropertyTypeError for a stored
    // value of the wrong type, before anything is changed.
    void ReadProperties(const candy::PropertyBag& bag);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QString ToolTipText() const { return toolTipText(); }
    void SetToolTipText(const QString& text) { setToolTipText(text); }
    candy::ButtonStyle Style() const { return style_; }
    void SetStyle(candy::ButtonStyle style);
    std::int32_t ColorScheme() const { return colorScheme_; }
    void SetColorScheme(std::int32_t scheme);
    candy::ColorValue ColorButtonUp() const { return colorUp_; }
    void SetColorButtonUp(candy::ColorValue color);
    candy::ColorValue ColorButtonHover() const { return colorHover_; }
    void SetColorButtonHover(candy::ColorValue color);
    candy::ColorValue ColorButtonDown() const { return colorDown_; }
    void SetColorButtonDown(candy::ColorValue color);
    candy::ColorValue ColorBright() const { return colorBright_; }
    void SetColorBright(candy::ColorValue color);
    std::int32_t BorderBrightness() const { return borderBrightness_; }
    void SetBorderBrightness(std::int32_t value);
    bool DisplayHand() const { return displayHand_; }
    void SetDisplayHand(bool value) { displayHand_ = value; }
    bool Checked() const { return checked_; }
    void SetChecked(bool value);
    candy::FontDesc Font() const { return font_; }
    void SetFont(const candy::FontDesc& font);

  signals:
    // Once for each completed click.
    void Click();

  protected:
    void onMouseDown(short& button, short& shift, float& x, float& y) override;
    void onMouseUp(short& button, short& shift, float& x, float& y) override;
    void onClick() override;
    void onResize() override;
    void onShow() override;

  private:
    void repaintFace();

    QString caption_ = QStringLiteral("CandyButton");
    candy::ButtonStyle style_ = 0;
    std::int32_t colorScheme_ = 0;
    candy::ColorValue colorUp_ = 0x00E99950;
    candy::ColorValue colorHover_ = 0x00FFC090;
    candy::ColorValue colorDown_ = 0x00E99950;
    candy::ColorValue colorBright_ = 0x00FFEDB0;
    std::int32_t borderBrightness_ = 0;
    bool displayHand_ = false;
    bool checked_ = false;
    candy::FontDesc font_;
    bool pressed_ = false;
};

}  // namespace launcher
