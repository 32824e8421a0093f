// The data work of the invoice import dialog.
#include "accounting/importfa/sluzbauda.h"
#include <QFile>
#include "accounting/importfa/ctenifa.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"

namespace importfa {

std::vector<FormatImportu> FormatyImportu()
{
    const char* texty[] = {"MERVAL - soubor CSV",       "Pohoda - soubor CSV",   "Money  - soubor CSV",
                           "Altus Vario - soubor CSV",  "Tarvona - soubor DBF",  "Lemba XLS - soubor CSV",
                           "MRP - soubor CSV text",     "MRP - soubor CSV data", "PL - soubor CSV",
                           "KADRENO soubor POH04.TXT",  "Vistrela eshop - CSV",  "XML faktury 1 - XML",
                           "Shoptet - CSV",             "XML faktury 2 - XML",   "iDoklad - CSV",
                           "iDoklad (2) - CSV"};
    std::vector<FormatImportu> v;
    for (int i = 0; i < 16; ++i) v.push_back({i, QString::fromUtf8(texty[i]), i == FormatVlastniCSV || i == FormatPohodaCSV || i == FormatIDokladCSV || i == FormatIDoklad2CSV
                                                       || i == FormatEshopCSV || i == FormatTabulkaCSV || i == FormatMRPData
                                                       || i == FormatDBF || i == FormatXMLFaktury1});
    return v;
}

void DefinujTabulky(db::Database& d, MemTable& a2, MemTable& a4)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    DefinujHlavy(tr, a2);
    DefinujRadky(tr, a4);
}

namespace {

// The line file of the own pair; false, with the message, when it gives no lines.
bool NactiRadky(const ZadaniPripravy& z, MemTable& a3, std::vector<QString>& vady3, QString& zprava)
{
    QFile f(SouborRadek(z.soubor));
    if (!f.open(QIODevice::ReadOnly)) {
        zprava = QStringLiteral("Soubor položek faktur ") + f.fileName() + QStringLiteral(" nelze načíst !");
        return false;
    }
    VolbyCteni v;
    v.utf8 = z.utf8;
    v.bezUvozovek = true;
    VysledekCteni c = NactiSoubor(f.readAll(), v, a3);
    if (!c.precteno) {
        zprava = c.zprava;
        return false;
    }
    vady3 = std::move(c.vady);
    return true;
}

} // namespace

VysledekPripravy Priprav(db::Database& d, const ZadaniPripravy& z, MemTable& a1, const std::vector<QString>& vady1,
                         MemTable& a2, MemTable& a4, QString& ucet311)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    ucet311 = UcetKnihyFV(tr, z.p.kniha);
    VysledekPripravy v;
    if (z.format == FormatVlastniCSV) {
        MemTable a3(QStringLiteral("DatA3"));
        std::vector<QString> vady3;
        QString zprava;
        const bool radky = NactiRadky(z, a3, vady3, zprava);
        if (!radky) a3.Open();   // the heads still prepared, without lines
        v = PripravVlastniCSV(tr, a1, vady1, a3, vady3, z.p, a2, a4);
        if (!radky) {
            v.hotovo = false;
            v.zprava = zprava;
        }
        return v;
    }
    if (z.format == FormatPohodaCSV) return PripravPohodaCSV(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatDBF || z.format == FormatXMLFaktury1) {
        ParametryPripravy p = z.p;
        p.ucet311 = ucet311;
        return z.format == FormatDBF ? PripravDBF(tr, a1, vady1, p, a2, a4) : PripravXMLFaktury1(tr, a1, vady1, p, a2, a4);
    }
    if (z.format == FormatMRPData) return PripravMRPData(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatEshopCSV) return PripravEshopCSV(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatTabulkaCSV) return PripravTabulkaCSV(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatIDokladCSV || z.format == FormatIDoklad2CSV)
        return PripravIDokladCSV(tr, a1, vady1, z.p, z.format == FormatIDoklad2CSV, a2, a4);
    v.zprava = QStringLiteral("Neznámý formát vstupního souboru !");
    return v;
}

TUkonKnihy UkonZapisuImportu(MemTable& a2, MemTable& a4, const ParametryZapisu& p, VysledekZapisu& vysledek)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormUDA.btnZapisClick");
    u.popis = QStringLiteral("Import faktur (") + QString::number(a2.RecordCount()) + QStringLiteral(")");
    u.rutina = QStringLiteral("TFormUDA.btnZapisClick");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = textChybaZapisu;
    u.dalsiRok = false;   // the caller decides by the year open
    u.prace = [&a2, &a4, p, &vysledek](TTransakceKnihy& t) { vysledek = ZapisFaktury(t, a2, a4, p); };
    return u;
}

} // namespace importfa
