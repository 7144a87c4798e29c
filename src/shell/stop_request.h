#pragma once

// How a stop request ("-STOP" from a second start) gets past whatever is on screen: every modal
// dialog and popup is dismissed, and the close runs only once no dialog's event loop is left on the
// stack, so that no code waiting for a dialog's answer runs after the close sequence.

#include <QObject>

#include <functional>

namespace quillon {

// Rejects every modal dialog and closes every popup menu on screen.
void DismissOpenDialogs();

// Calls `action` from the application's own event loop once no dialog is open; dialogs opened in the
// meantime are dismissed too.
void WhenNoDialogIsOpen(QObject* context, std::function<void()> action);

}  // namespace quillon
