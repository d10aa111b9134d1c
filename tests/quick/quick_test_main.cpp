// Qt Quick Test's runner for the QML tests in qml/ (tst_*.qml).
#include <QtQuickTest>

QUICK_TEST_MAIN(candy_button_quick)
