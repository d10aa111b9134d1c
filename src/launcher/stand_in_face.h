#pragma once
// The face of the stand-in button: a rounded plate shaded from a bright top to the button's
// colour, with a darker rim and the caption centred.
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include "candybutton/button_types.h"

namespace launcher {

struct StandInLook {
    candy::ColorValue face;    // ColorButtonUp, or ColorButtonDown while pressed or checked
    candy::ColorValue bright;  // ColorBright
    QString caption;
    QFont font;
    bool pressed = false;  // the caption moves by one pixel
};

QImage DrawStandInFace(const QSize& size, const StandInLook& look);

// 0x00BBGGRR as a Qt colour; a system-colour reference becomes the button-face colour.
QColor ToQColor(candy::ColorValue value);

}  // namespace launcher
