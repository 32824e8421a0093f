#pragma once
// The overviews of the orders issued, without widgets: the statement of each
// of the six overviews made of what the user entered, its report name, the
// report's parameter texts and the read of its rows. Templates (numbers from
// 9990000000 on) never count as orders here. Every value the user typed
// reaches the statement as a bound parameter.
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

class MemTable;
namespace db { class Transaction; }

namespace stock::objednavkyv {

// The six overviews, in the order the dialog offers them.
enum class DruhPrehleduV {
    Objednavky = 0,        // "Přehled objednávek": the lines
    Statistika = 1,        // "Statistika objednávek": one row per supplier
    Vyhodnoceni = 2,       // "Vyhodnocení objednávek": one row per order
    DodavkyTermin = 3,     // "Přehled dodávek podle termínu"
    Dodavatele = 4,        // "Přehled podle dodavatelů"
    DodavatelePolozky = 5  // "Přehled podle dodav. a položek"
};

// What the user entered. Texts as typed (empty: not given); the numbers of
// books, orders and warehouses are read when the statement is made.
struct ZadaniPrehleduV {
    int tisk = 0;              // DruhPrehleduV as the dialog's index
    int trideni = 0;           // 0 orders, 1 suppliers, 2 term
    bool nevyrizene = false;   // "Pouze nevyřízené"
    bool vyrizene = false;     // "Pouze vyřízené"
    bool jenSoucty = false;    // "Jen součty"
    bool ceny = false;         // "Tisknout ceny a součty"
    QDate datum1, datum2;
    QString kniha1, kniha2, doklad1, doklad2, nazevDO, sklad1, sklad2, cislo1, cislo2, nazev, popis;
    QDate termin1, termin2;
    QList<int64_t> oznacene;   // "Označené objednávky": the marked orders (empty: not asked)
};

struct DotazPrehleduV {
    QStringList radky;                          // the statement, line by line
    QList<QPair<QString, QVariant>> parametry;  // the bound values by name
    QString sql() const { return radky.join(QLatin1Char('\n')); }
};

// The statement of the overview entered; `chyba` says which number typed is
// none (the statement is then empty).
DotazPrehleduV DotazPrehleduObjednavekV(const ZadaniPrehleduV& z, QString* chyba = nullptr);

// The report the overview prints on ("TVYOBJ02" … "TVYOBJ07", with the
// suffix of its prices or totals variant).
QString SestavaPrehleduV(const ZadaniPrehleduV& z);

// The report's parameter texts after its name: the entered values in the
// dialog's order (dates as d.M.yyyy).
QStringList ParametryPrehleduV(const ZadaniPrehleduV& z);

// The rows of the overview in `cil`; false when there is none. Database
// errors go to the caller; a number typed wrong throws std::invalid_argument
// with the text for the user.
bool NactiPrehledObjednavekV(db::Transaction& tr, const ZadaniPrehleduV& z, MemTable& cil);

inline const QString textZadneObjednavkyV = QStringLiteral("Podle zadání nebyly nalezeny žádné objednávky");

} // namespace stock::objednavkyv
