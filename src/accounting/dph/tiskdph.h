#pragma once
// The prints of the VAT window without widgets: the window's report list for
// the layout of the period's year, the report of each tab, the parameters
// every report gets, the page of the EU summary report asked for, and the
// per-centre overview and its document list, which exist only for printing.
#include <QString>
#include <QStringList>
#include <functional>
#include "shared/printing/tisk.h"

class MemTable;

namespace dph {

// The book whose print list the window offers.
inline constexpr char kKnihaTiskuDPH[] = "UDPH";

// The return reports of a year's layout: "TDPHPR01" … "TDPHPR04" up to 2008,
// "TDPHPR05", "TDPHPR06" for 2009, "TDPHPR07", "TDPHPR08" for 2010,
// "TDPHPR09" from 2011.
QStringList SestavyPriznani(int rok);
// The list as the window offers it: every entry that is no return report and
// the return reports of the year's layout, in the list's order.
void FiltrujSestavyDPH(const TPoleTisku& syrove, int pocet, int rok, TPoleTisku& pole, int& vysledek);
// The description of a return report adjusted to the form it fills: from
// 2015 every "17" becomes the PDF form's version and "602XML" becomes "PDF",
// for 2013 and 2014 "17" becomes "18".
QString PopisFormulare(const QString& popis, int rok, const QString& verzePdf);

// The tab in view and, where it has pages of its own, the page shown.
struct ZalozkaTisku {
    int zalozka = 0;   // 0 return, 1 records, 2 VAT documents, 3 EU summary, 4 annex, 5 control statement, 6 OSS
    int vnitrni = 0;   // records: purchases, sales, by VAT code; annex: received, made
};
// The report of the tab (the first of the list for the return's tab).
QString SestavaZalozky(const ZalozkaTisku& z);
// Its place in the list, 0 when it is not offered.
int PredvybranaSestava(const TPoleTisku& pole, int pocet, const ZalozkaTisku& z);

// The parameters 0-6 of every report: the report, the firm's name and VAT
// number, the basic and the reduced rate ("21.00%"), the first and the last
// period of the range.
QStringList ZakladParametruDPH(const QString& sestava, const QString& firma, const QString& dic, double zakladni,
                               double snizena, int obdobi1, int obdobi2);
QString SazbaProTisk(double sazba);

// The records' reports paged by group: before group head `sekce` 5, when
// the page holds output and the report's paging flag (parameter 8) is "A",
// the first group stays on the page and marks it (parameter 9 "A"); every
// later one starts a new page. True: the section starts a new page.
bool NovaStranaSkupiny(int sekce, bool stranaMaVystup, QStringList& parametry);

// The page of the EU summary report typed into the box (a text that is no
// number counts as 1); 0 when it is above the page count or below 1.
int StranaHlaseni(const QString& zadano, int pocetStran);
QString TextChybneStrany();
// The report of a page: "TDPHSH41" odd, "TDPHSH42" even.
QString SestavaStranyHlaseni(int strana);

// The label of a document kind ("FP" "Nákup na fakturu" …), empty for others.
QString TextDruhuDokladu(const QString& znak);

// The per-centre overview U078 (one row per centre of the purchase and sales
// records, their VAT and what it leaves to pay or claim) and the document
// list U079 of a centre range (every field of the records, the kind of the
// document, the centre's name and the kind's label).
void DefinujPrehledStredisek(MemTable& u078);
void DefinujDokladyStredisek(MemTable& u079, const MemTable& nakupy);
using NazevStrediska = std::function<QString(const QString& stred)>;
void VypocetPrehleduStredisek(MemTable& nakupy, MemTable& prodeje, MemTable& u078,
                              const NazevStrediska& nazev);
// `krok` is told once per source row.
void VypocetDokladuStredisek(MemTable& nakupy, MemTable& prodeje, const QString& prvni,
                             const QString& posledni, MemTable& u079, const NazevStrediska& nazev,
                             const std::function<void()>& krok = {});
// The name of a centre in the cost-centre list.
QString NazevStrediskaHC51(const QString& stred);
QString TextZadneDoklady();

} // namespace dph
