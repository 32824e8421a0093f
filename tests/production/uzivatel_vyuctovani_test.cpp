// The settlement of a job as a user works it on a fresh installation: a job
// of two lines entered in "Výroba → Kniha zakázek", "Vyúčtování" pressed, the
// dialog's prices read, the description typed and the job settled by an
// invoice; then the invoice, its lines, the job's settlement line, the
// invoice's history and the job's stamp in the firm database, and the
// refusals of a second settlement and of what cannot be written.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include "platform/db/database.h"
#include "production/formv11.h"
#include "production/formvd1.h"
#include "production/tv001.h"
#include "production/vyuctovani.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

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

void napisV(TFormV11* k, const char* nazev, const QString& text)
{
    auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
    ASSERT_TRUE(e) << nazev;
    QTest::mouseClick(e, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    e->selectAll();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

void bunkaV(QTableWidget* g, int r, int c, const QString& text)
{
    g->setFocus();
    g->setCurrentCell(r, c);
    UzivatelskyProgram::zpracujUdalosti();
    QTest::keyClick(g, Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    if (QWidget* ed = QApplication::focusWidget(); auto* le = qobject_cast<QLineEdit*>(ed)) le->selectAll();
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
}

void pisDo(QWidget* w, const QString& text)
{
    w->setFocus(Qt::MouseFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) m->selectAll();
    testsupport::pis(w, text);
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
    napisV(k, "DBEditNAZEV", QStringLiteral("Novák Jan"));
    napisV(k, "DBEditNAZEVZAK", QStringLiteral("Oprava pračky"));
    bunkaV(k->GridPolozky, 0, 2, QStringLiteral("Práce"));
    bunkaV(k->GridPolozky, 0, 3, QStringLiteral("Výměna ložiska"));
    bunkaV(k->GridPolozky, 0, 5, QStringLiteral("2"));
    bunkaV(k->GridPolozky, 0, 6, QStringLiteral("500,00"));
    bunkaV(k->GridPolozky, 0, 7, QStringLiteral("2"));
    bunkaV(k->GridPolozky, 1, 2, QStringLiteral("Diagnostika"));
    bunkaV(k->GridPolozky, 1, 3, QStringLiteral("Diagnostika závady"));
    bunkaV(k->GridPolozky, 1, 5, QStringLiteral("1"));
    bunkaV(k->GridPolozky, 1, 6, QStringLiteral("234,50"));
    bunkaV(k->GridPolozky, 1, 7, QStringLiteral("2"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2);
    return cislo;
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
            EXPECT_TRUE(d->rbFaktura->isChecked());
            pisDo(d->MemoProvZak, QStringLiteral("Ložisko vyměněno"));
            pisDo(d->EditTechnik, QStringLiteral("Dvořák"));
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        });
        QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    const QString nFa = QString::number(faktura);
    const QDate dnes = QDate::currentDate();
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
              t(QStringLiteral("F|1494|%1|Dvořák|").arg(nFa) + dnes.toString(QStringLiteral("d.M.yyyy"))));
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
                                  {QStringLiteral("EditDatPre"), QStringLiteral("1.1.1999"),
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
