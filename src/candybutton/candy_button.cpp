/*
 * Defines CandyButton's construction and teardown and its thin forwarders: the colour helpers hand
 * their arguments straight to the free functions of the same name in color_helpers.
 */
#include "candybutton/candy_button.h"

#include "candybutton/color_helpers.h"

namespace candy {

CandyButton::CandyButton(CandyButtonHost& host) : m_host(host), m_interception(this) {}

CandyButton::~CandyButton() { m_interception.unsubclassAll(); }

// redraw may rewrite its argument to StateChecked; taking the state by value keeps that change out
// of paint's callers.
void CandyButton::paint(ButtonState state) { redraw(state); }

ColorValue CandyButton::blendColors(ColorValue from, ColorValue to,
                                    std::int32_t& percentage) const {
    return candy::blendColors(from, to, percentage);
}

void CandyButton::getRgb(std::int32_t& r, std::int32_t& g, std::int32_t& b,
                         ColorValue color) const {
    candy::getRgb(r, g, b, color);
}

}  // namespace candy
