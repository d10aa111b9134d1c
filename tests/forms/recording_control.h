#pragma once
// A control that writes down every notification it receives, for the forms tests.
#include <QString>
#include <QStringList>
#include <ostream>

#include "forms/controls.h"

// Readable failure messages for Qt strings.
// NOLINTNEXTLINE(readability-identifier-naming): googletest looks it up by this name
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// NOLINTNEXTLINE(readability-identifier-naming): googletest looks it up by this name
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << list.join(" | ").toStdString() << '}';
}

namespace forms::test {

class RecordingControl : public Control {
  public:
    using Control::Control;
    QStringList log;

    void onMouseDown(short& b, short& s, float& x, float& y) override {
        log << mouse("MouseDown", b, s, x, y);
    }
    void onMouseMove(short& b, short& s, float& x, float& y) override {
        if (recordMoves) log << mouse("MouseMove", b, s, x, y);
    }
    void onMouseUp(short& b, short& s, float& x, float& y) override {
        log << mouse("MouseUp", b, s, x, y);
    }
    void onClick() override { log << "Click"; }
    void onDblClick() override { log << "DblClick"; }
    void onKeyDown(short& k, short& s) override { log << QString("KeyDown %1 %2").arg(k).arg(s); }
    void onKeyUp(short& k, short& s) override { log << QString("KeyUp %1 %2").arg(k).arg(s); }
    void onGotFocus() override { log << "GotFocus"; }
    void onLostFocus() override { log << "LostFocus"; }
    void onResize() override {
        log << QString("Resize %1x%2").arg(scaleWidth()).arg(scaleHeight());
    }
    void onShow() override { log << "Show"; }

    bool recordMoves = false;

  private:
    static QString mouse(const char* name, short b, short s, float x, float y) {
        return QString("%1 %2 %3 %4 %5").arg(name).arg(b).arg(s).arg(x).arg(y);
    }
};

}  // namespace forms::test
