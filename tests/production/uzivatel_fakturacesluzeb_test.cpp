// The batch invoicing of service lines as a user works it on a fresh
// installation: the page "Služby" of "Výroba → Kniha zakázek", "Výběr dat",
// "Fakturace služeb" with its question, then the invoices, their lines, the
// marked lines and the invoice book showing just the new invoices; and a
// batch whose second invoice fails, which leaves nothing behind.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "production/formv11.h"
#include "shared/context/datamodule1.h"
#include "shared/context/seznamoken.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "uzivatel/cesta.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace {

db::Database& firmaF() { return DataModule1->pFIBDBData; }
QString radkyF(const QString& sql) { return testsupport::radky(firmaF(), sql).join(QLatin1Char('/')); }
std::string radkyFS(const QString& sql) { return radkyF(sql).toStdString(); }

// Jobs 9 and 10 of two customers with service lines worth 100 (job 9), 200 and 300 (job 10) without VAT, done today.
void sluzby()
{
    for (const char* z : {"9", "10"})
        testsupport::proved(firmaF(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEV1, ULICE, MISTO, PSC)"
                                                     " values (%1, 1, '1', 'Zákazník %1', 'Zákazník %1 s.r.o.', 'Dlouhá %1', 'Brno', '60200')")
                                          .arg(QLatin1String(z)));
    const struct {
        int zak;
        const char *popis, *cena, *typd;
    } radky[] = {{9, "Revize kotle", "100", "2"}, {10, "Výjezd technika", "200", "2"}, {10, "Oprava čerpadla", "300", "1"}};
    for (const auto& r : radky)
        testsupport::proved(firmaF(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, TYPD, DATUMR)"
                                                     " values (%1, 1, '9', 'SLUZ', 'Služba', '%2', 'ks', 1, %3, %3, '%4', current_date)")
                                          .arg(r.zak)
                                          .arg(QString::fromUtf8(r.popis), QLatin1String(r.cena), QLatin1String(r.typd)));
}

TFormV11* strankaSluzeb(UzivatelskyProgram& p)
{
    EXPECT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    if (!k) return nullptr;
    testsupport::zalozka(k->PageControl1, QStringLiteral("Služby"));
    UzivatelskyProgram::zpracujUdalosti();
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    testsupport::prepis(k->EditZakazka1, QStringLiteral("0"));
    testsupport::prepis(k->EditZakazka2, QStringLiteral("0"));
    testsupport::prepis(k->EditDatum1, dnes);
    testsupport::prepis(k->EditDatum2, dnes);
    EXPECT_FALSE(k->btnFakturaceSluzeb->isEnabled());
    p.klikni(k->btnVyberDat);
    EXPECT_EQ(k->GridSluzby->rowCount(), 3);
    EXPECT_TRUE(k->btnFakturaceSluzeb->isEnabled());
    EXPECT_EQ(k->EditDatVyst->text(), dnes);
    EXPECT_EQ(k->EditKniha->text(), QStringLiteral("1"));
    return k;
}

const QString kOtazka = QStringLiteral("Bude vystaveno 2 faktur v celkové hodnotě 600 Kč\rOpravdu pokračovat ve fakturaci ?");

} // namespace

// Two invoices, job 10 first: each line dated and described, its VAT kind's
// type and rate; the lines marked by their invoice; the history names the
// period; the invoice book opens on the two new invoices only.
TEST(UzivatelFakturaceSluzeb, OneInvoicePerJobInTheOrderOfTheirNumbersAsText)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    sluzby();
    TFormV11* k = strankaSluzeb(p);
    ASSERT_TRUE(k);
    const qint64 prvni = radkyF(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")).toLongLong();
    // No: nothing written, the selection used up
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    p.klikni(k->btnFakturaceSluzeb);
    EXPECT_TRUE(p.odpovedi().saw(kOtazka)) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyFS(QStringLiteral("select count(*) from H023")), "0");
    EXPECT_EQ(k->GridSluzby->rowCount(), 0);
    EXPECT_FALSE(k->btnFakturaceSluzeb->isEnabled());

    p.klikni(k->btnVyberDat);
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.klikni(k->btnFakturaceSluzeb);
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Byly vystaveny faktury (2) !"))) << p.odpovedi().texts().join('|').toStdString();
    const QString f10 = QString::number(prvni), f9 = QString::number(prvni + 1);
    const QString dnes = programtime::today().toString(QStringLiteral("dd.MM."));
    const QString obdobi = programtime::today().toString(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(radkyFS(QStringLiteral("select FAKTURA, ZAKAZKA, NAZEV, NAZEV1, CISLOOBJ, KCBD1, KCBD2, KCDPH1, KCDPH2, KCCELC from H023 order by FAKTURA")),
              (f10 + QStringLiteral("|10|Zákazník 10|Zákazník 10 s.r.o.|ZAK 10|300|200|36|42|578/") + f9
               + QStringLiteral("|9|Zákazník 9|Zákazník 9 s.r.o.|ZAK 9|0|100|0|21|121"))
                  .toStdString());
    EXPECT_EQ(radkyFS(QStringLiteral("select POPIS, TYPDPH, SAZBADPH, PCENA, PCENAD from H024 where FAKTURA = %1 order by PCENA").arg(f10)),
              (dnes + QStringLiteral(" Výjezd technika|210|21|200|242/") + dnes + QStringLiteral(" Oprava čerpadla|215|12|300|336")).toStdString());
    EXPECT_EQ(radkyFS(QStringLiteral("select ZAKAZKA, ZDROJ, DOKLAD, RADEK from V022 where TYPPOL = '9' and DATUM is not null order by ZAKAZKA, RADEK")),
              (QStringLiteral("9|FV|") + f9 + QStringLiteral("|1/10|FV|") + f10 + QStringLiteral("|1/10|FV|") + f10 + QStringLiteral("|2")).toStdString());
    EXPECT_EQ(radkyFS(QStringLiteral("select TEXT from H074 where FAKTURA = %1 and TEXT starting with 'zápis faktury -'").arg(f9)),
              QStringLiteral("zápis faktury - vyúčtování zakázky č.9 za období %1 - %1").arg(obdobi).toStdString());
    auto* kniha = OtevreneOkno<TFormU13>();
    ASSERT_TRUE(kniha);
    QStringList ocekavane{f10, f9};
    ocekavane.sort();
    EXPECT_EQ(kniha->f5key, ocekavane);
    EXPECT_TRUE(kniha->rbOznacene->isChecked());
}

// An error in the second invoice: the batch says so and leaves no invoice, no
// number taken and no line marked.
TEST(UzivatelFakturaceSluzeb, AFailureInTheSecondInvoiceLeavesNothing)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    sluzby();
    // the database refuses the invoice of job 9, the second of the batch
    testsupport::proved(firmaF(), QStringLiteral("CREATE TRIGGER TEST_H023_ZAK9 FOR H023 ACTIVE BEFORE INSERT POSITION 99 AS\n"
                                                 "BEGIN\n  IF (NEW.ZAKAZKA = 9) THEN EXCEPTION S022_RADEK 'zkouška';\nEND"));
    TFormV11* k = strankaSluzeb(p);
    ASSERT_TRUE(k);
    const QString aktcislo = radkyF(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1"));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    p.klikni(k->btnFakturaceSluzeb);
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Při fakturaci zakázek došlo k chybě !"))) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyFS(QStringLiteral("select count(*) from H023")), "0");
    EXPECT_EQ(radkyFS(QStringLiteral("select count(*) from H024")), "0");
    EXPECT_EQ(radkyFS(QStringLiteral("select count(*) from H016 where TYP = 'FV'")), "0");
    EXPECT_EQ(radkyF(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")), aktcislo);
    EXPECT_EQ(radkyFS(QStringLiteral("select count(*) from V022 where DATUM is not null or ZDROJ is not null")), "0");
    EXPECT_EQ(OtevreneOkno<TFormU13>(), nullptr);
}

// The selected service lines printed from F6 ("Služby k fakturaci"), by job;
// an empty selection is told.
TEST(UzivatelFakturaceSluzeb, TheSelectedLinesPrint)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    sluzby();
    TFormV11* k = strankaSluzeb(p);
    ASSERT_TRUE(k);
    QTemporaryDir vystup;
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKFAK1")));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("sluzby")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("sluzby.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << p.odpovedi().texts().join('|').toStdString();
    const QString text = testsupport::textPdf(pdf).simplified();
    for (const char* t : {"Revize kotle", "Výjezd technika", "Oprava čerpadla", "Zákazník 9"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // job 9 before job 10: the order of the jobs' numbers
    EXPECT_LT(text.indexOf(QStringLiteral("Revize kotle")), text.indexOf(QStringLiteral("Výjezd technika"))) << text.toStdString();
    // nothing selected
    testsupport::prepis(k->EditZakazka1, QStringLiteral("5000"));
    testsupport::prepis(k->EditZakazka2, QStringLiteral("5000"));
    p.klikni(k->btnVyberDat);
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKFAK1")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Výběr položek - služeb - pro fakturaci je prázdný !"))) << p.odpovedi().texts().join('|').toStdString();
}
