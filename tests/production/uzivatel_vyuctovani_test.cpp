// The settlement of a job as a user works it on a fresh installation: a job
// of two lines entered in "Výroba → Kniha zakázek", "Vyúčtování" pressed, the
// dialog's prices read, the description typed and the job settled by an
// invoice; then the invoice, its lines, the job's settlement line, the
// invoice's history and the job's stamp in the firm database, and the
// refusals of a second settlement and of what cannot be written.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include "platform/db/database.h"
#include "production/formv01_parametry.h"
#include "production/formv11.h"
#include "books/formc01.h"
#include "stock/pohyb/forms21.h"
#include "production/formvd1.h"
#include "production/tv001.h"
#include "production/vyuctovani.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "support/pdftext.h"
#include "uzivatel/cesta.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include "platform/programtime.h"

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

namespace {

db::Database& firmaV() { return DataModule1->pFIBDBData; }
QString radkyV(const QString& sql) { return testsupport::radky(firmaV(), sql).join(QLatin1Char('/')); }
std::string radkyS(const QString& sql) { return radkyV(sql).toStdString(); }
std::string t(const QString& s) { return s.toStdString(); }
QString bezMezer(QString s)
{
    s.remove(QLatin1Char(' '));
    s.remove(QChar(0xA0));
    s.remove(QChar(0x202F));
    return s;
}

void pisDo(QWidget* w, const QString& text)
{
    w->setFocus(Qt::MouseFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->selectAll();
    testsupport::pis(w, text);
    UzivatelskyProgram::zpracujUdalosti();
}

// A choice of a radio group clicked on its label, where a click takes it.
void zvol(QRadioButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    UzivatelskyProgram::zpracujUdalosti();
}

// A job of two basic-rate service lines worth 1 000,00 and 234,50 without VAT, written from the book.
qint64 zakazkaSeDvemaRadky(TFormV11* k)
{
    const qint64 cislo = radkyV(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'ZK' and KOD = 1")).toLongLong();
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(0);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Novák Jan"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Oprava pračky"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 2, QStringLiteral("Práce"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 3, QStringLiteral("Výměna ložiska"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 5, QStringLiteral("2"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 6, QStringLiteral("500,00"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 7, QStringLiteral("2"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 2, QStringLiteral("Diagnostika"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 3, QStringLiteral("Diagnostika závady"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 5, QStringLiteral("1"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 6, QStringLiteral("234,50"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 7, QStringLiteral("2"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2);
    return cislo;
}

// A production parameter of the settlement set in "Výroba → Nastavení parametrů".
void parametrVyroby(UzivatelskyProgram& p, const char* sloupec, const QString& hodnota)
{
    ModalniSkript s;
    s.pak([&](QWidget* w) {
        auto* d = qobject_cast<TNastaveniVyroby*>(w);
        ASSERT_TRUE(d);
        testsupport::prepis(d->editSloupce('1', QLatin1String(sloupec)), hodnota);
        QTest::mouseClick(d->btnUlozit, Qt::LeftButton);
        QTest::mouseClick(d->btnZavrit, Qt::LeftButton);
    });
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Nastavení parametrů")}));
}

// "Vyúčtování" of the current job confirmed in the dialog after the way and the items' listing are clicked.
void vyuctuj(TFormV11* k, QRadioButton* TFormVD1::*zpusob, QRadioButton* TFormVD1::*polozky = nullptr, bool nahled = true)
{
    ModalniSkript s;
    s.pak([=](QWidget* w) {
        auto* d = qobject_cast<TFormVD1*>(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->rbHotove->isChecked());
        zvol(d->*zpusob);
        EXPECT_TRUE((d->*zpusob)->isChecked());
        if (polozky) {
            EXPECT_TRUE(d->RadioGroupPol->isEnabled());
            zvol(d->*polozky);
        }
        pisDo(d->MemoProvZak, QStringLiteral("Hotovo"));
        QTest::mouseClick(d->btnZapis, Qt::LeftButton);
    });
    if (nahled) s.pak(cesta::zavriNahled());
    // an invoice follows in preview too, with what its print shows after it
    if (nahled && zpusob == &TFormVD1::rbFaktura) s.jinak(cesta::zavriNahled());
    QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

} // namespace

// The prices of a settlement: the VAT of each base to hellers, the total to
// the decimals of the parameters; a VAT kind that is no rate counts as zero-rated.
TEST(VyuctovaniZakazky, PricesOfTheLinesByRateAndRounding)
{
    using vyuctovani::PolozkaVyuctovani;
    const Currency d1 = Currency::fromInt(12), d2 = Currency::fromInt(21);
    auto kc = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    const std::vector<PolozkaVyuctovani> zakladni = {{"9", "2", kc("1"), kc("1234.50"), kc("1493.75")}};
    struct Pripad {
        const char* nazev;
        std::vector<PolozkaVyuctovani> radky;
        int zaokr;
        const char *kcnd, *kcbd1, *kcdph1, *kcbd2, *kcdph2, *kccelc;
    } pripady[] = {
        {"basic, whole crowns", zakladni, 0, "0", "0", "0", "1234.50", "259.25", "1494"},
        {"basic, hellers", zakladni, 2, "0", "0", "0", "1234.50", "259.25", "1493.75"},
        {"kind X zero-rated", {{"9", "X", kc("2"), kc("50"), kc("50")}}, 2, "100", "0", "0", "0", "0", "100"},
        {"empty kind zero-rated", {{"1", "", kc("1"), kc("10"), kc("10")}}, 2, "10", "0", "0", "0", "0", "10"},
        {"mixed rates",
         {{"1", "1", kc("3"), kc("100"), kc("112")}, {"9", "2", kc("1"), kc("200"), kc("242")}, {"3", "9", kc("1"), kc("5"), kc("5")}},
         0, "5", "300", "36", "200", "42", "583"},
    };
    for (const Pripad& p : pripady) {
        const vyuctovani::CenyVyuctovani c = vyuctovani::SpoctiCeny(p.radky, d1, d2, p.zaokr, false);
        EXPECT_EQ(c.kcnd, kc(p.kcnd)) << p.nazev;
        EXPECT_EQ(c.kcbd1, kc(p.kcbd1)) << p.nazev;
        EXPECT_EQ(c.kcdph1, kc(p.kcdph1)) << p.nazev;
        EXPECT_EQ(c.kcbd2, kc(p.kcbd2)) << p.nazev;
        EXPECT_EQ(c.kcdph2, kc(p.kcdph2)) << p.nazev;
        EXPECT_EQ(c.kccelc, kc(p.kccelc)) << p.nazev;
    }
    // material and services are split by the line's kind, in the kind the prices are entered
    const vyuctovani::CenyVyuctovani s = vyuctovani::SpoctiCeny(
        {{"1", "2", kc("1"), kc("100"), kc("121")}, {"9", "2", kc("2"), kc("10"), kc("12.10")}}, d1, d2, 2, true);
    EXPECT_EQ(s.kcMater, kc("121"));
    EXPECT_EQ(s.kcPrace, kc("24.20"));
    EXPECT_EQ(s.kcbd2, kc("120"));
}

// From a fresh start a job of two lines is settled by an invoice: the dialog shows
// the total with VAT rounded to crowns, the invoice carries the job's customer,
// the kind "B", the origin "Z", the constant symbol and the job in the order number,
// its due date from the payment form; one basic-rate line of the item ZAKV2; the
// job gets its settlement line, its stamp and the invoice's number; a second
// settlement of the same job is refused.
TEST(UzivatelVyuctovaniZakazky, AJobIsSettledByAnInvoice)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnVyuctovani->isEnabled());
    const qint64 zak = zakazkaSeDvemaRadky(k);
    ASSERT_EQ(radkyV(QStringLiteral("select sum(MNOZ * PCENA) from V022 where ZAKAZKA = %1").arg(zak)), QStringLiteral("1234.5"))
        << p.odpovedi().texts().join('|').toStdString();
    const qint64 faktura = radkyV(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'FV' and KOD = 1")).toLongLong();
    ASSERT_GT(faktura, 0);

    QTemporaryDir vystup;
    // cancelled: nothing written
    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD1*>(w);
            ASSERT_TRUE(d);
            QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(radkyV(QStringLiteral("select count(*) from H023")), QStringLiteral("0"));

    {
        ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD1*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->EditNazev->text(), QStringLiteral("Novák Jan"));
            EXPECT_EQ(bezMezer(d->EditKcPrace->text()), QStringLiteral("1234,50"));
            EXPECT_EQ(bezMezer(d->EditKcSkut->text()), QStringLiteral("1494,00"));
            EXPECT_TRUE(d->rbHotove->isChecked());
            zvol(d->rbFaktura);
            EXPECT_TRUE(d->rbFaktura->isChecked());
            pisDo(d->MemoProvZak, QStringLiteral("Ložisko vyměněno"));
            pisDo(d->EditTechnik, QStringLiteral("Dvořák"));
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        });
        // the settlement's print follows in preview, saved as PDF
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("vyuctovani")));
        // then the invoice
        s.pak(cesta::ulozNahled(vystup.path(), QStringLiteral("faktura")));
        // what the invoice's print shows after it (its own follow-ups) is closed unread
        s.jinak(cesta::zavriNahled());
        QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    {
        const QString pdf = vystup.filePath(QStringLiteral("vyuctovani.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << p.odpovedi().texts().join('|').toStdString();
        const QString text = bezMezer(testsupport::textPdf(pdf));
        for (const QString& c : {QStringLiteral("Vyúčtovánízakázkyč."), QStringLiteral("NovákJan"), QStringLiteral("Ložiskovyměněno"),
                                 QStringLiteral("1494,00"), QStringLiteral("259,25"), QStringLiteral("Dvořák")})
            EXPECT_TRUE(text.contains(c)) << c.toStdString() << "\n" << text.toStdString();
        const QString fa = vystup.filePath(QStringLiteral("faktura.pdf"));
        ASSERT_TRUE(QFileInfo::exists(fa));
        const QString textFa = bezMezer(testsupport::textPdf(fa));
        EXPECT_TRUE(textFa.contains(QStringLiteral("NovákJan")) && textFa.contains(QStringLiteral("1494,00"))) << textFa.toStdString();
    }
    const QString nFa = QString::number(faktura);
    const QDate dnes = programtime::today();
    EXPECT_EQ(radkyS(QStringLiteral("select FAKTURA, DRUH, PUVOD, KSYM, CISLOOBJ, ZNAK, ZAKAZKA, NAZEV, NAZEV1, KCBD2, KCDPH2,"
                                    " KCCELC, TEXT1 from H023")),
              t(nFa + QStringLiteral("|B|Z|0308|ZAK %1|ZAK|%1|Novák Jan|Novák Jan|1234.5|259.25|1494|Ložisko vyměněno").arg(zak)))
        << p.odpovedi().texts().join('|').toStdString();
    const QDate splatnost = QDate::fromString(radkyV(QStringLiteral("select cast(DATSPLAT as date) from H023")), QStringLiteral("d.M.yyyy"));
    const QDate vystaveni = QDate::fromString(radkyV(QStringLiteral("select cast(DATVYST as date) from H023")), QStringLiteral("d.M.yyyy"));
    EXPECT_EQ(vystaveni, dnes);
    const QString dny = radkyV(QStringLiteral("select coalesce(max(SPLATNOST), 10) from HC07 where FORMAUHR = 'F'"));
    EXPECT_EQ(vystaveni.daysTo(splatnost), dny.toInt());
    EXPECT_EQ(radkyS(QStringLiteral("select CISLO, NAZEV, POPIS, TYPDPH, MNOZ, PCENA from H024 where FAKTURA = %1").arg(faktura)),
              t(QStringLiteral("ZAKV2|Vyúčtování|zakázky č. %1|210|1|1234.5").arg(zak)));
    EXPECT_EQ(radkyS(QStringLiteral("select TYPPOL, POPIS, PCENA, PCENAD, ZDROJ, DOKLAD from V022 where TYPPOL = 'X'")),
              t(QStringLiteral("X|Vyúčtování zakázky|1234.5|1494|FV|") + nFa));
    EXPECT_EQ(radkyS(QStringLiteral("select TEXT from H074 where FAKTURA = %1 and TEXT starting with 'zápis faktury -'").arg(faktura)),
              t(QStringLiteral("zápis faktury - vyúčtování zakázky č.%1").arg(zak)));
    EXPECT_EQ(radkyS(QStringLiteral("select TYPVY, KCSKUT, FAKTURA, TECHNIK, cast(DATPRE as date) from V021")),
              t(QStringLiteral("F|1494|%1|Dvořák|").arg(nFa) + dnes.toString(QStringLiteral("dd.MM.yyyy"))));
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from S010 where CISLO in ('ZAKV1','ZAKV2','ZAKV9')")), t(QStringLiteral("3")));

    // settled once: the book refuses a second settlement
    p.odpovedi().clear();
    QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Zakázka %1 je již uzavřena !").arg(zak)))
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyV(QStringLiteral("select count(*) from H023")), QStringLiteral("1"));
}

// What cannot be written is said and nothing is written: letters and an absurd
// number in the settlement item, a settlement date outside the year.
TEST(UzivatelVyuctovaniZakazky, BadInputWritesNothing)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    zakazkaSeDvemaRadky(k);
    const QStringList spatne[] = {{QStringLiteral("EditMnoz"), QStringLiteral("abc"), QStringLiteral("„abc“ není platné množství nebo sazba !")},
                                  {QStringLiteral("EditSazba"), QStringLiteral("10000000000000"), QString()},
                                  {QStringLiteral("EditDatPre"), QStringLiteral("01.01.1999"),
                                   QStringLiteral("Datum vyúčtování musí ležet v účetním roce %1 !").arg(TH002.Rok.str())}};
    for (const QStringList& s : spatne) {
        p.odpovedi().clear();
        ModalniSkript m;
        m.pak([&](QWidget* w) {
            auto* d = qobject_cast<TFormVD1*>(w);
            ASSERT_TRUE(d);
            auto* e = d->findChild<QLineEdit*>(s[0]);
            ASSERT_TRUE(e);
            pisDo(e, s[1]);
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
            UzivatelskyProgram::zpracujUdalosti();
            if (d->isVisible()) QTest::mouseClick(d->btnKonec, Qt::LeftButton);
        });
        QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
        EXPECT_FALSE(p.odpovedi().texts().isEmpty()) << s[1].toStdString();
        if (!s[2].isEmpty()) {
            EXPECT_TRUE(p.odpovedi().saw(s[2])) << p.odpovedi().texts().join('|').toStdString();
        }
        EXPECT_EQ(radkyV(QStringLiteral("select count(*) from H023")), QStringLiteral("0")) << s[1].toStdString();
        EXPECT_EQ(radkyV(QStringLiteral("select count(*) from V021 where DATPRE is not null")), QStringLiteral("0"));
    }
}

// A book whose invoice series is gone: the settlement says so and writes nothing,
// neither the invoice nor the settlement items nor the job's stamp.
TEST(UzivatelVyuctovaniZakazky, NoInvoiceSeriesWritesNothing)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    zakazkaSeDvemaRadky(k);
    testsupport::proved(firmaV(), QStringLiteral("delete from H015 where TYPKNIHY = 'FV'"));
    p.odpovedi().clear();
    {
        ModalniSkript m;
        m.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD1*>(w);
            ASSERT_TRUE(d);
            zvol(d->rbFaktura);
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        });
        QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Není nastavena číselná řada pro vyúčtování zakázek !")))
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from H023")), "0");
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from V022 where TYPPOL = 'X'")), "0");
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from S010 where CISLO starting with 'ZAKV'")), "0");
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from V021 where DATPRE is not null")), "0");
}

// From a fresh start two jobs are settled at the stock cash desk, one for cash
// and one by card: each a sale "PR" of the desk's movement type, numbered from
// the sales-receipt series, with one basic-rate line of the settlement item
// and its row of the stock cash journal: the takings in cash, or by card in
// their own column and marked by the card code; the job stamped with its
// receipt. A sale is written by its sums: the items' listing is the invoice's.
TEST(UzivatelVyuctovaniZakazky, JobsAreSoldAtTheCashDeskForCashAndByCard)
{
    QTemporaryDir vystup;
    const struct {
        QRadioButton* TFormVD1::*zpusob;
        const char *typVy, *dp, *forma, *kodOZ, *trzby, *trzbyK;
    } pripady[] = {{&TFormVD1::rbHotove, "H", "", "H", "0", "1494", "0"},
                   {&TFormVD1::rbKarta, "K", "", "K", "901", "0", "1494"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.typVy);
        UzivatelskyProgram p;
        p.odpovedi().clear();
        ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
        TFormV11* k = p.okno<TFormV11>();
        ASSERT_TRUE(k);
        const qint64 zak = zakazkaSeDvemaRadky(k);
        const QString ph = radkyV(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'PH' and KOD = 1"));
        const QString sd = radkyV(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'SD' and KOD = 1"));
        ASSERT_FALSE(ph.isEmpty());
        p.odpovedi().clear();
        {
            ModalniSkript s;
            s.pak([&](QWidget* w) {
                auto* d = qobject_cast<TFormVD1*>(w);
                ASSERT_TRUE(d);
                zvol(d->rbFaktura);
                zvol(d->rbPodrobne);
                zvol(d->*c.zpusob);
                // the listing goes back to sums and waits for an invoice
                EXPECT_TRUE(d->rbSoucty->isChecked());
                EXPECT_FALSE(d->RadioGroupPol->isEnabled());
                pisDo(d->MemoProvZak, QStringLiteral("Hotovo"));
                QTest::mouseClick(d->btnZapis, Qt::LeftButton);
            });
            s.pak(cesta::ulozNahled(vystup.path(), QString::fromLatin1(c.typVy)));
            QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
            UzivatelskyProgram::zpracujUdalosti();
        }
        const QString dp = QLatin1Char('K') == QLatin1Char(*c.typVy) ? TS002.ProdDpPKar.str().trimmed() : TS002.ProdDp.str().trimmed();
        const QString dokl = radkyV(QStringLiteral("select DOKLAD from S021 where OBJEDNAVKA = '%1'").arg(zak));
        ASSERT_EQ(dokl, sd) << p.odpovedi().texts().join('|').toStdString();
        EXPECT_EQ(radkyS(QStringLiteral("select DP, TYPDP, FAKTURA, CISLOOBJ, NAZEVDO, NAZEV1, FORMAUHR, KCBD2, KCDPH2, KCCELC,"
                                        " FAKTCELK, KODOZ, TEXT1, cast(DATUM as date) from S021 where DOKLAD = %1").arg(dokl)),
                  t(QStringLiteral("%1|PR|%2|ZAK %3|Novák Jan|Novák Jan|%4|1234.5|259.25|1494|1494|%5|Hotovo|")
                        .arg(dp, ph).arg(zak).arg(QLatin1String(c.forma), QLatin1String(c.kodOZ))
                    + programtime::today().toString(QStringLiteral("dd.MM.yyyy"))));
        EXPECT_EQ(radkyS(QStringLiteral("select CISLO, POPIS, DP, TYPDP, DRUHDP, DRUH, MNOZ, PCENA, PCENAD, SAZBADPH, ZAKAZKA,"
                                        " VARSYMOBJ from S022 where DOKLAD = %1").arg(dokl)),
                  t(QStringLiteral("ZAKV2|zakázky č. %1|%2|PR|9|9|1|1234.5|1493.75|21|%1|ZAK %1").arg(zak).arg(TS002.ProdDp.str().trimmed())));
        EXPECT_EQ(radkyS(QStringLiteral("select TYP, FAKTURA, POZNAMKA, TRZBY, TRZBYK from S017 where DOKLAD = %1").arg(dokl)),
                  t(QStringLiteral("PR|%1|Novák Jan|%2|%3").arg(ph, QLatin1String(c.trzby), QLatin1String(c.trzbyK))));
        EXPECT_EQ(radkyS(QStringLiteral("select ZDROJ, DOKLAD, PCENAD from V022 where ZAKAZKA = %1 and TYPPOL = 'X'").arg(zak)),
                  t(QStringLiteral("PH|%1|1494").arg(ph)));
        EXPECT_EQ(radkyS(QStringLiteral("select TYPVY, FAKTURA, KCSKUT from V021 where ZAKAZKA = %1").arg(zak)),
                  t(QStringLiteral("%1|%2|1494").arg(QLatin1String(c.typVy), ph)));
        // the settlement's print names the sale's receipt and the price
        const QString pdf = vystup.filePath(QString::fromLatin1(c.typVy) + QStringLiteral(".pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString text = bezMezer(testsupport::textPdf(pdf));
        EXPECT_TRUE(text.contains(QStringLiteral("NovákJan")) && text.contains(ph) && text.contains(QStringLiteral("1494,00")))
            << text.toStdString();
        EXPECT_EQ(radkyS(QStringLiteral("select count(*) from H023")), "0");
    }
}

// With cash kept in the accounting cash book a cash settlement is a receipt
// of the cash book: its basic-rate line and the rounding to crowns, 1 494,00
// in all, the job stamped with its number; a card payment has no series there:
// refused, nothing written.
TEST(UzivatelVyuctovaniZakazky, CashInTheCashBookIsAReceiptAndACardIsRefused)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    parametrVyroby(p, "ZAK_ZPHOT", QStringLiteral("2"));
    ASSERT_EQ(TV001.Zak_ZpHot, 2);
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const qint64 zak = zakazkaSeDvemaRadky(k);
    p.odpovedi().clear();
    vyuctuj(k, &TFormVD1::rbKarta, nullptr, false);
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Není nastavena číselná řada pro vyúčtování zakázek !")))
        << p.odpovedi().texts().join('|').toStdString();
    for (const char* tab : {"H025", "H026", "S021", "S017", "H023"})
        EXPECT_EQ(radkyS(QStringLiteral("select count(*) from %1").arg(QLatin1String(tab))), "0") << tab;
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from V021 where DATPRE is not null")), "0");

    p.odpovedi().clear();
    vyuctuj(k, &TFormVD1::rbHotove);
    const QString doklad = radkyV(QStringLiteral("select DOKLAD from H025 where KNIHA = 1 and ZNAK = 'P'"));
    ASSERT_FALSE(doklad.isEmpty()) << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyS(QStringLiteral("select CASTKA, CASTKADPH, NAZEVDO from H025 where DOKLAD = %1").arg(doklad)),
              "1494|259.25|Novák Jan");
    EXPECT_EQ(radkyS(QStringLiteral("select CISLO, TYPDPH, KCBD, KCDPH from H026 where DOKLAD = %1 order by RADEK").arg(doklad)),
              "ZAKV2|210|1234.5|259.25/ZAOK|009|0.25|0");
    EXPECT_EQ(radkyS(QStringLiteral("select ZDROJ, DOKLAD from V022 where ZAKAZKA = %1 and TYPPOL = 'X'").arg(zak)),
              t(QStringLiteral("PP|") + doklad));
    EXPECT_EQ(radkyS(QStringLiteral("select TYPVY, FAKTURA, KCSKUT from V021 where ZAKAZKA = %1").arg(zak)),
              t(QStringLiteral("H|%1|1494").arg(doklad)));
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from S021")), "0");
}

// "Podrobný zápis": the invoice lists the job's items under the heading of
// the services, each with its own quantity and price.
TEST(UzivatelVyuctovaniZakazky, AnInvoiceItemByItem)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const qint64 zak = zakazkaSeDvemaRadky(k);
    vyuctuj(k, &TFormVD1::rbFaktura, &TFormVD1::rbPodrobne);
    EXPECT_EQ(radkyS(QStringLiteral("select coalesce(CISLO, ''), NAZEV, POPIS, MNOZ, PCENA, TYPDPH, TISKPARAM from H024 order by RADEK")),
              t(QStringLiteral("|Vyúčtování|zakázky č. %1 - služby:|0|0|009|2100000000"
                               "/|Práce|Výměna ložiska|2|500|210|0000000000"
                               "/|Diagnostika|Diagnostika závady|1|234.5|210|0000000000").arg(zak)))
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyS(QStringLiteral("select KCBD2, KCDPH2, KCCELC from H023")), "1234.5|259.25|1494");
    EXPECT_EQ(radkyS(QStringLiteral("select TYPVY from V021 where ZAKAZKA = %1").arg(zak)), "F");
}

// "Vyúčt.zakázky(SF1)" of "Sklady → Pokladní prodej": the user picks a job not
// yet settled, the dialog starts on cash, and the settlement writes its own
// sale; the window's document stays as it was.
TEST(UzivatelVyuctovaniZakazky, TheCashSaleSettlesAJobItPicks)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const qint64 zak = zakazkaSeDvemaRadky(k);
    ASSERT_TRUE(p.menu({QStringLiteral("Sklady"), QStringLiteral("Pokladní prodej")}));
    auto* s = p.okno<TFormS22>();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->btnSF1->isEnabled());
    EXPECT_EQ(s->btnSF1->text(), QStringLiteral("Vyúčt.zakázky(SF1)"));
    const int radkuPred = s->pamet.S092.RecordCount();
    p.odpovedi().clear();
    {
        ModalniSkript m;
        m.pak([](QWidget* w) {
            auto* c01 = qobject_cast<TFormC01*>(w);
            ASSERT_TRUE(c01) << w->metaObject()->className();
            ASSERT_EQ(c01->pFIBDataSetC.RecordCount(), 1);
            QTest::keyClick(c01->DBGridC, Qt::Key_Return);
        });
        m.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_TRUE(d->rbHotove->isChecked());
            EXPECT_EQ(bezMezer(d->EditKcSkut->text()), QStringLiteral("1494,00"));
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        });
        m.pak(cesta::zavriNahled());
        QTest::mouseClick(s->btnSF1, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    EXPECT_EQ(radkyS(QStringLiteral("select TYPDP, KCCELC, KODOZ from S021 where OBJEDNAVKA = '%1'").arg(zak)), "PR|1494|0")
        << p.odpovedi().texts().join('|').toStdString();
    EXPECT_EQ(radkyS(QStringLiteral("select TYPVY, KCSKUT from V021 where ZAKAZKA = %1").arg(zak)), "H|1494");
    EXPECT_EQ(s->pamet.S092.RecordCount(), radkuPred);
    // a settled job is no longer offered: the picker has nothing to pick
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from V021 where DATPRE is null")), "0");
}

// A cash settlement whose book of sales receipts has no series: said as the
// settlement says it, nothing written, no stock document number taken.
TEST(UzivatelVyuctovaniZakazky, ACashSaleWithoutItsReceiptSeriesWritesNothing)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    zakazkaSeDvemaRadky(k);
    testsupport::proved(firmaV(), QStringLiteral("delete from H015 where TYPKNIHY = 'PH'"));
    p.odpovedi().clear();
    vyuctuj(k, &TFormVD1::rbHotove, nullptr, false);
    EXPECT_TRUE(p.odpovedi().saw(QStringLiteral("Není nastavena číselná řada pro vyúčtování zakázek !")))
        << p.odpovedi().texts().join('|').toStdString();
    for (const char* tab : {"S021", "S022", "S017", "H025"})
        EXPECT_EQ(radkyS(QStringLiteral("select count(*) from %1").arg(QLatin1String(tab))), "0") << tab;
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from H016 where TYP in ('SD', 'PH')")), "0");
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from V021 where DATPRE is not null")), "0");
    EXPECT_EQ(radkyS(QStringLiteral("select count(*) from V022 where TYPPOL = 'X'")), "0");
}
