#pragma once
// Shared pieces of the widget tests: a reference button hosted the plain way, painted from the
// same inputs as a widget, and a recorder of the widget's change signals in their order.
#include <QObject>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "candybutton/candy_button.h"
#include "candybutton/candy_button_window_host.h"
#include "candybutton/recording_button_host.h"
#include "tovrin/candy_button_widget.h"
#include "widget_values.h"

namespace tovrin::testing {

// A candy::CandyButton placed as new, with the widget's name, size, font and background,
// resized and shown: the face every widget should show for the same properties.
struct ReferenceButton {
    candy::testing::RecordingButtonHost host;
    candy::CandyButton button{host};

    explicit ReferenceButton(const CandyButtonWidget& widget) {
        host.settings.userMode = false;
        host.settings.extenderName = widget.objectName();
        button.initProperties();
        host.settings.userMode = true;
        host.settings.scaleWidth = widget.width();
        host.settings.scaleHeight = widget.height();
        host.settings.parentBackColor =
            detail::colorValueOf(widget.palette().color(QPalette::Window));
        button.setFont(candy::fontDescOf(widget.font()));
        button.onResize();
        button.onShow();
    }
    QRegion region() const { return host.lastRegion.value_or(QRegion()); }
};

// Records the names of the widget's property change signals, in the order they come.
class NotifyRecorder {
  public:
    explicit NotifyRecorder(CandyButtonWidget& widget) {
        using W = CandyButtonWidget;
        listen(widget, &W::textChanged, "textChanged");
        listen(widget, &W::buttonStyleChanged, "buttonStyleChanged");
        listen(widget, &W::colorSchemeChanged, "colorSchemeChanged");
        listen(widget, &W::colorButtonUpChanged, "colorButtonUpChanged");
        listen(widget, &W::colorButtonHoverChanged, "colorButtonHoverChanged");
        listen(widget, &W::colorButtonDownChanged, "colorButtonDownChanged");
        listen(widget, &W::colorBrightChanged, "colorBrightChanged");
        listen(widget, &W::foreColorChanged, "foreColorChanged");
        listen(widget, &W::borderBrightnessChanged, "borderBrightnessChanged");
        listen(widget, &W::displayHandChanged, "displayHandChanged");
        listen(widget, &W::pictureAlignmentChanged, "pictureAlignmentChanged");
        listen(widget, &W::pictureChanged, "pictureChanged");
        listen(widget, &W::checkedLookChanged, "checkedLookChanged");
    }
    QStringList names;

  private:
    template <typename Signal>
    void listen(CandyButtonWidget& widget, Signal signal, const char* name) {
        QObject::connect(&widget, signal, &m_context,
                         [this, name] { names << QString::fromLatin1(name); });
    }
    QObject m_context;
};

}  // namespace tovrin::testing
