#pragma once
// A visible frame around a widget while it has the keyboard focus. The desktop style draws
// no focus mark on item views, so a user tabbing into the data table could not see where
// the keys go.

class QWidget;

// Shows a frame in the highlight colour around `widget` while it has the focus; owned by it.
void ShowFocusFrame(QWidget& widget);
