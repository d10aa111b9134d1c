// Makes a candy button, sets properties by name and through setters, and reports what it
// reads back; exits non-zero when anything is off.
#include <tovrin/candy_button_widget.h>

#include <QApplication>
#include <QButtonGroup>
#include <QColor>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tovrin::CandyButtonWidget button;
    button.setText(QStringLiteral("OK"));
    button.setProperty("colorScheme", 4);
    button.setButtonStyle(tovrin::CandyButtonWidget::ButtonStyle::Candy2);
    button.resize(button.sizeHint());
    button.show();
    app.processEvents();
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    // A QAbstractButton like any other: its group hears of its clicks.
    QButtonGroup group;
    group.addButton(&button, 7);
    int clickedId = 0;
    QObject::connect(&group, &QButtonGroup::idClicked, [&](int id) { clickedId = id; });
    button.click();
    const bool ok = button.colorButtonUp() == QColor(128, 0, 0) && !button.faceImage().isNull() &&
                    button.colorScheme() == tovrin::CandyButtonWidget::RedScheme &&
                    button.property("text").toString() == QStringLiteral("OK") && clicks == 1 &&
                    clickedId == 7;
    std::printf("%s\n", ok ? "consumer: ok" : "consumer: FAILED");
    return ok ? 0 : 1;
}
