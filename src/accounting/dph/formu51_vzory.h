#pragma once
// What the return layouts of the years show: the header fields of each
// layout's first page and the form lines with their boxes.
#include <QString>
#include <QStringList>
#include <vector>

namespace dph {

// The layouts: 0 up to 2008, 1 the year 2009, 2 the year 2010, 3 from 2011.
inline int VzorRoku(int rok) { return rok <= 2008 ? 0 : rok == 2009 ? 1 : rok == 2010 ? 2 : 3; }

struct PolozkaHlavicky {
    QString pole;
    QString popis;
};
struct RadekVzoru {
    QString cislo;
    QString popis;
    QStringList pole;
};
const std::vector<PolozkaHlavicky>& HlavickaVzoru(int vzor);
const std::vector<RadekVzoru>& RadkyVzoru(int vzor);
// The return kind boxes of the layout in their order on the page.
QStringList BoxyDruhu(int vzor);

} // namespace dph
