#pragma once
// Symbol visibility of the candy button's Qt Quick library: the item's class is exported,
// everything else in it stays hidden.
#include <QtCore/qglobal.h>

#if defined(TOVRIN_CANDYBUTTON_QUICK_BUILDING)
#define TOVRIN_CANDYBUTTON_QUICK_EXPORT Q_DECL_EXPORT
#else
#define TOVRIN_CANDYBUTTON_QUICK_EXPORT Q_DECL_IMPORT
#endif
