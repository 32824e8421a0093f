#pragma once
// Work that the first screen does not need runs after it: queued behind the
// repaint the window system has pending, so the window is drawn first. A
// plain pass of the event loop (QCoreApplication::processEvents) runs it too,
// as it runs every queued event; with no window there it runs at the next pass.
#include <QObject>
#include <functional>

// Queues `prace` to run after the pending repaints; it does not run when
// `kontext` is destroyed before.
void PoPrvniObrazovce(QObject* kontext, std::function<void()> prace);
