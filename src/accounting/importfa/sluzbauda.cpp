// The data work of the invoice import dialog.
#include "accounting/importfa/sluzbauda.h"
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include "accounting/importfa/ctenifa.h"
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/zip.h"

namespace importfa {

// The position of a text is the index of its format, the same number Priprav compares with the
// Format constants. Reordering the texts would make the dialog run another mapper than the one it
// shows.
std::vector<FormatImportu> FormatyImportu()
{
    const char* texty[] = {"MERVAL - soubor CSV",       "Pohoda - soubor CSV",   "Money  - soubor CSV",
                           "Altus Vario - soubor CSV",  "Tarvona - soubor DBF",  "Lemba XLS - soubor CSV",
                           "MRP - soubor CSV text",     "MRP - soubor CSV data", "PL - soubor CSV",
                           "KADRENO soubor POH04.TXT",  "Vistrela eshop - CSV",  "XML faktury 1 - XML",
                           "Shoptet - CSV",             "XML faktury 2 - XML",   "iDoklad - CSV",
                           "iDoklad (2) - CSV"};
    // A format listed here needs its branch in Priprav; without one the run would end in the
    // message of an unknown format.
    const QSet<int> hotove{FormatVlastniCSV, FormatPohodaCSV, FormatMoneyCSV, FormatAltusCSV, FormatPLCSV, FormatPOH04, FormatShoptetCSV, FormatIDokladCSV, FormatIDoklad2CSV, FormatEshopCSV, FormatTabulkaCSV,
                           FormatMRPData,    FormatMRPText, FormatDBF,       FormatXMLFaktury1, FormatXMLFaktury2};
    std::vector<FormatImportu> v;
    // The bound must follow the number of texts when a format is added.
    for (int i = 0; i < 16; ++i) v.push_back({i, QString::fromUtf8(texty[i]), hotove.contains(i)});
    return v;
}

// The columns are defined from the database, so a transaction is needed, though a read-only one is
// enough; the guard ends it with the function.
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
    // The user picks only the head file; the name of the line file is derived from it.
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
    // The marks go by row: RadkyVlastni takes the one with the number of the row it stands on.
    vady3 = std::move(c.vady);
    return true;
}

// Decided by the extension alone, in either case of letters; the content is not looked at.
bool JeZip(const QString& soubor)
{
    return QFileInfo(soubor).suffix().compare(QLatin1String("zip"), Qt::CaseInsensitive) == 0;
}

// An XML file of a known program, or an archive of them, read again: the
// archive into a private folder that goes with the reading.
VysledekPripravy PripravXMLFaktury2(db::Transaction& tr, const ZadaniPripravy& z, MemTable& a2, MemTable& a4)
{
    // A plain XML file is read as a list of one. For an archive the list is replaced by the
    // unpacked files.
    QStringList soubory{z.soubor};
    // Declared outside the branch because the folder is deleted when this object goes; the files
    // must last until NactiXMLFaktury has read them.
    QTemporaryDir slozka;
    if (JeZip(z.soubor)) {
        VysledekPripravy v;
        if (!slozka.isValid()) {
            v.zprava = QStringLiteral("Nelze založit dočasnou složku pro rozbalení archivu !");
            return v;
        }
        if (!RozbalFakturyXML(z.soubor, slozka.path(), soubory, v.zprava)) {
            // Emptied so that the invoices of an earlier preparation do not stay beside the
            // message of this failure.
            a2.EmptyTable();
            a4.EmptyTable();
            return v;
        }
    }
    return NactiXMLFaktury(tr, soubory, z.utf8, z.p, a2, a4);
}

} // namespace

// An archive is accepted without a look inside. The extension is tested before the layout, so a
// file that is not named .xml is not examined as XML at all.
bool CteSePrimo(const QString& soubor, bool utf8)
{
    if (JeZip(soubor)) return true;
    return QFileInfo(soubor).suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0
           && RozvrhSouboruXML(soubor, utf8) != RozvrhXML::Obecny;
}

// On false `chyba` holds the reason. The list is cleared first, so names from an earlier call do
// not survive a failure.
bool RozbalFakturyXML(const QString& archiv, const QString& slozka, QStringList& soubory, QString& chyba)
{
    soubory.clear();
    TDataModule2 zip;
    // The limit has to be set before Rozbal is called below.
    zip.MaxRozbaleno = MaxRozbalenoXML;
    const QStringList obsah = zip.Obsah(archiv);
    // An empty listing without an error is no failure yet; an archive with nothing of use ends in
    // the message about no XML file below.
    if (obsah.isEmpty() && !zip.chyba.isEmpty()) {
        chyba = zip.chyba;
        return false;
    }
    // members are reduced to their names: two of one name would hide one another
    QSet<QString> jmena;
    for (const QString& j : obsah) {
        // Backslashes are turned first so that only the last part of the path remains, and upper
        // case makes the comparison blind to case: "a\Fa1.xml" and "b/FA1.XML" both give "FA1.XML"
        // and the archive is refused.
        const QString z = QFileInfo(QString(j).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName().toUpper();
        if (z.isEmpty() || !z.endsWith(QLatin1String(".XML"))) continue;
        if (jmena.contains(z)) {
            chyba = QStringLiteral("Archiv ") + archiv + QStringLiteral(" obsahuje dva soubory jména ") + z;
            return false;
        }
        jmena.insert(z);
    }
    // Unpacking starts only after all names have been compared, so a refused duplicate leaves
    // nothing in the folder.
    if (!zip.Rozbal(archiv, slozka, {QStringLiteral("*.xml")})) {
        chyba = zip.chyba;
        return false;
    }
    soubory = zip.SeznamZM1;
    if (soubory.isEmpty()) {
        chyba = QStringLiteral("Archiv ") + archiv + QStringLiteral(" neobsahuje žádný soubor XML !");
        return false;
    }
    return true;
}

// Picks the mapper by format, all within one read-only transaction. Formats whose mapper takes the
// receivables account from its parameters get a copy of them with the account filled in, since `z`
// is constant.
VysledekPripravy Priprav(db::Database& d, const ZadaniPripravy& z, MemTable& a1, const std::vector<QString>& vady1,
                         MemTable& a2, MemTable& a4, QString& ucet311)
{
    db::Transaction tr(d, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    // Looked up before the choice of format, so the caller gets the account even when the
    // preparation fails.
    ucet311 = UcetKnihyFV(tr, z.p.kniha);
    VysledekPripravy v;
    if (z.format == FormatVlastniCSV) {
        MemTable a3(QStringLiteral("DatA3"));
        std::vector<QString> vady3;
        QString zprava;
        const bool radky = NactiRadky(z, a3, vady3, zprava);
        // The mapper walks the line table whatever happened, so it must be open, if empty.
        if (!radky) a3.Open();   // the heads still prepared, without lines
        v = PripravVlastniCSV(tr, a1, vady1, a3, vady3, z.p, a2, a4);
        // Set after the mapper has run, because its own result speaks of success when the heads
        // went well; the missing line file must win.
        if (!radky) {
            v.hotovo = false;
            v.zprava = zprava;
        }
        return v;
    }
    if (z.format == FormatPohodaCSV) return PripravPohodaCSV(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatMoneyCSV) {
        ParametryPripravy p = z.p;
        p.ucet311 = ucet311;
        return PripravMoneyCSV(tr, a1, vady1, p, a2, a4);
    }
    if (z.format == FormatAltusCSV) return PripravAltusCSV(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatPLCSV) return PripravPLCSV(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatPOH04) return PripravPOH04(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatShoptetCSV) {
        ParametryPripravy p = z.p;
        p.ucet311 = ucet311;
        return PripravShoptetCSV(tr, a1, vady1, p, a2, a4);
    }
    if (z.format == FormatDBF || z.format == FormatXMLFaktury1) {
        ParametryPripravy p = z.p;
        p.ucet311 = ucet311;
        return z.format == FormatDBF ? PripravDBF(tr, a1, vady1, p, a2, a4) : PripravXMLFaktury1(tr, a1, vady1, p, a2, a4);
    }
    if (z.format == FormatMRPText) {
        // the report's lines are read again beside its heads
        MemTable h(QStringLiteral("DatA1")), a3(QStringLiteral("DatA3"));
        // The heads come from a1 as read before; `h` only receives them again and is thrown away.
        // The file must therefore still be in place, or the run ends with the message below.
        QFile f(z.soubor);
        QString text;
        if (!f.open(QIODevice::ReadOnly) || !TextSouboru(f.readAll(), z.utf8, text, v.zprava)
            || !NactiMRPText(text, h, &a3).precteno) {
            v.zprava = QStringLiteral("Soubor ") + z.soubor + QStringLiteral(" nelze znovu načíst !");
            return v;
        }
        return PripravMRPText(tr, a1, vady1, a3, z.p, a2, a4);
    }
    if (z.format == FormatXMLFaktury2) {
        ParametryPripravy p = z.p;
        p.ucet311 = ucet311;
        // This format does not use a1 and vady1: it reads the file named in the request itself.
        return PripravXMLFaktury2(tr, ZadaniPripravy{z.format, z.soubor, z.utf8, p}, a2, a4);
    }
    if (z.format == FormatMRPData) return PripravMRPData(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatEshopCSV) return PripravEshopCSV(tr, a1, vady1, z.p, a2, a4);
    if (z.format == FormatTabulkaCSV) return PripravTabulkaCSV(tr, a1, vady1, z.p, a2, a4);
    // Both variants share one mapper, and the flag tells it which one it has.
    if (z.format == FormatIDokladCSV || z.format == FormatIDoklad2CSV)
        return PripravIDokladCSV(tr, a1, vady1, z.p, z.format == FormatIDoklad2CSV, a2, a4);
    v.zprava = QStringLiteral("Neznámý formát vstupního souboru !");
    return v;
}

// Only describes the work; nothing is written until the runner calls `prace`. The number of
// invoices in the description is the one at this moment.
TUkonKnihy UkonZapisuImportu(MemTable& a2, MemTable& a4, const ParametryZapisu& p, VysledekZapisu& vysledek)
{
    TUkonKnihy u;
    u.zmena = QStringLiteral("TFormUDA.btnZapisClick");
    u.popis = QStringLiteral("Import faktur (") + QString::number(a2.RecordCount()) + QStringLiteral(")");
    u.rutina = QStringLiteral("TFormUDA.btnZapisClick");
    u.tabulkaChyby = QStringLiteral("H023");
    u.zprava = textChybaZapisu;
    u.dalsiRok = false;   // the caller decides by the year open
    // The tables and the result are held by reference and must outlive the returned work, while
    // the parameters are copied and may change or go meanwhile.
    u.prace = [&a2, &a4, p, &vysledek](TTransakceKnihy& t) { vysledek = ZapisFaktury(t, a2, a4, p); };
    return u;
}

} // namespace importfa
