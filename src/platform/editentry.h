#pragma once
// Fields that the user enters select their whole text, so that typing replaces
// the value: by Tab the line edit does it itself; entered by a click, the text is
// selected once the click has placed the cursor. A further click in a field that
// has the focus places the cursor as usual. Installed once for the application
// (idempotent); editors that a grid opens for a typed key are left alone.
void installSelectOnEntry();
