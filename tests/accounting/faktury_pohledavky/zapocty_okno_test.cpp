// The page "Zápočty" of the issued-invoice book as a bookkeeper works it: the
// book opened from its menu on a fresh installation, the page chosen, the
// offset computed, rows marked and balanced, and "Zápis do faktur" answered.
#include <QAction>
#include <QInputDialog>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include "support/fakturytest.h"
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/zapocty.h"
#include "platform/db/database.h"
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/tu001.h"
#include "shared/startup/formh02.h"
#include "support/fixtures.h"
#include "support/instalace.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

namespace {

using fakturytest::FakturyTest;
using testsupport::radky;

struct ZapoctyOknoTest : FakturyTest {
    const QDate dnes = programtime::today();

    void prijata(qint64 cislo, const QString& nazev, const char* kc, int dny)
    {
        testsupport::proved(data(),
                            "insert into H021 (FAKTURA, NAZEV, ICO, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC) "
                            "values (:P1, :P2, '11111111', :P3, :P4, 'CZK', 1, :P5, :P5)",
                            {cislo, nazev, dnes.addDays(-20), dnes.addDays(dny), QString(kc)});
    }
    void vydana(qint64 cislo, const QString& nazev, const char* kc, int dny)
    {
        vlozFakturu({cislo, {{"NAZEV", nazev}, {"ICO", "11111111"}, {"DATVYST", dnes.addDays(-20)},
                             {"DATSPLAT", dnes.addDays(dny)}, {"FAKTCELK", QString(kc)}, {"KCBD2", QString(kc)},
                             {"KCDPH2", 0}, {"KCCELC", QString(kc)}}});
    }
    // The book opened by its menu command, the page "Zápočty" clicked.
    TFormU13* otevriZapocty()
    {
        TFormU13* k = otevriKnihu();
        if (!k) return nullptr;
        QTabBar* tb = k->PageControl1->tabBar();
        const int i = k->PageControl1->indexOf(k->TabSheet3);
        EXPECT_EQ(k->PageControl1->tabText(i), QStringLiteral("Zápočty"));
        klikni(tb, tb->tabRect(i).center());
        EXPECT_EQ(k->PageControl1->currentWidget(), k->TabSheet3);
        return k;
    }
    // The texts of one column (by its field) of a grid, row by row; the rows
    // taking part (drawn red) end with " A".
    static QStringList sloupec(QTableView* g, const QString& pole, bool sVyberem = false)
    {
        QAbstractItemModel* m = g->model();
        int c = -1;
        for (int i = 0; i < m->columnCount(); ++i)
            if (m->headerData(i, Qt::Horizontal, Qt::UserRole).toString() == pole) c = i;
        EXPECT_GE(c, 0) << pole.toStdString();
        QStringList out;
        for (int r = 0; c >= 0 && r < m->rowCount(); ++r) {
            QString t = m->index(r, c).data().toString();
            if (sVyberem) t += m->index(r, c).data(Qt::ForegroundRole).isValid() ? " A" : " -";
            out << t;
        }
        return out;
    }
    static QString kc(int castka) { return format::formatN(Currency::fromInt(castka), 12).trimmed(); }
    QStringList znaky()
    {
        return radky(data(), "select 'FP', FAKTURA, coalesce(ZNAK, '-') from H021 union all "
                             "select 'FV', FAKTURA, coalesce(ZNAK, '-') from H023 order by 1, 2");
    }
    void pravoF9(const char* tabulka, const char* pravo)
    {
        testsupport::proved(program->instalace().sysDb(),
                            "update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, :P1, 'F9', :P2) "
                            "matching (CU, TABULKA, KOD)",
                            {QString(tabulka), QString(pravo)});
        FormH02->pripravDotazy();
        FormH02->NactiVzorPrav();
    }
};

// A customer who is also a supplier: payables 10 000, receivables 25 000 on
// three invoices. The page lists only that firm, reduces the receivables
// earliest due first to 10 000, the user's marks and the popup menu change
// the amounts, and "Zápis do faktur" answered Yes marks the invoices with an
// amount and writes their history lines.
TEST_F(ZapoctyOknoTest, ComputedBalancedMarkedAndWrittenIntoTheInvoices)
{
    prijata(240001, "Omega s.r.o.", "10000", 3);
    vydana(1001, "Omega s.r.o.", "12000", 4);
    vydana(1002, "Omega s.r.o.", "6000", 1);
    vydana(1003, "Omega s.r.o.", "7000", 9);
    vydana(1004, "Omega s.r.o.", "9000", 60);   // due after "Do data splatnosti:"
    vydana(1005, "Sigma a.s.", "3000", 2);      // a customer only
    TFormU13* k = otevriZapocty();
    ASSERT_TRUE(k);
    EXPECT_EQ(k->EditZapDatSplat->text(), dnes.addDays(30).toString("dd.MM.yyyy"));
    EXPECT_EQ(k->EditZapDatZap->text(), dnes.toString("dd.MM.yyyy"));
    EXPECT_EQ(k->EditZapMena->text(), "CZK");

    klikni(k->btnVypocet);
    EXPECT_EQ(k->LabelStavZap->text(), "Hotovo !");
    EXPECT_TRUE(k->CheckBoxA32->isChecked());
    EXPECT_EQ(sloupec(k->CRDBGridA31, "NAZEV"), QStringList{"Omega s.r.o."});
    EXPECT_EQ(sloupec(k->CRDBGridA31, "ZAV"), QStringList{kc(10000)});
    EXPECT_EQ(sloupec(k->CRDBGridA31, "POH"), QStringList{kc(25000)});
    EXPECT_EQ(sloupec(k->CRDBGridA32, "FAKTURA"), QStringList{"240001"});
    EXPECT_EQ(sloupec(k->CRDBGridA32, "CASTKAZAP", true), QStringList{kc(10000) + " A"});
    EXPECT_EQ(sloupec(k->CRDBGridA33, "FAKTURA"), (QStringList{"1002", "1001", "1003"}));
    EXPECT_EQ(sloupec(k->CRDBGridA33, "KCNEZAPL"), (QStringList{kc(6000), kc(12000), kc(7000)}));
    EXPECT_EQ(sloupec(k->CRDBGridA33, "CASTKAZAP", true), (QStringList{kc(6000) + " A", kc(4000) + " A", "0,00 -"}));
    EXPECT_TRUE(k->LabelSoucetA33->text().contains("Částka zápočtu: " + kc(10000))) << k->LabelSoucetA33->text().toStdString();

    // Without "Firmy k zápočtu" the customer without payables is listed too.
    klikni(k->CheckBoxA32);
    EXPECT_EQ(sloupec(k->CRDBGridA31, "NAZEV"), (QStringList{"Omega s.r.o.", "Sigma a.s."}));
    klikni(k->CheckBoxA32);
    EXPECT_EQ(sloupec(k->CRDBGridA31, "NAZEV"), QStringList{"Omega s.r.o."});
    EXPECT_EQ(sloupec(k->CRDBGridA33, "CASTKAZAP", true), (QStringList{kc(6000) + " A", kc(4000) + " A", "0,00 -"}));

    // Space on the last receivable takes it in with its whole open amount.
    QTableView* g = k->CRDBGridA33;
    klikni(g->viewport(), g->visualRect(g->model()->index(2, 1)).center());
    klavesa(Qt::Key_Space);
    EXPECT_EQ(sloupec(g, "CASTKAZAP", true), (QStringList{kc(6000) + " A", kc(4000) + " A", kc(7000) + " A"}));
    // "Vyrovnat zápočet" balances again; "Zruš vše" and "Vyber vše" on the focused grid.
    const auto menu = [k](const char* akce) {
        QAction* a = k->PopupMenuA32->findChild<QAction*>(QLatin1String(akce));
        ASSERT_TRUE(a) << akce;
        a->trigger();
    };
    menu("mnuA32_V");
    EXPECT_EQ(sloupec(g, "CASTKAZAP", true), (QStringList{kc(6000) + " A", kc(4000) + " A", "0,00 -"}));
    menu("mnuA32_2");
    EXPECT_EQ(sloupec(g, "CASTKAZAP", true), (QStringList{"0,00 -", "0,00 -", "0,00 -"}));
    EXPECT_EQ(sloupec(k->CRDBGridA32, "CASTKAZAP", true), QStringList{kc(10000) + " A"});
    menu("mnuA32_1");
    EXPECT_EQ(sloupec(g, "CASTKAZAP", true), (QStringList{kc(6000) + " A", kc(12000) + " A", kc(7000) + " A"}));
    menu("mnuA32_V");
    EXPECT_EQ(sloupec(g, "CASTKAZAP", true), (QStringList{kc(6000) + " A", kc(4000) + " A", "0,00 -"}));

    // "Zápis do faktur": a No writes nothing, a Yes pays, marks and writes the history.
    const QStringList nic = {"FP|240001|-", "FV|1001|-", "FV|1002|-", "FV|1003|-", "FV|1004|-", "FV|1005|-"};
    program->odpovedi().answer(ui::No);
    klikni(k->btnZapisZapocet);
    EXPECT_TRUE(program->odpovedi().saw("Opravdu zapsat zápočet do faktur ?"));
    EXPECT_EQ(znaky(), nic);
    EXPECT_FALSE(k->zapsanZapocet);
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZapisZapocet);
    EXPECT_TRUE(k->zapsanZapocet) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(znaky(), (QStringList{"FP|240001|ZAP", "FV|1001|ZAP", "FV|1002|ZAP", "FV|1003|-", "FV|1004|-", "FV|1005|-"}));
    EXPECT_EQ(radky(data(), "select 'FP', FAKTURA, cast(KCZAPL as numeric(18,2)) from H021 where KCZAPL <> 0 union all "
                            "select 'FV', FAKTURA, cast(KCZAPL as numeric(18,2)) from H023 where KCZAPL <> 0 order by 1, 2"),
              (QStringList{"FP|240001|10000", "FV|1001|4000", "FV|1002|6000"}));
    const QString den = " ke dni " + dnes.toString("dd.MM.yyyy");
    const auto text = [&den](int castka) {
        return "Proveden zápočet na částku " + format::formatN(Currency::fromInt(castka), 12) + "CZK" + den;
    };
    EXPECT_EQ(radky(data(), "select FAKTURA, TEXT from H072"), QStringList{"240001|" + text(10000)});
    EXPECT_EQ(radky(data(), "select FAKTURA, TEXT from H074 order by FAKTURA"),
              (QStringList{"1001|" + text(4000), "1002|" + text(6000)}));
    EXPECT_EQ(sloupec(g, "ZNAK"), (QStringList{"ZAP", "ZAP", ""}));
}

// "Započíst (částka)" replaces the amount of the focused grid's row with the
// number typed (a text that is no number gives 0, Cancel keeps it); the
// offset document takes the current firm's rows as shown, and the write
// before it asks its own question.
TEST_F(ZapoctyOknoTest, AmountTypedIntoTheCurrentRowAndTheOffsetDocument)
{
    prijata(240001, "Omega s.r.o.", "10000", 3);
    vydana(1001, "Omega s.r.o.", "12000", 4);
    vydana(1002, "Omega s.r.o.", "13000", 5);
    TFormU13* k = otevriZapocty();
    ASSERT_TRUE(k);
    EXPECT_FALSE(k->DokladZapoctu().vypocteno);
    klikni(k->btnVypocet);
    QTableView* g = k->CRDBGridA33;
    klikni(g->viewport(), g->visualRect(g->model()->index(1, 1)).center());
    QAction* zmena = k->PopupMenuA32->findChild<QAction*>("mnuA32_Z");
    ASSERT_TRUE(zmena);
    const auto napis = [](const QString& text, bool ok) {
        return [text, ok](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d);
            EXPECT_EQ(d->windowTitle(), "Změna částky k započtení");
            EXPECT_EQ(d->labelText(), "Zadej částku pro zápočet");
            auto* e = d->findChild<QLineEdit*>();
            ASSERT_TRUE(e);
            e->selectAll();
            if (ok) testsupport::napisAOdesli(e, text);
            else d->reject();
        };
    };
    struct Pripad {
        const char* co;
        QString text;
        bool ok;
        QStringList castky;
    };
    const QString castka = format::formatN(*Currency::parse("2500.5"), 12).trimmed();
    const std::vector<Pripad> pripady = {
        {"a number", "2500,5", true, {kc(10000), castka}},
        {"cancelled", "999", false, {kc(10000), castka}},
        {"letters", "abc", true, {kc(10000), "0,00"}},
    };
    EXPECT_EQ(sloupec(g, "CASTKAZAP"), (QStringList{kc(10000), "0,00"}));
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        testsupport::ModalniSkript skript;
        skript.pak(napis(p.text, p.ok));
        zmena->trigger();
        EXPECT_EQ(sloupec(g, "CASTKAZAP"), p.castky);
        EXPECT_EQ(sloupec(k->CRDBGridA32, "CASTKAZAP"), QStringList{kc(10000)});
    }

    const fv::DokladZapoctu d = k->DokladZapoctu();
    ASSERT_TRUE(d.vypocteno);
    EXPECT_EQ(d.firma.nazev, "Omega s.r.o.");
    EXPECT_EQ(d.menaZap, "CZK");
    EXPECT_EQ(d.datZap, dnes);
    ASSERT_EQ(d.zavazky.size(), 1u);
    ASSERT_EQ(d.pohledavky.size(), 2u);
    EXPECT_EQ(d.pohledavky[1].faktura, 1002);
    EXPECT_EQ(d.pohledavky[1].castkaZap, Currency());

    program->odpovedi().answer(ui::No);
    EXPECT_FALSE(k->ZapisZapocet(2));
    EXPECT_TRUE(program->odpovedi().saw("Zapsat zápočet do faktur ?"));
    EXPECT_EQ(radky(data(), "select count(*) from H074"), QStringList{"0"});
}

// A grid sorted by a column title distributes the offset in that order; a
// new calculation lists the rows by due date again. A name with an
// apostrophe pairs as any other.
TEST_F(ZapoctyOknoTest, SortedGridDistributesInItsOrder)
{
    prijata(240001, "O'Brien & syn", "10000", 3);
    vydana(1001, "O'Brien & syn", "12000", 1);
    vydana(1002, "O'Brien & syn", "3000", 5);
    TFormU13* k = otevriZapocty();
    ASSERT_TRUE(k);
    klikni(k->btnVypocet);
    EXPECT_EQ(sloupec(k->CRDBGridA31, "NAZEV"), QStringList{"O'Brien & syn"});
    QTableView* g = k->CRDBGridA33;
    EXPECT_EQ(sloupec(g, "FAKTURA"), (QStringList{"1001", "1002"}));
    EXPECT_EQ(sloupec(g, "CASTKAZAP", true), (QStringList{kc(10000) + " A", "0,00 -"}));
    klikni(g->viewport(), g->visualRect(g->model()->index(0, 1)).center());
    QHeaderView* h = g->horizontalHeader();
    int c = -1;
    for (int i = 0; i < g->model()->columnCount(); ++i)
        if (g->model()->headerData(i, Qt::Horizontal).toString() == "Nezaplaceno") c = i;
    ASSERT_GE(c, 0);
    g->scrollTo(g->model()->index(0, c));
    klikni(h->viewport(), QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
    EXPECT_EQ(sloupec(g, "FAKTURA"), (QStringList{"1002", "1001"}));
    klikni(g->viewport(), g->visualRect(g->model()->index(0, c)).center());
    QAction* vyrovnat = k->PopupMenuA32->findChild<QAction*>("mnuA32_V");
    ASSERT_TRUE(vyrovnat);
    klavesa(Qt::Key_Space);   // 1002 taken in again
    vyrovnat->trigger();
    EXPECT_EQ(sloupec(g, "CASTKAZAP", true), (QStringList{kc(3000) + " A", kc(7000) + " A"}));
    klikni(k->btnVypocet);
    EXPECT_EQ(sloupec(g, "FAKTURA"), (QStringList{"1001", "1002"}));
}

// Without the right of corrections on either invoice book the write is
// refused with a message and nothing is marked; a due date that is no date
// computes nothing.
TEST_F(ZapoctyOknoTest, RefusedWithoutTheRightOfCorrectionsAndOnABadDate)
{
    prijata(240001, "Omega s.r.o.", "10000", 3);
    vydana(1001, "Omega s.r.o.", "25000", 4);
    TFormU13* k = otevriZapocty();
    ASSERT_TRUE(k);

    k->EditZapDatSplat->selectAll();
    klikni(k->EditZapDatSplat);
    k->EditZapDatSplat->selectAll();
    testsupport::UzivatelskyProgram::pis("31.2.");
    klikni(k->btnVypocet);
    EXPECT_TRUE(program->odpovedi().saw("Chybně zadané datum splatnosti !")) << zpravy().join(" | ").toStdString();
    EXPECT_EQ(k->CRDBGridA31->model()->rowCount(), 0);
    program->odpovedi().clear();
    k->EditZapDatSplat->setText(dnes.addDays(30).toString("dd.MM.yyyy"));
    klikni(k->btnVypocet);
    ASSERT_EQ(sloupec(k->CRDBGridA32, "CASTKAZAP"), QStringList{kc(10000)});
    ASSERT_EQ(sloupec(k->CRDBGridA33, "CASTKAZAP"), QStringList{kc(10000)});

    for (const char* tabulka : {"H023", "H021"}) {
        SCOPED_TRACE(tabulka);
        pravoF9(tabulka, "N");
        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZapisZapocet);
        EXPECT_TRUE(program->odpovedi().saw("Nemáte oprávnění pro opravy !")) << zpravy().join(" | ").toStdString();
        EXPECT_EQ(znaky(), (QStringList{"FP|240001|-", "FV|1001|-"}));
        EXPECT_EQ(radky(data(), "select count(*) from H072"), QStringList{"0"});
        EXPECT_EQ(radky(data(), "select count(*) from H074"), QStringList{"0"});
        EXPECT_FALSE(k->zapsanZapocet);
        pravoF9(tabulka, "A");
    }
}

// In an archive year the offset (payments, marks, histories) is written into
// this year's and the next year's database together: a next year that refuses the commit leaves both
// without it, with the message; then both get it.
struct ZapoctyDalsiRokTest : ZapoctyOknoTest {
    std::unique_ptr<testsupport::TempDatabase> dalsi;
    db::Database& d2() { return DataModule1->DBDalsiRok; }
    void SetUp() override
    {
        ZapoctyOknoTest::SetUp();
        dalsi = std::make_unique<testsupport::TempDatabase>("DATA.FDB", "dalsi.fdb");
        d2().connect({}, dalsi->path(), testsupport::dbUser(), testsupport::dbPassword());
        const int aktualni = testsupport::hodnota(DataModule1->pFIBDBSys, "select ROK from H003 where CISLOFIRMY = :P1",
                                                  {TH002.CisloFirmy}).trimmed().toInt();
        ASSERT_GT(aktualni, 0);
        TU001.Rok = int16_t(aktualni - 1);
    }
    void TearDown() override
    {
        if (DataModule1) d2().disconnect();
        ZapoctyOknoTest::TearDown();
        dalsi.reset();
    }
    QStringList stav(db::Database& d)
    {
        return radky(d, "select 'FP', FAKTURA, coalesce(ZNAK, '-'), (select count(*) from H072 h where h.FAKTURA = f.FAKTURA) "
                        "from H021 f union all "
                        "select 'FV', FAKTURA, coalesce(ZNAK, '-'), (select count(*) from H074 h where h.FAKTURA = f.FAKTURA) "
                        "from H023 f order by 1, 2");
    }
};

TEST_F(ZapoctyDalsiRokTest, BothYearsOrNeither)
{
    prijata(240001, "Omega s.r.o.", "10000", 3);
    vydana(1001, "Omega s.r.o.", "25000", 4);
    // The invoices carried into the next year.
    testsupport::proved(d2(), "insert into H021 (FAKTURA, NAZEV, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC) "
                              "values (240001, 'Omega s.r.o.', :P1, :P1, 'CZK', 1, 10000, 10000)", {dnes});
    testsupport::proved(d2(), "insert into H023 (FAKTURA, NAZEV, DATVYST, DATSPLAT, MENA, KURZ, FAKTCELK, KCCELC) "
                              "values (1001, 'Omega s.r.o.', :P1, :P1, 'CZK', 1, 25000, 25000)", {dnes});
    testsupport::proved(d2(), "CREATE EXCEPTION E_ODMITNUTO 'odmítnuto'");
    testsupport::proved(d2(), "CREATE TRIGGER T_COMMIT ON TRANSACTION COMMIT AS BEGIN "
                              "IF (EXISTS (SELECT 1 FROM H072)) THEN EXCEPTION E_ODMITNUTO; END");
    TFormU13* k = otevriZapocty();
    ASSERT_TRUE(k);
    klikni(k->btnVypocet);
    ASSERT_EQ(sloupec(k->CRDBGridA33, "CASTKAZAP"), QStringList{kc(10000)});
    const QStringList nic = {"FP|240001|-|0", "FV|1001|-|0"};

    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZapisZapocet);
    EXPECT_TRUE(program->odpovedi().saw("Zápočet se nepovedl zapsat !")) << zpravy().join(" | ").toStdString();
    EXPECT_FALSE(k->zapsanZapocet);
    EXPECT_EQ(stav(data()), nic);
    EXPECT_EQ(stav(d2()), nic);

    testsupport::proved(d2(), "DROP TRIGGER T_COMMIT");
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    klikni(k->btnZapisZapocet);
    EXPECT_TRUE(k->zapsanZapocet) << zpravy().join(" | ").toStdString();
    const QStringList zapsano = {"FP|240001|ZAP|1", "FV|1001|ZAP|1"};
    EXPECT_EQ(stav(data()), zapsano);
    EXPECT_EQ(stav(d2()), zapsano);
    // Both years' invoices paid by the offset.
    for (db::Database* d : {&data(), &d2()})
        EXPECT_EQ(radky(*d, "select 'FP', cast(KCZAPL as numeric(18,2)) from H021 union all "
                            "select 'FV', cast(KCZAPL as numeric(18,2)) from H023 order by 1"),
                  (QStringList{"FP|10000", "FV|10000"}));
}

} // namespace
