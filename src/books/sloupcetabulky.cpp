#include "books/sloupcetabulky.h"
#include <QHeaderView>
#include <QTableWidget>
#include "books/sloupce.h"

namespace {

// The field a column shows is kept with its title.
constexpr int kRolePole = Qt::UserRole + 71;

}  // namespace

std::vector<SloupecTabulky> SloupceRozvrhu(const QString& tabulka, const QString& tabulka2, const QString& varianta,
                                           const ZnamaPole& znama, const std::vector<SloupecTabulky>& vychozi, int x)
{
    TSloupce ulozene;
    ColumnsInit(ulozene, tabulka, tabulka2, varianta, x, QString());
    std::vector<SloupecTabulky> v;
    QStringList videna;
    for (const auto& c : ulozene) {
        const QString pole = c.field.trimmed().toUpper();
        if (pole.isEmpty() || videna.contains(pole) || (znama && !znama(pole))) continue;
        videna << pole;
        v.push_back({pole, c.title.isEmpty() ? pole : c.title, c.width});
    }
    return v.empty() ? vychozi : v;
}

QStringList NastavSloupce(QTableWidget* g, const std::vector<SloupecTabulky>& sloupce, const QString& q1order)
{
    g->setRowCount(0);
    g->setColumnCount(int(sloupce.size()));
    QStringList pole;
    for (int i = 0; i < int(sloupce.size()); ++i) {
        const SloupecTabulky& s = sloupce[size_t(i)];
        auto* h = new QTableWidgetItem(s.titulek);
        h->setData(kRolePole, s.pole.toUpper());
        if (!q1order.isEmpty()) {
            TSloupce jeden(1);
            jeden[0].field = s.pole.toUpper();
            ObarviPodlePoradi(jeden, q1order.toUpper());
            h->setBackground(jeden[0].titleColor);
        }
        g->setHorizontalHeaderItem(i, h);
        g->setColumnHidden(i, false);
        if (s.sirka > 0) g->setColumnWidth(i, s.sirka);
        pole << s.pole.toUpper();
    }
    return pole;
}

QStringList RozvrhniTabulku(QTableWidget* g, const QString& tabulka, const QString& tabulka2, const QString& varianta,
                            const ZnamaPole& znama, const std::vector<SloupecTabulky>& vychozi, int x,
                            const QString& q1order)
{
    return NastavSloupce(g, SloupceRozvrhu(tabulka, tabulka2, varianta, znama, vychozi, x), q1order);
}

ZnamaPole PoleZeSloupcu(const std::vector<SloupecTabulky>& sloupce, const QStringList& dalsi)
{
    QStringList pole;
    for (const SloupecTabulky& s : sloupce) pole << s.pole.toUpper();
    for (const QString& d : dalsi) pole << d.toUpper();
    return [pole](const QString& p) { return pole.contains(p.toUpper()); };
}

QString PoleSloupce(const QTableWidget* g, int sloupec)
{
    const QTableWidgetItem* h = sloupec >= 0 ? g->horizontalHeaderItem(sloupec) : nullptr;
    return h ? h->data(kRolePole).toString() : QString();
}

int SloupecPole(const QTableWidget* g, const QString& pole)
{
    const QString p = pole.toUpper();
    for (int i = 0; i < g->columnCount(); ++i)
        if (PoleSloupce(g, i) == p) return i;
    return -1;
}

QStringList PoleSloupcu(const QTableWidget* g)
{
    QStringList v;
    for (int i = 0; i < g->columnCount(); ++i) v << PoleSloupce(g, i);
    return v;
}
