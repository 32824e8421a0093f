#pragma once
// A routine start paints nothing before its main window: the start-up panel
// shows only once long work begins (a database made from its template,
// restored or upgraded), which announces itself through TFormH02::ZapisKrok.
class QString;
class TFormH02;

// Whether a routine start runs, its panel not shown unless long work began.
bool TichyStart();
void NastavTichyStart(bool tichy);
// A routine step of the start: recorded in the panel, which it does not show.
void ZapisRutinniKrok(TFormH02& f, const QString& text);
// Lets the window system repaint, unless a routine start runs with its panel unseen.
void PrekresliStart(TFormH02& f);
