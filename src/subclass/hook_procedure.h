#pragma once
// The window procedure that the service installs on an intercepted window.
#include "forms/window_procedure.h"
#include "subclass/window_record.h"

namespace subclass {

// Hands the message to the owner's callback before and/or after the window's previous
// procedure, as the record's tables say, and releases the hook once its removal has been asked
// for. `context` is the window's record.
LRESULT hookProc(void* context, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The procedure value under which the hook of `record` is installed.
inline forms::WndProc hookFor(WindowRecord& record) { return {&hookProc, &record}; }

}  // namespace subclass
