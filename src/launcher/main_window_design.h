#pragma once
// The main window's design file (form1.json):
//   {"window": { see window_design.h },
//    "image1": { see picture_design.h },
//    "buttons": [ { see button_design.h }, ... in creation order ]}
#include <QByteArray>
#include <QString>
#include <vector>

#include "forms/form.h"
#include "launcher/button_design.h"
#include "launcher/picture_design.h"
#include "launcher/picture_loader.h"

namespace launcher {

struct MainWindowDesign {
    forms::FormDesign window;
    PictureDesign mailBanner;
    std::vector<ButtonDesign> buttons;  // creation order
};

// Reads a design from its text; `fileName` names it in error messages. Button names must
// differ from each other. Throws DesignError.
MainWindowDesign parseMainWindowDesign(const QString& fileName, const QByteArray& json,
                                       const PictureLoader& pictures);

// Reads the design file at `path`; its pictures are named relative to its directory.
MainWindowDesign loadMainWindowDesign(const QString& path);

}  // namespace launcher
