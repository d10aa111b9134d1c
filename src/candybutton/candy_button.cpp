#include "candybutton/candy_button.h"

#include "candybutton/color_helpers.h"

namespace candy {

CandyButton::CandyButton(CandyButtonHost& host) : m_host(host), m_interception(this) {}

CandyButton::~CandyButton() { m_interception.unsubclassAll(); }

void CandyButton::Paint(ButtonState state) { Redraw(state); }

ColorValue CandyButton::BlendColors(ColorValue from, ColorValue to,
                                    std::int32_t& percentage) const {
    return candy::BlendColors(from, to, percentage);
}

void CandyButton::GetRGB(std::int32_t& r, std::int32_t& g, std::int32_t& b,
                         ColorValue color) const {
    candy::GetRGB(r, g, b, color);
}

}  // namespace candy
