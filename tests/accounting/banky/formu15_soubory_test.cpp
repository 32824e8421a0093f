// Statement files a user chooses in "Načíst výpis" that hold no statement the
// book can take: records longer than the bank's format, numbers with a sign
// or letters, empty files, files of other accounts and statements already
// in, zips that unpack to nothing, to too much or are no zips at all. Each is
// refused with a message that says why, nothing is written and the chosen
// file stays on the disk. Then "Oprava" (F9) on the list shows the statement
// of the current row, its counter-accounts as a user writes them.
#include "accounting/banky/formu15_okno.h"
#include <QFileInfo>
#include <zip.h>
#include "support/modalni.h"

namespace formu15_soubory_test {

using namespace formu15_test;

namespace {

const QDate kDen(2026, 3, 16);
const QString kUcet = QStringLiteral("2000145399");

QString hlavaVypisu(int vypis = 5) { return zaznam074(kUcet, 1000000, 1121000, vypis, kDen); }
QString prijem(const QString& protiucet = QStringLiteral("1234567"))
{
    return zaznam075(kUcet, protiucet, 121000, 2024001, u("Delta s.r.o."), kDen);
}

// A file of raw bytes.
QString soubor(const QTemporaryDir& slozka, const QString& jmeno, const QByteArray& obsah)
{
    const QString cesta = slozka.filePath(jmeno);
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(obsah);
    return cesta;
}

// A zip of one entry holding `obsah` (compressed, so that a large entry of
// zeros makes a small archive).
QString zipSouboru(const QTemporaryDir& slozka, const QString& jmeno, const QString& vnitrni, const QByteArray& obsah)
{
    const QString cesta = slozka.filePath(jmeno);
    int kod = 0;
    zip_t* z = zip_open(QFile::encodeName(cesta).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!z) return {};
    zip_source_t* s = zip_source_buffer(z, obsah.constData(), zip_uint64_t(obsah.size()), 0);
    if (!s || zip_file_add(z, vnitrni.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) < 0) {
        zip_discard(z);
        return {};
    }
    return zip_close(z) == 0 ? cesta : QString();
}

} // namespace

using SouboryVypisu = OknoVypisu;

TEST_F(SouboryVypisu, AFileWithoutAStatementToTakeIsRefusedWithItsReasonAndKept)
{
    ucet(1, kUcet, QStringLiteral("CZK"));
    // Statement 7 is in already: a file of it again is a duplicate.
    ASSERT_EQ(importuj(1, {souborVypisu(slozka, QStringLiteral("sedm.gpc"), {hlavaVypisu(7), prijem()})}).pocetVypisu, 1);
    otevri();

    QString dlouhy = prijem() + QLatin1Char('0');              // 129 characters
    QString obrovsky = prijem() + QString(100000, QLatin1Char('7'));
    QString pismenaVypisu = hlavaVypisu();
    pismenaVypisu.replace(105, 3, QStringLiteral("0A2"));      // a letter in the statement number
    QString symbol = prijem();
    symbol.replace(61, 10, QStringLiteral("00000-2024"));      // variable symbol with a sign inside
    QString pismena = prijem();
    pismena.replace(61, 10, QStringLiteral("000020240A"));
    QString datum = prijem();
    datum.replace(122, 6, QStringLiteral("16O326"));           // a letter O for a zero
    QString unor = prijem();
    unor.replace(122, 6, QStringLiteral("310226"));            // 31 February
    QString mesic13 = hlavaVypisu();
    mesic13.replace(108, 6, QStringLiteral("161326"));         // the statement's date in month 13
    const QByteArray nuly(1000, '0');                          // one record of zeros, longer than any
    QByteArray radkyNul;                                       // records of zeros of no known type
    for (int i = 0; i < 20; ++i) radkyNul += QByteArray(80, '0') + "\r\n";
    struct Pripad {
        const char* popis;
        QString soubor;
        QString duvod;   // what the messages must say
    } pripady[] = {
        {"075 o 129 znacich", souborVypisu(slozka, QStringLiteral("a.gpc"), {hlavaVypisu(), dlouhy}), u("řádek 2")},
        {"075 o 100 000 znacich navic", souborVypisu(slozka, QStringLiteral("b.gpc"), {hlavaVypisu(), obrovsky}), u("řádek 2")},
        {"074 delsi nez 128", souborVypisu(slozka, QStringLiteral("c.gpc"), {hlavaVypisu() + QString(20, QLatin1Char('1')), prijem()}),
         u("řádek 1")},
        {"078 delsi nez 128", souborVypisu(slozka, QStringLiteral("d.gpc"), {hlavaVypisu(), prijem(), u("078") + QString(130, QLatin1Char('x'))}),
         u("řádek 3")},
        {"cislo vypisu s pismenem", souborVypisu(slozka, QStringLiteral("e.gpc"), {pismenaVypisu, prijem()}),
         u("řádek 1: číslo výpisu \"0A2\" není číslo")},
        {"symbol se znamenkem", souborVypisu(slozka, QStringLiteral("g.gpc"), {hlavaVypisu(), symbol}), u("řádek 2")},
        {"symbol s pismenem", souborVypisu(slozka, QStringLiteral("h.gpc"), {hlavaVypisu(), pismena}), u("řádek 2")},
        {"datum s pismenem", souborVypisu(slozka, QStringLiteral("h2.gpc"), {hlavaVypisu(), datum}), u("řádek 2")},
        {"31. unor", souborVypisu(slozka, QStringLiteral("h3.gpc"), {hlavaVypisu(), unor}),
         u("řádek 2: datum \"310226\" není platné datum")},
        {"mesic 13 hlavy", souborVypisu(slozka, QStringLiteral("h4.gpc"), {mesic13, prijem()}),
         u("řádek 1: datum \"161326\" není platné datum")},
        {"prazdny soubor", soubor(slozka, QStringLiteral("i.gpc"), {}), u("nebyl nalezen žádný výpis")},
        {"prazdne radky", soubor(slozka, QStringLiteral("j.gpc"), "\r\n\r\n   \r\n"), u("nebyl nalezen žádný výpis")},
        {"soubor nul", soubor(slozka, QStringLiteral("k.gpc"), nuly), u("řádek 1")},
        {"soubor radku nul", soubor(slozka, QStringLiteral("k2.gpc"), radkyNul), u("nebyl nalezen žádný výpis")},
        {"neznamy ucet", souborVypisu(slozka, QStringLiteral("l.gpc"),
                                      {zaznam074(QStringLiteral("99999999"), 0, 0, 5, kDen), prijem()}),
         u("Načten výpis neznámého účtu 99999999 !")},
        {"duplicita", souborVypisu(slozka, QStringLiteral("m.gpc"), {hlavaVypisu(7), prijem()}), u("Duplicita - výpis 1-7 je již načten !")},
        {"zip s prazdnym souborem", zipSouboru(slozka, QStringLiteral("n.zip"), QStringLiteral("n.gpc"), {}),
         u("nebyl nalezen žádný výpis")},
        {"zip nul", zipSouboru(slozka, QStringLiteral("o.zip"), QStringLiteral("o.gpc"), radkyNul), u("nebyl nalezen žádný výpis")},
        {"zip nad 64 MB", zipSouboru(slozka, QStringLiteral("p.zip"), QStringLiteral("p.gpc"), QByteArray(65 * 1024 * 1024, '0')),
         u("64 MB")},
        {"soubor zip, ktery zipem neni", soubor(slozka, QStringLiteral("q.zip"), "074 tohle neni archiv\r\n"),
         u("není archiv zip")},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        ASSERT_FALSE(c.soubor.isEmpty());
        const QByteArray pred = [&] {
            QFile f(c.soubor);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const QStringList obsahSlozky = QDir(slozka.path()).entryList(QDir::Files, QDir::Name);
        nacti(c.soubor);
        const QString z = zpravy();
        EXPECT_TRUE(z.contains(c.duvod)) << z.toStdString();
        EXPECT_FALSE(z.contains(QStringLiteral("Not a zip"))) << z.toStdString();
        EXPECT_FALSE(p.odpovedi().saw(u("Byl načten výpis z účtu Účet CZK č.5"))) << z.toStdString();
        // Nothing written, the file where it was, as it was, and nothing left beside it.
        EXPECT_EQ(radky(u("select KNIHA, VYPIS from H043")), QStringList{u("1|7")});
        EXPECT_EQ(radky(u("select count(*) from H044")), QStringList{u("1")});
        EXPECT_TRUE(QFileInfo::exists(c.soubor));
        QFile f(c.soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == pred);
        EXPECT_EQ(QDir(slozka.path()).entryList(QDir::Files, QDir::Name), obsahSlozky);
    }

    // A good file still comes in and goes from the disk.
    const QString dobry = souborVypisu(slozka, QStringLiteral("dobry.gpc"), {hlavaVypisu(), prijem()});
    nacti(dobry);
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Účet CZK č.5"))) << zpravy().toStdString();
    EXPECT_FALSE(QFileInfo::exists(dobry));
    EXPECT_EQ(radky(u("select KNIHA, VYPIS from H043 order by VYPIS")), QStringList({u("1|5"), u("1|7")}));
}

// A statement as the banks write it by the published layout of the "074"
// head: the credit turnover's sign in 105 right before the three digits of
// the statement number. Every sign "-": balances below zero, a cancelled
// credit and a cancelled debit larger than the debits. It comes in as
// statement 2 with its balances and turnovers signed as the head states them.
TEST_F(SouboryVypisu, AnAboStatementWithItsSignsImportsWithTheNumberAfterTheSign)
{
    ucet(1, kUcet, QStringLiteral("CZK"));
    otevri();
    QString h = QStringLiteral("074");
    napisNa(h, 4, 16, kUcet, true);                                          // account
    napisNa(h, 20, 20, u("Firma s.r.o."), false);                            // its name
    napisNa(h, 40, 6, QStringLiteral("150326"), true);                       // date of the old balance
    napisNa(h, 46, 14, QStringLiteral("150000"), true);                      // old balance 1 500,00
    napisNa(h, 60, 1, QStringLiteral("-"), false);                           //   below zero
    napisNa(h, 61, 14, QStringLiteral("129000"), true);                      // new balance 1 290,00
    napisNa(h, 75, 1, QStringLiteral("-"), false);                           //   below zero
    napisNa(h, 76, 14, QStringLiteral("26000"), true);                       // debit turnover 260,00
    napisNa(h, 90, 1, QStringLiteral("-"), false);                           //   below zero
    napisNa(h, 91, 14, QStringLiteral("5000"), true);                        // credit turnover 50,00
    napisNa(h, 105, 1, QStringLiteral("-"), false);                          //   below zero
    napisNa(h, 106, 3, QStringLiteral("2"), true);                           // statement number 002
    napisNa(h, 109, 6, QStringLiteral("160326"), true);                      // statement date
    napisNa(h, 115, 14, QString(), false);
    ASSERT_EQ(h.size(), 128);
    ASSERT_EQ(h.mid(104, 4), QStringLiteral("-002"));
    QString platba = zaznam075(kUcet, QStringLiteral("1234567"), -30000, 111, u("Dodavatel"), kDen);
    QString stornoKreditu = zaznam075(kUcet, QStringLiteral("1234567"), 5000, 222, u("Vrácená platba"), kDen);
    stornoKreditu.replace(60, 1, QStringLiteral("5"));
    QString stornoDebetu = zaznam075(kUcet, QStringLiteral("1234567"), 56000, 333, u("Storno inkasa"), kDen);
    stornoDebetu.replace(60, 1, QStringLiteral("4"));
    const QString cesta = souborVypisu(slozka, QStringLiteral("abo.gpc"), {h, platba, stornoKreditu, stornoDebetu});
    nacti(cesta);
    EXPECT_TRUE(p.odpovedi().saw(u("Byl načten výpis z účtu Účet CZK č.2"))) << zpravy().toStdString();
    EXPECT_FALSE(QFileInfo::exists(cesta));
    EXPECT_EQ(radky(u("select KNIHA, VYPIS, DOKLADUC, DATUM, POCSTAV, OBRATYCR, OBRATYDB, KONSTAV, POL from H043")),
              QStringList{u("1|2|10002|16.03.2026|-1500|-50|-260|-1290|3")});
    EXPECT_EQ(radky(u("select RADEK, OBRAT, VARSYM from H044 order by RADEK")),
              QStringList({u("1|-300|111"), u("2|-50|222"), u("3|560|333")}));
}

// F9 on the list opens "Oprava" of the list's current statement with its
// head and lines, as the detail page does; the counter-accounts stored as
// the bank's sixteen digits show as prefix-number without leading zeros.
TEST_F(SouboryVypisu, F9OnTheListOpensTheCurrentStatementWithItsAccountsAsWritten)
{
    ucet(1, kUcet, QStringLiteral("CZK"));
    ASSERT_EQ(importuj(1, {souborVypisu(slozka, QStringLiteral("v.gpc"),
                                        {hlavaVypisu(5), prijem(QStringLiteral("0000000000156789")),
                                         prijem(QStringLiteral("0000190000123457")), hlavaVypisu(6), prijem()})})
                  .pocetVypisu,
              2);
    EXPECT_EQ(radky(u("select CISLOPUCTU from H044 where VYPIS = 5 order by RADEK")),
              QStringList({u("0000000000156789"), u("0000190000123457")}));
    otevri();
    ASSERT_EQ(k->pFIBDataSet1->RecordCount(), 2);
    ASSERT_TRUE(k->pFIBDataSet1->Locate(QStringLiteral("KNIHA;VYPIS"), {QStringLiteral("1"), QStringLiteral("5")}));
    k->activateWindow();
    k->DBGrid1->setFocus();
    zpracuj();
    testsupport::UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_TRUE(k->bF9);
    EXPECT_EQ(k->PageControl1->currentWidget(), k->TabList2);
    EXPECT_EQ(k->PageControl1->tabText(k->PageControl1->currentIndex()), QStringLiteral("Oprava"));
    EXPECT_EQ(hlava("KNIHA"), QStringLiteral("1"));
    EXPECT_EQ(hlava("VYPIS"), QStringLiteral("5"));
    EXPECT_EQ(hlava("POL"), QStringLiteral("2"));
    QTableView* g = k->CRDBGrid21;
    ASSERT_EQ(g->model()->rowCount(), 2);
    EXPECT_EQ(bunka(g, 0, "CISLOPUCTU"), QStringLiteral("156789"));
    EXPECT_EQ(bunka(g, 1, "CISLOPUCTU"), QStringLiteral("19-123457"));
    EXPECT_EQ(bunka(g, 0, "FAKTURA"), QString());
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy().toStdString();
    // The stored account is the bank's as it came.
    EXPECT_EQ(radky(u("select CISLOPUCTU from H044 where VYPIS = 5 order by RADEK")),
              QStringList({u("0000000000156789"), u("0000190000123457")}));
    // "Zrušit opravu" goes back to the list.
    QTest::mouseClick(k->btnZrusit, Qt::LeftButton);
    zpracuj();
    EXPECT_FALSE(k->bF9);
    EXPECT_EQ(k->PageControl1->currentWidget(), k->TabList1);
}

} // namespace formu15_soubory_test
