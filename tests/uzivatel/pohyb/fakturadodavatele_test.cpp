// A receipt filled from the supplier's invoice file as a user works it from a
// fresh first start: the supplier in the address book, its definition of
// received invoices made in "Sklady → Ceníky dodavatelů" with the file's
// columns mapped, then in "Sklady → Pohyb zásob" a receipt whose supplier
// brings the file dialog, the chooser of the invoices found, and the chosen
// invoice in the head and the lines; written, its lines are the file's.
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <functional>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include "platform/memtable/memtable.h"
#include "platform/netservers.h"
#include "shared/journal/log.h"
#include "shared/printing/soubory.h"
#include "stock/ceniky/forms35.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsg1.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/prvnifirma.h"

namespace uzivatel_pohyb_fakturadodavatele_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The items the firm keeps, with their barcodes, as the items book wrote them.
void polozky()
{
    for (const auto& [cislo, kod] : {std::pair{"SROUB", "859000000001"}, std::pair{"MATICE", "859000000002"}}) {
        proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD, CARKOD)"
                 " values ('%1', '%1', 'M6', 'ks', '1', '30', '1', '2', 2, 4, 4.84, '%2')")
                   .arg(QLatin1String(cislo), QLatin1String(kod)));
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " values (1, '%1', '%1', 'ks', 0, 0, 2, 4, 4.84)")
                   .arg(QLatin1String(cislo)));
    }
}

// "Sklady → Ceníky dodavatelů", "Nastavení", F2: the supplier's definition of
// received invoices from a CSV file with its titles on line 1, data from line
// 2; the default map's rows given the file's column titles.
void definice(UzivatelskyProgram& p, const std::function<void(TFormS35*)>& dalsi = {})
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Ceníky dodavatelů")}));
    zpracuj();
    auto* o = p.okno<TFormS35>();
    ASSERT_TRUE(o);
    o->PageControl1->setCurrentIndex(TFormS35::StrankaNastaveni);
    zpracuj();
    o->DBGridS125->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(o->bF2);
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditDodavatel, u("Delta s.r.o."), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditNazevCeniku, u("Faktury Delta"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditZpus, u("1"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditPrip, u("CSV"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVHead, u("1"), Qt::Key_Tab));
    ASSERT_NO_FATAL_FAILURE(napis(o->DBEditCSVData, u("2"), Qt::Key_Tab));
    o->ComboBoxTypDef->setFocus();
    for (int i = 0; i < 3; ++i) QTest::keyClick(o->ComboBoxTypDef, Qt::Key_Down);
    ASSERT_EQ(o->ComboBoxTypDef->currentText(), u("Faktura"));
    // EAN, JK, Vyrobce, TextPol, Stav, Cena, PCena, Poznamka, Item
    ASSERT_EQ(o->DBGridS126->model()->rowCount(), 9);
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 0, "UDAJD", u("EAN")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 3, "UDAJD", u("Text")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 4, "UDAJC", u("MNOZ")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 4, "UDAJD", u("Mnozstvi")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 5, "UDAJD", u("Cena")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 6, "UDAJC", u("FAKTURA")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 6, "UDAJD", u("Faktura")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 7, "UDAJC", u("CISLO")));
    ASSERT_NO_FATAL_FAILURE(bunka(o->DBGridS126, 7, "UDAJD", u("Kod")));
    if (dalsi) ASSERT_NO_FATAL_FAILURE(dalsi(o));
    klikni(o->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    ASSERT_TRUE(radky(u("select NAZEVDO, TYP, ZPUS, PRIP, CSV_HEAD, CSV_DATA from S125"))
                    .contains(u("Delta s.r.o.|3|1|CSV|1|2")));
    p.odpovedi().clear();
}

QString souborFaktury(const QTemporaryDir& dir, const QByteArray& obsah)
{
    const QString cesta = dir.filePath(u("faktura.csv"));
    QFile f(cesta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    return cesta;
}

TFormS21* prijemka(UzivatelskyProgram& p)
{
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    auto* o = p.okno<TFormS21>();
    if (!o) return nullptr;
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("10"));
    p.odpovedi().clear();
    return o;
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList s;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        s << r.TextPole(QStringLiteral("CISLO")).trimmed() + u("|") + r.TextPole(QStringLiteral("MNOZ")).trimmed() + u("|")
                 + r.FieldByName(QStringLiteral("CENA")).AsCurrency().toString(2);
    return s;
}

// The file's two invoices in the chooser; the second chosen fills the head
// (the variable symbol of its number's digits) and its
// two lines matched by barcode at the file's prices; the write stores them.
TEST(UzivatelPohybFakturaDodavatele, AReceiptFilledFromTheSuppliersInvoiceFileIsWrittenWithItsLines)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    polozky();
    ASSERT_NO_FATAL_FAILURE(definice(p));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString soubor = souborFaktury(dir, QByteArray("Faktura;Kod;EAN;Text;Mnozstvi;Cena\r\n"
                                                         "FV-11;A-9;859000000002;Matice;1;9\r\n"
                                                         "FV-12/3;A-1;859000000001;\xC5\xA0roub;10;2,50\r\n"
                                                         "FV-12/3;A-2;859000000002;Matice;4;1.234,50\r\n"));
    TFormS21* o = prijemka(p);
    ASSERT_TRUE(o);
    p.odpovedi().answerFile(soubor);
    testsupport::ModalniSkript s;
    s.pak([](QWidget* w) {
        auto* d = qobject_cast<TFormSG1*>(w);
        ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
        EXPECT_EQ(d->windowTitle(), u("Import přijatých faktur z webové služby"));
        ASSERT_EQ(d->GridHlavy->rowCount(), 2);
        EXPECT_EQ(d->GridHlavy->item(0, 0)->text(), u("FV-11"));
        EXPECT_EQ(d->GridHlavy->item(1, 0)->text(), u("FV-12/3"));
        EXPECT_FALSE(d->btnNacist->isEnabled());
        EXPECT_FALSE(d->btnNacist->toolTip().isEmpty());
        QTest::keyClick(d->GridHlavy, Qt::Key_Down);
        ASSERT_EQ(d->GridRadky->rowCount(), 2);
        EXPECT_EQ(d->GridRadky->item(0, 1)->text(), u("SROUB"));
        EXPECT_EQ(d->GridRadky->item(1, 1)->text(), u("MATICE"));
        QTest::mouseClick(d->btnPrijemka, Qt::LeftButton);
    });
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Delta s.r.o."));
    zpracuj();
    ASSERT_EQ(o->pamet.S091.TextPole(QStringLiteral("NAZEVDO")).trimmed(), u("Delta s.r.o.")) << zpravy(p).toStdString();
    EXPECT_EQ(o->pamet.S091.TextPole(QStringLiteral("VARSYM")).trimmed(), u("123"));
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|10|2.50"), u("MATICE|4|1234.50")})) << zpravy(p).toStdString();

    p.odpovedi().clear();
    p.odpovedi().fallback = ui::Yes;
    // the receipt's print preview after the write is closed
    testsupport::ModalniSkript tisk;
    tisk.jinak([](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
    });
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QString doklad = radky(u("select DOKLAD from S021")).value(0);
    ASSERT_FALSE(doklad.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(radky(u("select CISLO, MNOZ, CENA from S022 where DOKLAD = %1 order by RADEK").arg(doklad)),
              (QStringList{u("SROUB|10|2.5"), u("MATICE|4|1234.5")}));
    EXPECT_EQ(radky(u("select VARSYM, DODLIST, PUVDOKLAD from S021 where DOKLAD = %1").arg(doklad)), QStringList{u("123||FV-12/3")});
}

// A file with a quantity that is no number or absurd, a binary "CSV", one
// of 200 MB and one cut in its last line: the fault named, the receipt stays
// empty; a file that gives no invoice says so.
TEST(UzivatelPohybFakturaDodavatele, AFaultyFileIsNamedAndFillsNothing)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    polozky();
    ASSERT_NO_FATAL_FAILURE(definice(p));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Pripad {
        QByteArray obsah;
        qint64 velikost;   // the file grown to this size (0: as written)
        QString zprava;
    };
    const QByteArray titulky("Faktura;Kod;EAN;Text;Mnozstvi;Cena\n");
    for (const Pripad& c :
         {Pripad{titulky + "FV-1;A-1;859000000001;x;dva;2\n", 0, u("Řádek 2 souboru: „dva“ není množství.")},
          Pripad{titulky, 0, u("Nebyla načtena žádná faktura !")},
          Pripad{titulky + "FV-1;A-1;859000000001;x;10000000000000;2\n", 0,
                 u("Řádek 2 souboru: množství nebo množství krát cena je příliš velké.")},
          Pripad{titulky + QByteArray("FV-1;\0\0\x01;1;2\n", 14), 0, u("Soubor „faktura.csv“ není textový soubor.")},
          Pripad{titulky, 200ll * 1024 * 1024, u("Soubor „faktura.csv“ je příliš velký (nejvýše 16 MB).")},
          // cut in its last line: short of the price and without its line end
          Pripad{titulky + "FV-1;A-1;859000000001;x;2;5\nFV-1;A-2;859000000002;Mat", 0,
                 u("Řádek 3 souboru je neúplný: chybí konec řádku.")},
          Pripad{titulky + "FV-1;A-1;859000000001;x;2;5\nFV-1;A-2;859000000002;Matice;12\n", 0,
                 u("Řádek 3 souboru je neúplný: chybí sloupec 6 (CENA).")},
          Pripad{titulky + "FV-1;A-1;859000000001;x;2;5", 0, u("Řádek 2 souboru je neúplný: chybí konec řádku.")}}) {
        const QString& zprava = c.zprava;
        SCOPED_TRACE(zprava.toStdString());
        TFormS21* o = prijemka(p);
        ASSERT_TRUE(o);
        const QString soubor = souborFaktury(dir, c.obsah);
        if (c.velikost > 0) {
            QFile f(soubor);
            ASSERT_TRUE(f.resize(c.velikost));
        }
        p.odpovedi().answerFile(soubor);
        napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Delta s.r.o."));
        zpracuj();
        EXPECT_TRUE(p.odpovedi().texts().contains(zprava)) << zpravy(p).toStdString();
        EXPECT_EQ(radkyDokladu(o), QStringList());
        p.odpovedi().answer(ui::Yes);   // "Opravdu ukončit pohyb zásob ?": the customer typed, no line
        o->close();
        zpracuj();
    }
}

// Two definitions of the supplier: two files asked for, two choosers, and
// both invoices' lines in the receipt.
TEST(UzivatelPohybFakturaDodavatele, TwoDefinitionsFillTheReceiptTwice)
{
    UzivatelskyProgram p;
    ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
    polozky();
    ASSERT_NO_FATAL_FAILURE(definice(p));
    ASSERT_NO_FATAL_FAILURE(definice(p));
    ASSERT_EQ(radky(u("select count(*) from S125 where TYP = 3")), QStringList{u("2")});
    QTemporaryDir a, b;
    ASSERT_TRUE(a.isValid() && b.isValid());
    TFormS21* o = prijemka(p);
    ASSERT_TRUE(o);
    p.odpovedi().answerFile(souborFaktury(a, "Faktura;Kod;EAN;Text;Mnozstvi;Cena\nFV-1;A;859000000001;x;2;5\n"));
    p.odpovedi().answerFile(souborFaktury(b, "Faktura;Kod;EAN;Text;Mnozstvi;Cena\nFV-2;B;859000000002;y;3;7\n"));
    testsupport::ModalniSkript s;
    for (const char* faktura : {"FV-1", "FV-2"})
        s.pak([faktura](QWidget* w) {
            auto* d = qobject_cast<TFormSG1*>(w);
            ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
            ASSERT_EQ(d->GridHlavy->rowCount(), 1);
            EXPECT_EQ(d->GridHlavy->item(0, 0)->text(), QLatin1String(faktura));
            QTest::mouseClick(d->btnPrijemka, Qt::LeftButton);
        });
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Delta s.r.o."));
    zpracuj();
    EXPECT_EQ(radkyDokladu(o), (QStringList{u("SROUB|2|5.00"), u("MATICE|3|7.00")})) << zpravy(p).toStdString();
}

class UzivatelFakturaDodavateleFtps : public netservers::SAutoritou<> {};

// The definition's source the supplier's server: the newest file of the mask
// comes over TLS into a temporary file of our own, which is gone afterwards;
// a wrong password fills nothing, and the password is in no log.
TEST_F(UzivatelFakturaDodavateleFtps, TheInvoiceFileComesFromTheSuppliersServer)
{
    netservers::Server ftp(QStringLiteral("ftp"), {"--cert", certs->cert(), "--key", certs->key(), "--user", "jan",
                                                   "--password", "Tajne-42"});
    const auto zapis = [&](const char* jmeno, const QByteArray& obsah, int den) {
        const QString cesta = ftp.file(QLatin1String(jmeno));
        QDir().mkpath(QFileInfo(cesta).absolutePath());
        QFile f(cesta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(obsah);
        f.flush();
        f.setFileTime(QDateTime(QDate(2026, 3, den), QTime(8, 0), Qt::UTC), QFileDevice::FileModificationTime);
    };
    zapis("faktury/fa_01.csv", "Faktura;Kod;EAN;Text;Mnozstvi;Cena\nFV-1;A;859000000001;x;1;1\n", 1);
    zapis("faktury/fa_02.csv", "Faktura;Kod;EAN;Text;Mnozstvi;Cena\nFV-2;A;859000000002;x;7;3\n", 2);
    zapis("faktury/jine.txt", "nic", 5);
    for (const char* heslo : {"Tajne-42", "Spatne-1"}) {
        SCOPED_TRACE(heslo);
        UzivatelskyProgram p;
        ASSERT_NO_FATAL_FAILURE(prvnifirma::odberatelDelta(p));
        polozky();
        ASSERT_NO_FATAL_FAILURE(definice(p, [&](TFormS35* o) {
            o->ComboBoxZdrojDef->setFocus();
            QTest::keyClick(o->ComboBoxZdrojDef, Qt::Key_Down);
            ASSERT_EQ(o->ComboBoxZdrojDef->currentText(), u("FTP"));
            ASSERT_NO_FATAL_FAILURE(napis(o->DBEditSoubor, u("fa_*"), Qt::Key_Tab));
            ASSERT_NO_FATAL_FAILURE(napis(o->DBEditFTPHost, u("127.0.0.1:%1").arg(ftp.port()), Qt::Key_Tab));
            ASSERT_NO_FATAL_FAILURE(napis(o->DBEditFTPUser, u("jan"), Qt::Key_Tab));
            ASSERT_NO_FATAL_FAILURE(napis(o->EditFTPPass, QLatin1String(heslo), Qt::Key_Tab));
            ASSERT_NO_FATAL_FAILURE(napis(o->DBEditFTPDir, u("faktury"), Qt::Key_Tab));
        }));
        TFormS21* o = prijemka(p);
        ASSERT_TRUE(o);
        const bool spravne = QLatin1String(heslo) == QLatin1String("Tajne-42");
        testsupport::ModalniSkript s;
        if (spravne)
            s.pak([](QWidget* w) {
                auto* d = qobject_cast<TFormSG1*>(w);
                ASSERT_TRUE(d) << (w ? w->metaObject()->className() : "none");
                ASSERT_EQ(d->GridHlavy->rowCount(), 1);
                EXPECT_EQ(d->GridHlavy->item(0, 0)->text(), u("FV-2"));
                QTest::mouseClick(d->btnPrijemka, Qt::LeftButton);
            });
        napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Delta s.r.o."));
        zpracuj();
        EXPECT_EQ(radkyDokladu(o), spravne ? QStringList{u("MATICE|7|3.00")} : QStringList()) << zpravy(p).toStdString();
        EXPECT_EQ(radky(u("select count(*) from H005 where SEZNAMZMEN containing 'Tajne' or POPISZMENY containing 'Tajne'"
                          " or ZMENA containing 'Tajne' or SEZNAMZMEN containing 'Spatne' or ZMENA containing 'Spatne'")),
                  QStringList{u("0")});
        EXPECT_TRUE(QDir(VratPracovniSlozku()).entryList({u("$stavydod*")}, QDir::Files).isEmpty());
        // the failed connection is in the change log, without the password, nor is it in the application's log
        if (!spravne)
            EXPECT_EQ(radky(u("select POPISZMENY from H005 where TABULKA = 'ftp'")), QStringList{u("Nelze se připojit k FTP")});
        const QString log = LogRadky().join(QLatin1Char('\n'));
        EXPECT_FALSE(log.contains(u("Tajne")) || log.contains(u("Spatne"))) << log.toStdString();
    }
}

} // namespace uzivatel_pohyb_fakturadodavatele_test
