// The job prints of "Výroba → Kniha zakázek" as a user meets them from a
// fresh start: F6, the print list, the preview saved as PDF and read back.
// The job sheet's form follows the job's type while the production settings
// name none; the overview lists the jobs; the settlement print names the way
// it was settled.
#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include "platform/db/database.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "production/formvd7.h"
#include "production/tiskzakazek.h"
#include "production/tv001.h"
#include "shared/records/ts002.h"
#include "shared/context/datamodule1.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/pdftext.h"
#include "support/tiskovyseznam.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

// Fetched through DataModule1 on each call instead of being kept, since tests here build a new
// UzivatelskyProgram and one of them does so twice.
db::Database& firmaT() { return DataModule1->pFIBDBData; }

// Lets an amount or a phrase be found whatever blank the PDF puts in it: "1 200,00" becomes
// "1200,00" with a plain, a no-break (A0) or a narrow no-break (202F) space alike. Text wrapped
// over two lines matches too, as simplified() has already made the line break a space. Both sides
// of a comparison have to go through it. The argument is a copy, so the caller's text stays
// readable for the failure message.
QString bezMezerT(QString s)
{
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0xA0));
    s.remove(QChar(0x202F));
    return s;
}

// The report `sestava` of the book's print list in preview, saved and read back.
QString tiskniT(UzivatelskyProgram& p, TFormV11* k, const QString& sestava)
{
    // A new directory for each call, so a tisk.pdf of an earlier print cannot be taken for this
    // one. It is deleted on return, which is why the text is read out here and no path is handed
    // back.
    QTemporaryDir vystup;
    {
        // The steps are queued before the click, because the dialogs open and are answered while
        // the click is still being handled. Their order is the order the user meets them: the
        // print list first, the preview second.
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(sestava));
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
    // EXPECT and not ASSERT, because ASSERT needs a function returning void. The missing PDF has
    // to be reported here: the caller gets an empty string, on which a check that some text is
    // absent would hold.
    EXPECT_TRUE(QFileInfo::exists(pdf)) << sestava.toStdString() << " " << p.odpovedi().texts().join('|').toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).simplified() : QString();
}

// Types `hodnota` into the ZAK_TISK setting through the dialog, as a user does, then saves and
// closes. An ASSERT failing in here leaves only this helper or its step and the test runs on, so
// callers check TV001.Zak_Tisk straight afterwards.
void zakTiskT(UzivatelskyProgram& p, const QString& hodnota)
{
    ModalniSkript s;
    // Capturing by reference is enough: the step runs inside p.menu() below, while `hodnota` and
    // the script are still alive.
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniVyroby*>(w);
        ASSERT_TRUE(d);
        testsupport::prepis(d->editSloupce('1', QStringLiteral("ZAK_TISK")), hodnota);
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")}));
}

// A job of type 0 for `nazev` typed in the book and written.
void novaZakazkaT(TFormV11* k, const QString& nazev)
{
    // a click into the book's list brings it to the front
    k->PageControl1->setCurrentIndex(0);
    // klavesa() names no target widget, so the key goes where the focus is. The list has to hold
    // the focus, with the events of the click handled, before F2 is sent.
    UzivatelskyProgram::klikni(k->DBGrid1->viewport());
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    // bF2 is set while a new job is being entered and drops once it is written. Here it shows that
    // F2 was taken; the callers assert it false after the helper to know that the write went
    // through.
    ASSERT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(0);
    // Both pairs have to deduce to the same type, const char* with QString, or the braced list
    // does not compile. The title is the same for each job, so a test tells its jobs apart by
    // `nazev`.
    for (const auto& [jmeno, text] : {std::pair{"DBEditNAZEV", nazev}, std::pair{"DBEditNAZEVZAK", QStringLiteral("Oprava plotu")}}) {
        auto* e = k->findChild<QLineEdit*>(QLatin1String(jmeno));
        ASSERT_TRUE(e) << jmeno;
        QTest::mouseClick(e, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        // pis() types into the focused widget, so the field is given the focus directly when the
        // click did not bring it there.
        if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
        // With the whole content selected, the typed text replaces whatever the field was preset
        // with.
        e->selectAll();
        UzivatelskyProgram::pis(text);
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The write may go on to print the job sheet within this click, so a caller expecting a
    // preview or a question needs its script and answers ready before calling the helper.
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

} // namespace

// The form of the sheet: the settings' number, else the job's type 1 to 4, else 1.
TEST(TiskZakazek, TheFormOfTheJobSheet)
{
    // The last two cases show that the setting wins over the type: 12 with type 2 gives form 12,
    // and 1 with type 4 gives form 01, not 04. Types 0 and 7 lie outside 1 to 4 and end at 01. The
    // number is padded to two digits.
    const struct {
        int zakTisk, typZak;
        const char* sestava;
    } pripady[] = {{0, 2, "TZAKLI02"}, {0, 0, "TZAKLI01"}, {0, 3, "TZAKLI03"}, {0, 7, "TZAKLI01"}, {12, 2, "TZAKLI12"}, {1, 4, "TZAKLI01"}};
    for (const auto& c : pripady)
        EXPECT_EQ(tiskzak::SestavaZakazkovehoListu(c.zakTisk, c.typZak), QLatin1String(c.sestava)) << c.zakTisk << " " << c.typZak;
    // The settlement form is built from the number alone, padded to two digits in the same way.
    EXPECT_EQ(tiskzak::SestavaVyuctovani(2), QStringLiteral("TZAKVY02"));
    EXPECT_EQ(tiskzak::SestavaVyuctovani(1), QStringLiteral("TZAKVY01"));
}

// With "Formulář zakázkového listu" 0 a car job prints the car-service sheet
// with its vehicle and a job of type 0 the general one, each with its lines.
TEST(UzivatelTiskZakazek, TheJobSheetFollowsTheJobsType)
{
    const struct {
        const char *typ, *nazev;
        bool auto_;
    } pripady[] = {{"2", "Autoservis Novák", true}, {"0", "Opravna Dvořák", false}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.typ);
        // A program of its own for each case: both insert job 77 and both start from the setting
        // typed anew.
        UzivatelskyProgram p;
        p.odpovedi().clear();
        zakTiskT(p, QStringLiteral("0"));
        ASSERT_EQ(TV001.Zak_Tisk, 0);
        // The vehicle columns are filled for both types. When the plate is missing from the sheet
        // of the type 0 job, it is therefore the form that leaves it out and not the data.
        testsupport::proved(firmaT(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK, ZNACKA, TYPVOZ, RZ, DATPRI)"
                                                     " values (77, 1, '%1', '%2', 'Výměna brzd', 'Škoda', 'Octavia', '1AB2345', current_date)")
                                          .arg(QLatin1String(c.typ), QString::fromUtf8(c.nazev)));
        // Two hours at 600 make the 1200,00 looked for below.
        testsupport::proved(firmaT(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, NAZEV, POPIS, MJ, MNOZ, PCENA, PCENAD, TYPD)"
                                                     " values (77, 1, '9', 'PRACE', 'Práce', 'Výměna destiček', 'hod', 2, 600, 726, '2')"));
        ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
        TFormV11* k = p.okno<TFormV11>();
        ASSERT_TRUE(k);
        ASSERT_TRUE(k->btnF6->isEnabled());
        // TZAKLI01 is the entry picked in the print list for both jobs. The form printed is chosen
        // afterwards from the setting and the type, so with the setting 0 the type 2 job comes out
        // on TZAKLI02.
        const QString text = tiskniT(p, k, QStringLiteral("TZAKLI01"));
        const QString bez = bezMezerT(text);
        EXPECT_TRUE(bez.contains(bezMezerT(QString::fromUtf8(c.nazev)))) << text.toStdString();
        EXPECT_TRUE(bez.contains(QStringLiteral("Výměnadestiček")) && bez.contains(QStringLiteral("1200,00"))) << text.toStdString();
        // Comparing with auto_ checks presence for the car job and absence for the other in one
        // line. The search minds the case, so the customer "Autoservis Novák" does not satisfy it;
        // the lower-case word has to come from the form.
        EXPECT_EQ(text.contains(QStringLiteral("autoservis")), c.auto_) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("1AB2345")), c.auto_) << text.toStdString();
    }
}

// The overview lists every job of the book; a settlement print of a job not
// settled is refused with its message.
TEST(UzivatelTiskZakazek, TheOverviewListsTheJobs)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    for (const char* z : {"120", "121"})
        testsupport::proved(firmaT(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK) values (%1, 1, '1', 'Zákazník %1', 'Oprava %1')")
                                          .arg(QLatin1String(z)));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const QString text = tiskniT(p, k, QStringLiteral("TZAKPRE1"));
    // The texts come from different columns, NAZEV of job 120 and NAZEVZAK of job 121, so both
    // jobs and both columns have to be printed.
    for (const char* t : {"Přehled zakázek", "Zákazník 120", "Oprava 121"}) EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << text.toStdString();
    EXPECT_LT(text.indexOf(QStringLiteral("Oprava 120")), text.indexOf(QStringLiteral("Oprava 121")));
    // The messages so far are dropped, so that the count of one below belongs to the refusal
    // alone.
    p.odpovedi().clear();
    {
        // tiskniT is not used here, as it demands a PDF. The script answers the print list and has
        // no step for a preview, because the refusal comes before one.
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKVY01")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(p.odpovedi().texts().size(), 1) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_TRUE(p.odpovedi().texts().value(0).contains(QStringLiteral("není vyúčtována"))) << p.odpovedi().texts().join('|').toStdString();
}

namespace tiskyzakazek_test {

// The customer's uninvoiced delivery notes of the job: all of them whatever
// the case of the name's letters, or only those with a line of the job; an
// invoiced or cancelled note is left out; a customer without one is told so.
TEST(UzivatelTiskZakazek, TheCustomersUninvoicedDeliveryNotes)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    testsupport::proved(firmaT(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK) values (88, 1, '1', 'Novák Jan', 'Oprava')"));
    testsupport::proved(firmaT(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK) values (89, 1, '1', 'Dvořák', 'Jiná')"));
    // Each note differs from 501 in what decides about it: 502 has the name in capitals and no
    // job, 503 has BF 2, 504 has BS A. Note 505 belongs to another customer although its line is
    // on job 88, so it must stay out: the customer's name decides, not the job of the line.
    const struct {
        const char *doklad, *nazev, *dodlist, *bf, *bs;
        int zakazka;
    } dl[] = {{"501", "Novák Jan", "DL-501", "1", "N", 88}, {"502", "NOVÁK JAN", "DL-502", "1", "N", 0},
              {"503", "Novák Jan", "DL-503", "2", "N", 88}, {"504", "Novák Jan", "DL-504", "1", "A", 88},
              {"505", "Svoboda", "DL-505", "1", "N", 88}};
    for (const auto& d : dl) {
        testsupport::proved(firmaT(), QStringLiteral("insert into S021 (DOKLAD, DP, TYPDP, DATUM, NAZEVDO, DODLIST, KCCELC, BF, BS)"
                                                     " values (%1, '61', 'PR', current_date, '%2', '%3', 121, '%4', '%5')")
                                          .arg(QLatin1String(d.doklad), QString::fromUtf8(d.nazev), QLatin1String(d.dodlist),
                                               QLatin1String(d.bf), QLatin1String(d.bs)));
        // A job of 0 in the table is written as null, unquoted, which gives note 502 a line
        // belonging to no job.
        testsupport::proved(firmaT(), QStringLiteral("insert into S022 (DOKLAD, RADEK, DATUM, SKLAD, CISLO, MNOZ, CENA, ZAKAZKA) values (%1, 1, current_date, 1, 'X', 1, 100, %2)")
                                          .arg(QLatin1String(d.doklad))
                                          .arg(d.zakazka > 0 ? QString::number(d.zakazka) : QStringLiteral("null")));
    }
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    // The prints work on the book's current row, so the job is located first, and the check below
    // makes sure the row was really reached.
    k->pFIBDataSet1->Locate(QStringLiteral("ZAKAZKA"), {QStringLiteral("88")});
    ASSERT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("ZAKAZKA")), QStringLiteral("88"));
    const QString vsechny = tiskniT(p, k, QStringLiteral("TZAKNDL1"));
    for (const char* t : {"DL-501", "DL-502", "Novák Jan"}) EXPECT_TRUE(vsechny.contains(QString::fromUtf8(t))) << t << vsechny.toStdString();
    for (const char* t : {"DL-503", "DL-504", "DL-505"}) EXPECT_FALSE(vsechny.contains(QLatin1String(t))) << t << vsechny.toStdString();
    // This variant also asks for a line of job 88, so 502, which the print before it listed, drops
    // out and 501 stays.
    const QString zakazky = tiskniT(p, k, QStringLiteral("TZAKNDL2"));
    EXPECT_TRUE(zakazky.contains(QStringLiteral("DL-501"))) << zakazky.toStdString();
    EXPECT_FALSE(zakazky.contains(QStringLiteral("DL-502"))) << zakazky.toStdString();

    // Job 89 is of Dvořák, to whom none of the five notes belongs.
    k->pFIBDataSet1->Locate(QStringLiteral("ZAKAZKA"), {QStringLiteral("89")});
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKNDL1")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    // The whole list is compared, so a second message would fail the test as well as a different
    // one.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Nebyl nalezen žádný nevyfakturovaný dodací list !")});
}

// The overview of service jobs: the jobs received in the period the dialog
// asks for, of one job or a customer, ordered by customers when chosen; a job
// bound of letters is refused with nothing printed.
TEST(UzivatelTiskZakazek, TheOverviewOfServiceJobsFollowsItsDialog)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // `prijato` is an SQL expression, not a value, and goes into the insert without quotes. 400
    // days back falls into an earlier calendar year on whatever day the test runs. The customers
    // run against the job numbers, Zelený on 91 and Adámek on 92, so the two orderings give
    // opposite results.
    const struct {
        int zakazka;
        const char *nazev, *popis, *prijato;
    } zak[] = {{91, "Zelený Petr", "Výměna oleje", "current_date"}, {92, "Adámek Jiří", "Seřízení brzd", "current_date"},
               {93, "Adámek Jiří", "Loňská oprava", "dateadd(-400 day to current_date)"}};
    for (const auto& z : zak) {
        testsupport::proved(firmaT(), QStringLiteral("insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK, DATPRI) values (%1, 1, '1', '%2', 'Servis', %3)")
                                          .arg(z.zakazka)
                                          .arg(QString::fromUtf8(z.nazev), QLatin1String(z.prijato)));
        // The line is dated today for job 93 too, so only the job's own DATPRI can keep it out of
        // the overview.
        testsupport::proved(firmaT(), QStringLiteral("insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, POPIS, MJ, MNOZ, PCENA, DATUM) values (%1, 1, '9', 'PRACE', '%2', 'hod', 2, 450, current_date)")
                                          .arg(z.zakazka)
                                          .arg(QString::fromUtf8(z.popis)));
    }
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    // Prints the overview with the given job and customer typed into its dialog and returns the
    // PDF's text. Unlike tiskniT it takes a missing PDF without complaint and returns an empty
    // string, which the refused run relies on.
    auto prehled = [&](const QString& zakazka, const QString& nazev, bool podleOdberatelu) {
        QTemporaryDir vystup;
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKSER1")));
        s.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormVD7*>(w);
            ASSERT_TRUE(d);
            // The period is only checked to be preset and is left as offered, so each run below
            // covers the same dates.
            EXPECT_FALSE(d->DBEdit1->text().isEmpty());
            testsupport::prepis(d->EditZakazka1, zakazka);
            testsupport::prepis(d->EditNazevDO, nazev);
            d->RadioGroup1->setItemIndex(podleOdberatelu ? 1 : 0);
            QTest::mouseClick(d->btnTisk, Qt::LeftButton);
        });
        // Given as jinak and not as a third pak step, because the run with letters for a job
        // number ends without a preview.
        s.jinak(cesta::ulozNahled(vystup.path(), QStringLiteral("tisk")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        const QString pdf = vystup.filePath(QStringLiteral("tisk.pdf"));
        return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf).simplified() : QString();
    };
    // the year of the stock module: last year's job stays out
    const QString rok = prehled(QString(), QString(), false);
    for (const char* t : {"Přehled servisních zakázek", "Výměna oleje", "Seřízení brzd"}) EXPECT_TRUE(rok.contains(QString::fromUtf8(t))) << t << rok.toStdString();
    EXPECT_FALSE(rok.contains(QStringLiteral("Loňská oprava"))) << rok.toStdString();
    // By default job 91 comes before 92.
    EXPECT_LT(rok.indexOf(QStringLiteral("Výměna oleje")), rok.indexOf(QStringLiteral("Seřízení brzd")));
    const QString odberatele = prehled(QString(), QString(), true);
    // Ordered by customers, Adámek's job 92 moves ahead of Zelený's job 91.
    EXPECT_GT(odberatele.indexOf(QStringLiteral("Výměna oleje")), odberatele.indexOf(QStringLiteral("Seřízení brzd"))) << odberatele.toStdString();
    const QString jedna = prehled(QStringLiteral("92"), QString(), false);
    EXPECT_TRUE(jedna.contains(QStringLiteral("Seřízení brzd")) && !jedna.contains(QStringLiteral("Výměna oleje"))) << jedna.toStdString();
    // Part of the name in lower-case letters is enough to find "Zelený Petr".
    const QString zakaznik = prehled(QString(), QStringLiteral("zele"), false);
    EXPECT_TRUE(zakaznik.contains(QStringLiteral("Výměna oleje")) && !zakaznik.contains(QStringLiteral("Seřízení brzd"))) << zakaznik.toStdString();
    p.odpovedi().clear();
    EXPECT_TRUE(prehled(QStringLiteral("abc"), QString(), false).isEmpty());
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Číslo zakázky musí být 1 až 9999999999 !")});
}

// The material of a job through the bills of materials of its items: the
// produced item's components in the job's quantity; a job of no item is told
// its breakdown is empty.
TEST(UzivatelTiskZakazek, TheMaterialBreakdownOfAJob)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    // The job asks for 3 pieces of REGAL, each made of 6 m of PROFIL and 16 pieces of SROUB. With
    // losses 0 and coefficient 1 the breakdown has to show 3 x 6 = 18 and 3 x 16 = 48. Job 96 gets
    // no line at all.
    for (const char* s : {"insert into S010 (CISLO, NAZEV, POPIS, MJ, TYP1, CENA) values ('REGAL', 'Regál', 'Regál kovový', 'ks', '2', 0)",
                          "insert into S010 (CISLO, NAZEV, POPIS, MJ, TYP1, CENA) values ('PROFIL', 'Profil', 'Profil L 40', 'm', '1', 80)",
                          "insert into S010 (CISLO, NAZEV, POPIS, MJ, TYP1, CENA) values ('SROUB', 'Šroub', 'Šroub M6', 'ks', '1', 2)",
                          "insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF) values ('REGAL', '1', 'PROFIL', 'm', 6, 0, 1)",
                          "insert into V023 (POLVYS, TYP_PN, POLNIZ, MJ, MNOZ, ZTRATY, KOEF) values ('REGAL', '1', 'SROUB', 'ks', 16, 0, 1)",
                          "insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK) values (95, 1, '4', 'Sklad Brno', 'Regály')",
                          "insert into V022 (ZAKAZKA, RADEK, TYPPOL, CISLO, NAZEV, MJ, MNOZ) values (95, 1, '1', 'REGAL', 'Regál', 'ks', 3)",
                          "insert into V021 (ZAKAZKA, KNIHA, TYPZAK, NAZEV, NAZEVZAK) values (96, 1, '1', 'Bez položek', 'Nic')"})
        testsupport::proved(firmaT(), QString::fromUtf8(s));
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    k->pFIBDataSet1->Locate(QStringLiteral("ZAKAZKA"), {QStringLiteral("95")});
    const QString text = tiskniT(p, k, QStringLiteral("TZAKROZ1"));
    for (const char* t : {"Kusovníkový rozpis zakázky", "č. 95", "Sklad Brno", "Profil L 40", "18", "Šroub M6", "48"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // The produced item is replaced by its components and not listed beside them. Its POPIS is
    // searched for because the job's title "Regály" contains the shorter name "Regál".
    EXPECT_FALSE(text.contains(QStringLiteral("Regál kovový"))) << text.toStdString();
    k->pFIBDataSet1->Locate(QStringLiteral("ZAKAZKA"), {QStringLiteral("96")});
    p.odpovedi().clear();
    {
        ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QStringLiteral("TZAKROZ1")));
        QTest::mouseClick(k->btnF6, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Kusovníkový rozpis materiálu je prázdný !")});
}

} // namespace tiskyzakazek_test

// A job written in the book prints its sheet: the sheet form in preview
// (saved as PDF, its customer and title read back); a slip form goes to the
// receipt printer, where the workstation asks first and No prints nothing.
TEST(UzivatelTiskZakazek, TheJobSheetFollowsTheWriteOfTheJob)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    QTemporaryDir vystup;
    {
        // Only the preview is scripted: writing the job starts the print by itself, without F6 or
        // the print list.
        ModalniSkript s;
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("list")));
        novaZakazkaT(k, QStringLiteral("Zahradnictví Malá"));
    }
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    const QString pdf = vystup.filePath(QStringLiteral("list.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << p.odpovedi().texts().join('|').toStdString();
    const QString text = testsupport::textPdf(pdf).simplified();
    for (const char* t : {"Zahradnictví Malá", "Oprava plotu"}) EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();

    // the slip form, asked first: No, and nothing is shown
    zakTiskT(p, QStringLiteral("12"));
    ASSERT_EQ(TV001.Zak_Tisk, 12);
    // Set directly in the workstation's record and not through a dialog; it turns on the question
    // asked before the slip is printed.
    TS002.PPDotazTisk = 1;
    p.odpovedi().clear();
    // The answer is queued ahead, since the question comes up inside novaZakazkaT. It follows the
    // clear(), which empties the record so that the question is the only text compared below.
    p.odpovedi().answer(ui::No);
    {
        ModalniSkript s;   // any preview fails the test
        novaZakazkaT(k, QStringLiteral("Lesy Horák"));
    }
    ASSERT_FALSE(k->bF2) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Vytisknout zakázkový list ?")});
    // No refuses the print and not the write: both jobs are in the table.
    EXPECT_EQ(testsupport::radky(firmaT(), QStringLiteral("select count(*) from V021 where NAZEV in ('Zahradnictví Malá', 'Lesy Horák')")),
              QStringList{QStringLiteral("2")});
}
