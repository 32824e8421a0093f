#pragma once
// The waiting window shown while the template designer opens: borderless,
// centred on the screen, taking no focus from the window the user works in.
#include <QWidget>

class TFormLogo : public QWidget {
public:
    TFormLogo();
};
