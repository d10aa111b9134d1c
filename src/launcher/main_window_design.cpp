/*
 * Turns the main window's design text into a MainWindowDesign. The top-level keys are checked
 * first. The window and banner parts go to their own readers. The buttons are then read in order,
 * and each name is checked against the names before it.
 */
#include "launcher/main_window_design.h"

#include <QSet>

#include "launcher/design_file.h"
#include "launcher/window_design.h"

namespace launcher {

MainWindowDesign parseMainWindowDesign(const QString& fileName, const QByteArray& json,
                                       const PictureLoader& pictures) {
    const JsonFields root = parseDesignDocument(fileName, json);
    root.rejectUnknownKeys({"window", "image1", "buttons"});
    MainWindowDesign design;
    design.window = readWindowDesign(root.requireObject("window"), pictures);
    design.mailBanner = readPictureDesign(root.requireObject("image1"), pictures);

    const QJsonArray buttons = root.requireArray("buttons");
    QSet<QString> names;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        ButtonDesign button = readButtonDesign(buttons.at(i), fileName, static_cast<int>(i));
        // This empty JsonFields serves only to report a repeated name under a place such as
        // "form1.json: button Command1".
        const JsonFields place(QJsonObject(),
                               QStringLiteral("%1: button %2").arg(fileName, button.name));
        // The check comes before the insert, so the second button with a name is the one reported.
        if (names.contains(button.name)) place.fail(QStringLiteral("appears more than once"));
        names.insert(button.name);
        design.buttons.push_back(std::move(button));
    }
    return design;
}

MainWindowDesign loadMainWindowDesign(const QString& path) {
    const DesignFile file = readDesignFile(path);
    return parseMainWindowDesign(file.name, file.bytes, picturesIn(file.directory));
}

}  // namespace launcher
