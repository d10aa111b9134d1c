/*
 * Builds one launcher button from its design and connects its completed clicks to a callback.
 */
#include "launcher/launcher_button.h"

#include <memory>

namespace launcher {

LauncherButton* createLauncherButton(QWidget* parent, const ButtonDesign& design,
                                     std::function<void()> onClick) {
    // Held in unique_ptr so that if a setup step throws, for example readProperties, the button is
    // deleted instead of being left in parent.
    auto button = std::make_unique<LauncherButton>(parent);
    button->setObjectName(design.name);
    button->readProperties(design.properties);
    button->setBoundsTwips(design.left, design.top, design.width, design.height);
    button->setTabIndex(design.tabIndex);
    button->setToolTipText(design.toolTipText);
    QObject::connect(button.get(), &LauncherButton::clicked, button.get(), std::move(onClick));
    return button.release();  // owned by `parent`
}

}  // namespace launcher
