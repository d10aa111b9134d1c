// A program with a fault in its use of the interception service and no stand-in for the
// message boxes: the error box is the real one.
#include <QApplication>

#include "subclass/subclass_service.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    subclass::SubclassService service(nullptr);
    service.unsubclass(4711);  // never subclassed: the service reports the misuse in a box
    return 0;
}
