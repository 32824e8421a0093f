#pragma once
// The designer's clipboard: the copied element lines with the place of the
// element that was active, and their text on the system clipboard, which
// other designer windows (of this program or another) paste from. The text
// is "VelorEditor", X, Y, the active line's index, then one element line
// each (section letter "X"), lines separated by CR LF.
#include <QString>
#include <QStringList>

struct TUschova {
    QStringList S;   // the element lines
    int X = 0;       // left and top of the element active when copying (1/100 inch)
    int Y = 0;
    int A = -1;      // index in S of the active element's line, -1 for none
};

namespace uschova {

// What a paste reads at most: a clipboard beyond it is refused whole.
constexpr int MaxPrvku = 10000;
constexpr int MaxDelkaRadku = 65535;

// The clipboard text of a copy.
QString Text(const TUschova& u);
// The text holds designer data: at least four lines, the first "VelorEditor".
bool JeUschova(const QString& text);
// Reads a clipboard text into `u`; false with the reason in `chyba` when it is
// not designer data, too large, or a field or element line is broken (`u` is
// then left as it was).
bool Cti(const QString& text, TUschova& u, QString& chyba);

} // namespace uschova
