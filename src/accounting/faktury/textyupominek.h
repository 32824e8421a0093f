#pragma once
// The texts the reminder letters and their mails are made of, shared by the
// issued-invoice book and the reminder book.
#include <QString>
#include <QStringList>

// The letter's text of the level (1–3): the firm's own, else the text the
// program comes with (the firm's texts are filled from them only when the
// accounting settings are opened, so a firm that never opened them has none yet).
QString TextUrovneUpominky(int poradi);
// The user's mail signature line by line, or one made of the login.
QStringList PodpisMailuUzivatele();
