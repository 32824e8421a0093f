// The address book as a user works it: opened from the menu of a fresh
// installation, typed into with keys and clicks, then what the screen shows and
// what the firm database holds.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include "addresses/formh32.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shell/formh01.h"
#include "shell/nastaveni.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace {

using testsupport::UzivatelskyProgram;
using testsupport::zalozka;

QString u(const char* t) { return QString::fromUtf8(t); }

// What another program (or the code lists' own window) stored before.
void ulozVeFirme(const QString& sql)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    db::Query q(tr, sql);
    q.ExecQuery();
    tr.commit();
}

TFormH32* otevriAdresar(UzivatelskyProgram& p)
{
    p.odpovedi().clear();   // what the first start said
    EXPECT_TRUE(p.menu({u("Číselníky"), u("Adresář firem")}));
    return p.okno<TFormH32>();
}

void klikni(QWidget* w)
{
    ASSERT_TRUE(w);
    QTest::mouseClick(w, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
}

// A click into an edit, as the user moves there to type.
void doPole(TFormH32* k, const char* nazev)
{
    auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
    ASSERT_TRUE(e) << nazev;
    klikni(e);
    if (QApplication::focusWidget() != e) e->setFocus(Qt::MouseFocusReason);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_EQ(QApplication::focusWidget(), e) << nazev;
}

QString text(TFormH32* k, const char* nazev)
{
    auto* e = k->findChild<QLineEdit*>(QLatin1String(nazev));
    return e ? e->text() : QStringLiteral("<none>");
}

// Typed key by key into whatever has the focus (a grid hands its keys to the
// cell's editor once the first one opened it), Czech letters as a layout gives them.
QString bunka(QTableView* g, int radek, const char* pole)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    if (!m) return QStringLiteral("<no table>");
    const int c = m->columnOf(QLatin1String(pole));
    return c < 0 ? QStringLiteral("<no column>") : m->index(radek, c).data().toString();
}

QString sloupecAktualni(QTableView* g)
{
    auto* m = qobject_cast<MemTableModel*>(g->model());
    return m ? m->fieldName(g->currentIndex().column()) : QString();
}

} // namespace

TEST(UzivatelAdresare, ANewFirmWithAnAccountAndAContactTypedIntoTheGridsIsWrittenWhole)
{
    UzivatelskyProgram p;
    TFormH32* k = otevriAdresar(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->windowTitle(), u("Adresář firem"));

    klikni(k->btnNova);
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->pole.value(QStringLiteral("NAZEV")));
    UzivatelskyProgram::pis(u("Stavby Novák s.r.o."));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);

    // The bank account: "+" puts the cursor on the bank's name of a new row shown at once.
    zalozka(k->PageControl2, u("Obchodní"));
    klikni(k->findChild<QPushButton*>(QStringLiteral("GridH032Pridat")));
    QTableView* ucty = k->GridH032;
    ASSERT_EQ(ucty->model()->rowCount(), 1);
    EXPECT_TRUE(ucty->hasFocus());
    EXPECT_EQ(sloupecAktualni(ucty), QStringLiteral("SIDLOBANKY"));
    UzivatelskyProgram::pis(u("Komerční banka"));
    UzivatelskyProgram::klavesa(Qt::Key_Backtab);
    EXPECT_EQ(sloupecAktualni(ucty), QStringLiteral("SMER"));
    UzivatelskyProgram::pis(QStringLiteral("0100"));
    UzivatelskyProgram::klavesa(Qt::Key_Backtab);
    UzivatelskyProgram::pis(QStringLiteral("1234567899"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    ASSERT_EQ(ucty->model()->rowCount(), 1);
    EXPECT_EQ(bunka(ucty, 0, "CISLOUCTU"), QStringLiteral("1234567899"));
    EXPECT_EQ(bunka(ucty, 0, "SMER"), QStringLiteral("0100"));
    EXPECT_EQ(bunka(ucty, 0, "SIDLOBANKY"), u("Komerční banka"));

    // The contact person: "+" puts the cursor on the name.
    zalozka(k->PageControl2, u("Základní"));
    klikni(k->findChild<QPushButton*>(QStringLiteral("GridH033Pridat")));
    QTableView* kontakty = k->GridH033;
    ASSERT_EQ(kontakty->model()->rowCount(), 1);
    EXPECT_EQ(sloupecAktualni(kontakty), QStringLiteral("JMENO"));
    UzivatelskyProgram::pis(u("Jan Novák"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(bunka(kontakty, 0, "JMENO"), u("Jan Novák"));

    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    const QStringList firmy = testsupport::orezaneRadky(DataModule1->pFIBDBData, u("select CISLO from H031 where NAZEV = 'Stavby Novák s.r.o.'"));
    ASSERT_EQ(firmy.size(), 1);
    const int cislo = firmy.first().toInt();
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select RADEK, CISLOUCTU, SMER, SIDLOBANKY from H032 where CISLO = :P1"), {cislo}),
              QStringList{u("1|1234567899|0100|Komerční banka")});
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select JMENO from H033 where CISLO = :P1"), {cislo}), QStringList{u("Jan Novák")});
    // The written firm shows with its account and contact.
    EXPECT_EQ(ucty->model()->rowCount(), 1);
    EXPECT_EQ(kontakty->model()->rowCount(), 1);
    const QStringList pocetFirem = testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H031"));

    // The same name again: one message when it is left, one when writing, and nothing is written.
    klikni(k->btnNova);
    ASSERT_TRUE(k->bF2);
    p.odpovedi().clear();
    UzivatelskyProgram::pis(u("Stavby Novák s.r.o."));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Firma se zadaným názvem Stavby Novák s.r.o.\rjiž je v adresáři")));
    EXPECT_TRUE(p.odpovedi().texts()[0].contains(u("interní název firmy musí být jednoznačný")));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    ASSERT_EQ(p.odpovedi().texts().size(), 1) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_TRUE(p.odpovedi().texts()[0].startsWith(u("Firma se zadaným názvem")));
    EXPECT_TRUE(p.odpovedi().texts()[0].endsWith(u("Nelze provést zápis do adresáře !")));
    EXPECT_TRUE(k->bF2);
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData, QStringLiteral("select count(*) from H031")), pocetFirem);
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF2);
}

// The firm's edits on the page "Obchodní" and "Základní": codes found in their
// lists show their names, a cleared code clears its name, every field takes
// only what its type can hold, Enter moves on, the bank code of an account is
// looked up in its list and the reason of a GDPR record among its type's reasons.
TEST(UzivatelAdresare, TheFirmsEditsCheckWhatIsTyped)
{
    UzivatelskyProgram p;
    ulozVeFirme(u("insert into HS31 (POR, TYP) values (1, 'Souhlas')"));
    ulozVeFirme(u("insert into HS32 (POR, TYP, NAZEV) values (1, 'Souhlas', 'Marketing')"));
    ulozVeFirme(u("insert into HS32 (POR, TYP, NAZEV) values (2, 'Souhlas', 'Newsletter')"));
    ulozVeFirme(u("insert into HS32 (POR, TYP, NAZEV) values (3, 'Smlouva', 'Plnění smlouvy')"));
    // the stock's lists of warehouses, sales representatives and movement types
    ulozVeFirme(u("update or insert into SC04 (SKLAD, NAZEV) values (1, 'Hlavní sklad') matching (SKLAD)"));
    ulozVeFirme(u("insert into SC08 (KOD, NAZEV) values (1, 'Jan Novák')"));
    ulozVeFirme(u("insert into SC02 (DP, NAZEV) values ('1', 'Prodej')"));
    TFormH32* k = otevriAdresar(p);
    ASSERT_TRUE(k);
    klikni(k->btnNova);
    ASSERT_TRUE(k->bF2);
    UzivatelskyProgram::pis(u("Zkouška polí"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zalozka(k->PageControl2, u("Obchodní"));

    struct Kod { const char* pole; const char* nazev; const char* jmeno; };
    for (const Kod& c : {Kod{"KSKLAD", "NazevKSklad", "Hlavní sklad"}, Kod{"KODOZ", "NazevOZ", "Jan Novák"},
                         Kod{"DP", "NazevDp", "Prodej"}}) {
        SCOPED_TRACE(c.pole);
        doPole(k, c.pole);
        UzivatelskyProgram::pis(QStringLiteral("1"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
        EXPECT_EQ(text(k, c.pole), QStringLiteral("1"));
        EXPECT_EQ(text(k, c.nazev), u(c.jmeno));
    }

    doPole(k, "FORMAUHR");
    UzivatelskyProgram::pis(QStringLiteral("F"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    EXPECT_EQ(text(k, "NazevFUhr"), u("Převodem"));
    doPole(k, "FORMAUHR");
    UzivatelskyProgram::klavesa(Qt::Key_A, Qt::ControlModifier);
    UzivatelskyProgram::klavesa(Qt::Key_Backspace);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    EXPECT_EQ(text(k, "FORMAUHR"), QString());
    EXPECT_EQ(text(k, "NazevFUhr"), QString()) << "the name goes with its code";

    // Key filters by the field's type, and Enter to the next control: a
    // number keeps what is typed and a text that is no number keeps the focus
    // with a message until it is typed over.
    struct Psani { const char* pole; const char* napsano; const char* zustane; const char* opraveno; };
    for (const Psani& t : {Psani{"SPLATNOST", "1x4", "1x4", "14"}, Psani{"ZALOHAKC", "12a50", "12a50", "1250"},
                           Psani{"DATNAR", "+ě.ž.+íýé", "12.6.1970", nullptr}}) {
        SCOPED_TRACE(t.pole);
        zalozka(k->PageControl2, QString::fromUtf8(std::string_view(t.pole) == "DATNAR" ? "Základní" : "Obchodní"));
        doPole(k, t.pole);
        QWidget* pole = UzivatelskyProgram::fokus();
        UzivatelskyProgram::pis(u(t.napsano));
        EXPECT_EQ(text(k, t.pole), u(t.zustane));
        if (t.opraveno) {
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            EXPECT_EQ(UzivatelskyProgram::fokus(), pole) << "a text that is no number keeps the focus";
            EXPECT_EQ(p.odpovedi().texts(), QStringList{u("'") + u(t.napsano) + u("' není platné číslo !")});
            p.odpovedi().clear();
            UzivatelskyProgram::klavesa(Qt::Key_A, Qt::ControlModifier);
            UzivatelskyProgram::pis(u(t.opraveno));
        }
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        EXPECT_NE(UzivatelskyProgram::fokus(), pole) << "Enter moves on";
    }
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();

    // A bank code not in its list opens the list to choose from.
    zalozka(k->PageControl2, u("Obchodní"));
    klikni(k->findChild<QPushButton*>(QStringLiteral("GridH032Pridat")));
    UzivatelskyProgram::klavesa(Qt::Key_Backtab);
    ASSERT_EQ(sloupecAktualni(k->GridH032), QStringLiteral("SMER"));
    int nabidnuto = -1;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* g = w->findChild<QTableView*>();
            nabidnuto = g ? g->model()->rowCount() : -2;
            static_cast<QDialog*>(w)->reject();
        });
        UzivatelskyProgram::pis(QStringLiteral("7777"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    EXPECT_EQ(nabidnuto, testsupport::pocet(DataModule1->pFIBDBData, QStringLiteral("select count(*) from HS01")));
    EXPECT_GE(nabidnuto, 50) << "the national bank's list";
    // Closed without a choice: the code stays as typed, and the user is told it is not in the list.
    EXPECT_EQ(bunka(k->GridH032, 0, "SMER"), QStringLiteral("7777"));
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Kód banky 7777 není v číselníku kódů bank.\rZůstává zapsán tak, jak byl zadán.")});
    p.odpovedi().clear();
    // The closed list gives the activation back to the main window, as a window manager does.
    QApplication::setActiveWindow(&p.h01());
    UzivatelskyProgram::zpracujUdalosti();

    // The reason of a GDPR record is one of the reasons of its processing type.
    zalozka(k->PageControl2, u("GDPR"));
    klikni(k->findChild<QPushButton*>(QStringLiteral("GridH131Pridat")));
    ASSERT_EQ(k->GridH131->model()->rowCount(), 1);
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    ASSERT_EQ(sloupecAktualni(k->GridH131), QStringLiteral("NAZEV"));
    QStringList duvody;
    {
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            auto* g = w->findChild<QTableView*>();
            ASSERT_TRUE(g);
            for (int r = 0; r < g->model()->rowCount(); ++r) duvody << bunka(g, r, "NAZEV");
            // The second reason is moved to and taken.
            g->setCurrentIndex(g->model()->index(1, 0));
            static_cast<QDialog*>(w)->accept();
        });
        UzivatelskyProgram::pis(QStringLiteral("zasilani"));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
    }
    EXPECT_EQ(duvody, (QStringList{u("Marketing"), u("Newsletter")}));
    EXPECT_EQ(bunka(k->GridH131, 0, "NAZEV"), u("Newsletter"));
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF2);
}

// The events page: the firm typed for a new event is chosen from the firms the
// installation shows (not those of a movement type beginning with "9" when its
// INI file says so), then its contact from the firm's contacts.
TEST(UzivatelAdresare, ANewEventTakesItsFirmAndThenItsContact)
{
    UzivatelskyProgram p;
    ulozVeFirme(u("insert into H031 (NAZEV, NAZEV1, DP) values ('Firma Devět', 'Firma Devět', '90')"));
    ulozVeFirme(u("insert into H031 (NAZEV, NAZEV1) values ('Firma Osm', 'Firma Osm')"));
    ulozVeFirme(u("insert into H033 (CISLO, CKP, JMENO) select CISLO, 1, 'Jan Novák' from H031 where NAZEV = 'Firma Osm'"));
    // The installation's options are the program's; the next test starts without this one.
    struct ObnovaVoleb {
        InstallOptions puvodni = Volby;
        ~ObnovaVoleb() { Volby = puvodni; }
    } obnova;
    {
        QFile ini(p.instalace().programDir() + QStringLiteral("korvan.ini"));
        ASSERT_TRUE(ini.open(QIODevice::Append));
        ini.write("SkrytFirmyDp9=1\r\n");
    }
    NactiNastaveni(p.instalace().programDir(), QString());

    TFormH32* k = otevriAdresar(p);
    ASSERT_TRUE(k);
    zalozka(k->PageControl1, u("Události"));
    klikni(k->btnNova);
    ASSERT_TRUE(k->bF2);
    ASSERT_EQ(UzivatelskyProgram::fokus(), k->poleUdalosti.value(QStringLiteral("NAZEV")));
    QStringList firmy, kontakty;
    {
        testsupport::ModalniSkript s;
        // Each list offered: its rows' names, then the current one is taken.
        const auto vyber = [](QStringList& kam, const char* pole) {
            return [&kam, pole](QWidget* w) {
                auto* g = w->findChild<QTableView*>();
                ASSERT_TRUE(g);
                for (int r = 0; r < g->model()->rowCount(); ++r) kam << bunka(g, r, pole);
                static_cast<QDialog*>(w)->accept();
            };
        };
        s.pak(vyber(firmy, "NAZEV"));
        s.pak(vyber(kontakty, "JMENO"));
        UzivatelskyProgram::pis(QStringLiteral("firma"));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
    }
    EXPECT_EQ(firmy, QStringList{u("Firma Osm")});
    EXPECT_EQ(kontakty, QStringList{u("Jan Novák")});
    QLineEdit* kontakt = k->poleUdalosti.value(QStringLiteral("NazevCKP"));
    ASSERT_TRUE(kontakt);
    EXPECT_EQ(kontakt->text(), u("Jan Novák"));
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
}

// A bank account typed into a new firm of a fresh installation: the account,
// then the code of its bank. The code is found in the bank-code list the
// firm template brings, the bank's name and BIC come with it, and the firm is
// written with the code; the grid's columns are titled in words a user reads.
TEST(UzivatelAdresare, AnAccountTypedWithItsBankCodeIsWrittenWithTheCodeAndTheBank)
{
    UzivatelskyProgram p;
    TFormH32* k = otevriAdresar(p);
    ASSERT_TRUE(k);
    klikni(k->btnNova);
    ASSERT_TRUE(k->bF2);
    UzivatelskyProgram::pis(u("Účetní kancelář Dvořák"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zalozka(k->PageControl2, u("Obchodní"));

    QTableView* ucty = k->GridH032;
    auto* m = qobject_cast<MemTableModel*>(ucty->model());
    ASSERT_TRUE(m);
    QStringList titulky;
    for (int c = 0; c < m->columnCount(); ++c) titulky << m->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulky, (QStringList{u("Řádek"), u("Číslo účtu"), u("Kód banky"), u("Sídlo banky"), u("IBAN"), u("BIC"),
                                    u("Měna")}));
    // the other detail grids show no field names either
    for (QTableView* g : {k->GridH033, k->GridH034, k->GridH131}) {
        auto* mg = qobject_cast<MemTableModel*>(g->model());
        ASSERT_TRUE(mg);
        for (int c = 0; c < mg->columnCount(); ++c)
            EXPECT_NE(mg->headerData(c, Qt::Horizontal).toString(), mg->fieldName(c))
                << g->objectName().toStdString() << " " << mg->fieldName(c).toStdString();
    }

    klikni(k->findChild<QPushButton*>(QStringLiteral("GridH032Pridat")));
    ASSERT_EQ(sloupecAktualni(ucty), QStringLiteral("SIDLOBANKY"));
    UzivatelskyProgram::klavesa(Qt::Key_Backtab);
    UzivatelskyProgram::klavesa(Qt::Key_Backtab);
    ASSERT_EQ(sloupecAktualni(ucty), QStringLiteral("CISLOUCTU"));
    UzivatelskyProgram::pis(QStringLiteral("19-2000145399"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    ASSERT_EQ(sloupecAktualni(ucty), QStringLiteral("SMER"));
    UzivatelskyProgram::pis(QStringLiteral("0800"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    EXPECT_EQ(bunka(ucty, 0, "SMER"), QStringLiteral("0800"));
    EXPECT_EQ(bunka(ucty, 0, "SIDLOBANKY"), u("Česká spořitelna, a.s."));

    klikni(k->btnZapsat);
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(" / ").toStdString();
    EXPECT_FALSE(k->bF2);
    EXPECT_EQ(testsupport::orezaneRadky(DataModule1->pFIBDBData,
                                        u("select A.RADEK, A.CISLOUCTU, A.SMER, A.SIDLOBANKY, A.BIC from H032 A "
                                          "join H031 F on F.CISLO = A.CISLO where F.NAZEV = 'Účetní kancelář Dvořák'")),
              QStringList{u("1|19-2000145399|0800|Česká spořitelna, a.s.|GIBACZPX")});
}

// What the bank-account grid says of accounts typed with a code of a domestic
// bank (the national bank's modulo-11 rule), of IBANs, and what it lets pass
// without a word: a foreign account without a domestic code. The values stay
// as typed in every case.
TEST(UzivatelAdresare, TheAccountGridWarnsOfAccountsAndIbansThatCannotExist)
{
    UzivatelskyProgram p;
    TFormH32* k = otevriAdresar(p);
    ASSERT_TRUE(k);
    klikni(k->btnNova);
    ASSERT_TRUE(k->bF2);
    UzivatelskyProgram::pis(u("Kontrola účtů"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zalozka(k->PageControl2, u("Obchodní"));
    QTableView* ucty = k->GridH032;

    const struct {
        const char* ucet;
        const char* kod;
        const char* iban;
        const char* zprava;   // the start of the one warning, nullptr: none
    } pripady[] = {
        {"4070478221", "0100", "", "Chybné číslo účtu - kontrola modulo 11 !"},
        {"12-2000145399", "0800", "", "Chybné číslo účtu - kontrola modulo 11 !"},
        {"19-20001A5399", "0800", "", "Chybné číslo účtu - kontrola modulo 11 !"},
        {"35-1234567899", "0100", "", nullptr},
        {"400123456789", "", "", nullptr},                        // a foreign account, no domestic code
        {"", "", "CZ8608000000192000A45399", "Chybný IBAN !"},
        {"", "", "CZ0401000000004070478221", "Chybný IBAN !"},
        {"", "", "CZ6508000000192000145399", nullptr},
        {"", "", "DE89370400440532013000", nullptr},
    };
    int radek = 0;
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.ucet) + "/" + c.kod + " " + c.iban);
        p.odpovedi().clear();
        klikni(k->findChild<QPushButton*>(QStringLiteral("GridH032Pridat")));
        ASSERT_EQ(ucty->model()->rowCount(), radek + 1);
        UzivatelskyProgram::pis(u("Banka"));
        UzivatelskyProgram::klavesa(Qt::Key_Backtab);
        UzivatelskyProgram::klavesa(Qt::Key_Backtab);
        ASSERT_EQ(sloupecAktualni(ucty), QStringLiteral("CISLOUCTU"));
        if (*c.ucet) UzivatelskyProgram::pis(QString::fromUtf8(c.ucet));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        if (*c.kod) UzivatelskyProgram::pis(QString::fromUtf8(c.kod));
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        UzivatelskyProgram::klavesa(Qt::Key_Tab);
        ASSERT_EQ(sloupecAktualni(ucty), QStringLiteral("IBAN"));
        if (*c.iban) UzivatelskyProgram::pis(QString::fromUtf8(c.iban));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        const QStringList texty = p.odpovedi().texts();
        if (c.zprava) {
            ASSERT_EQ(texty.size(), 1) << texty.join(" / ").toStdString();
            EXPECT_TRUE(texty[0].startsWith(u(c.zprava))) << texty[0].toStdString();
        } else {
            EXPECT_TRUE(texty.isEmpty()) << texty.join(" / ").toStdString();
        }
        EXPECT_EQ(bunka(ucty, radek, "CISLOUCTU"), QString::fromUtf8(c.ucet));
        EXPECT_EQ(bunka(ucty, radek, "IBAN"), QString::fromUtf8(c.iban));
        ++radek;
    }
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_FALSE(k->bF2);
}
