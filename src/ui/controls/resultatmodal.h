#pragma once
// Modal results on any window of the program, not only on dialogs: a window's result is kept on
// its top-level widget; giving a window a result other than mrNone closes it, which ends
// ShowModal.

#include <cstdint>

class QWidget;

namespace zv {

using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

// The result of AControle's window; mrNone for none.
TModalResult GetModalResult(const QWidget* AControle);
// Stores the result on AControle's window; a result other than mrNone hides the window (a dialog
// is done with it).
void SetModalResult(QWidget* AControle, TModalResult AResultat);
// Shows AFenetre modal to the application and waits until it has a result or is closed (then
// mrCancel).
TModalResult ShowModal(QWidget* AFenetre);

} // namespace zv
