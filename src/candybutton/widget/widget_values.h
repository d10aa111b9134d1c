#pragma once
// Conversions between the widget's Qt values and the button's own: colours, pictures, mouse
// buttons and shift bits.
#include <QColor>
#include <QPixmap>
#include <Qt>

#include "candybutton/button_types.h"
#include "candybutton/property_bag.h"

namespace tovrin::detail {

// A system colour reference is resolved to the colour it stands for now.
QColor qColorOf(candy::ColorValue color);
// The colour's red, green and blue; an invalid colour is black.
candy::ColorValue colorValueOf(const QColor& color);

// The picture at 96 pixels per inch: its HiMetric size gives back its pixel size. A null
// pixmap is no picture.
candy::PicturePtr pictureOf(const QPixmap& pixmap);

// Button bits 1 left, 2 right, 4 middle; shift bits 1 shift, 2 ctrl, 4 alt.
Qt::MouseButton mouseButtonOf(short buttonBit);
Qt::MouseButtons mouseButtonsOf(short buttonBits);
Qt::KeyboardModifiers modifiersOf(short shiftBits);

}  // namespace tovrin::detail
