#pragma once
// Symbol visibility of the candy button library: its public classes are exported, everything
// else in it stays hidden.
#include <QtCore/qglobal.h>

#if defined(TOVRIN_CANDYBUTTON_BUILDING)
#define TOVRIN_CANDYBUTTON_EXPORT Q_DECL_EXPORT
#else
#define TOVRIN_CANDYBUTTON_EXPORT Q_DECL_IMPORT
#endif
