// A job invoiced through a stock document as a user works it on a fresh
// installation: a production job of two item lines entered in "Výroba →
// Kniha zakázek", "Vyúčtovat přes" pressed, the stock window read as it
// opens filled from the job, the document written; then the document, its
// invoice and the job's settlement in the firm database, and the refusals of
// a settled job: in the book, and in the stock window when the job was
// settled while the document was open.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "production/formv11.h"
#include "production/formvd1.h"
#include "shared/context/datamodule1.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/formsd7.h"
#include "stock/pohyb/kontrolazapisu.h"
#include "stock/pohyb/otevreni.h"
#include "stock/pohyb/stavpohybu.h"
#include "support/fixtures.h"
#include "support/modalni.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

namespace vyuctovanipres_test {

using testsupport::ModalniSkript;
using testsupport::UzivatelskyProgram;

db::Database& firma() { return DataModule1->pFIBDBData; }
QString radkyP(const QString& sql) { return testsupport::radky(firma(), sql).join(QLatin1Char('/')); }
std::string s(const QString& t) { return t.toStdString(); }

// The firm's two services as its item master holds them, without a VAT kind (the job's lines get theirs).
void polozkyFirmy()
{
    testsupport::proved(firma(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYP2, PCENA, PCENAD, TYPD)"
                                                " values ('SERVIS', 'Servis', 'Servisní práce', 'hod', '30', '9', '1', '1', 500, 605, null)"));
    testsupport::proved(firma(), QStringLiteral("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYP1, TYP2, PCENA, PCENAD, TYPD)"
                                                " values ('MONTAZ', 'Montáž', 'Montáž dílu', 'hod', '30', '9', '1', '1', 234.5, 283.75, null)"));
}

// A production job of two item lines found by their numbers: 2 × 500,00 and 1 × 234,50 without VAT.
qint64 zakazkaSPolozkami(TFormV11* k)
{
    const qint64 cislo = radkyP(QStringLiteral("select AKTCISLO from H015 where TYPKNIHY = 'ZK' and KOD = 1")).toLongLong();
    k->PageControl1->setCurrentIndex(0);
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(4);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Novák Jan"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Výroba regálu"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 1, QStringLiteral("SERVIS"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 5, QStringLiteral("2"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 7, QStringLiteral("2"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 1, QStringLiteral("MONTAZ"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 5, QStringLiteral("1"));
    cesta::bunkaTabulky(k->GridPolozky, 1, 7, QStringLiteral("2"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    EXPECT_FALSE(k->bF2);
    return cislo;
}

// The stock window the book's "Vyúčtovat přes" opened through "Pohyb zásob",
// or through "Pokl. prodej" (`pokladni`).
TFormS24* vyuctujPres(UzivatelskyProgram& p, TFormV11* k, bool pokladni = false)
{
    EXPECT_EQ(k->btnVyuctovatPres->menu()->actions(), (QList<QAction*>{k->mnuPresPohyb, k->mnuPresPokladna}));
    (pokladni ? k->mnuPresPokladna : k->mnuPresPohyb)->trigger();
    UzivatelskyProgram::zpracujUdalosti();
    return p.okno<TFormS24>();
}

QStringList radkyDokladu(TFormS21* o)
{
    QStringList v;
    MemTable& r = o->pamet.S092;
    for (r.First(); !r.Eof(); r.Next())
        if (!r.TextPole(QStringLiteral("CISLO")).trimmed().isEmpty())
            v << r.TextPole(QStringLiteral("RADEK")).trimmed() + QLatin1Char('|') + r.TextPole(QStringLiteral("CISLO")).trimmed()
                     + QLatin1Char('|') + r.CastkaPole(QStringLiteral("MNOZ")).toString(0) + QLatin1Char('|')
                     + r.CastkaPole(QStringLiteral("SAZBADPH")).toString(0);
    return v;
}


TEST(UzivatelVyuctovaniPresSklad, TheStockDocumentSettlesTheJobInItsWrite)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyFirmy();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    ASSERT_TRUE(k->btnVyuctovatPres->isEnabled());
    const qint64 zak = zakazkaSPolozkami(k);
    ASSERT_EQ(radkyP(QStringLiteral("select TYPPOL, CISLO, MNOZ from V022 where ZAKAZKA = %1 order by RADEK").arg(zak)),
              QStringLiteral("1|SERVIS|2/1|MONTAZ|1"))
        << s(p.odpovedi().texts().join('|'));

    TFormS24* o = vyuctujPres(p, k);
    ASSERT_TRUE(o) << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Fakturace zakázky %1").arg(zak));
    MemTable& h = o->pamet.S091;
    EXPECT_EQ(h.TextPole(QStringLiteral("DP")).trimmed(), QStringLiteral("51"));
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), QStringLiteral("Novák Jan"));
    EXPECT_EQ(h.TextPole(QStringLiteral("OBJEDNAVKA")).trimmed(), QStringLiteral("ZAK %1").arg(zak));
    EXPECT_EQ(h.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), QString::number(zak));
    EXPECT_EQ(radkyDokladu(o), (QStringList{QStringLiteral("1|SERVIS|2|21"), QStringLiteral("2|MONTAZ|1|21")}));

    p.odpovedi().clear();
    cesta::klikni(o->btnZapsat);
    cesta::zpracuj();
    const QString doklad = radkyP(QStringLiteral("select DOKLAD from S021 where OBJEDNAVKA = 'ZAK %1'").arg(zak));
    ASSERT_FALSE(doklad.isEmpty()) << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select DP, KCCELC from S021 where DOKLAD = %1").arg(doklad)), QStringLiteral("51|1494"));
    // the job stamped with the document's invoice, on the day of the document
    EXPECT_EQ(radkyP(QStringLiteral("select V.TYPVY, V.KCSKUT = S.KCCELC, V.FAKTURA = S.FAKTURA, cast(V.DATPRE as date) = S.DATUM"
                                    "  from V021 V, S021 S where V.ZAKAZKA = %1 and S.DOKLAD = %2")
                         .arg(zak)
                         .arg(doklad)),
              QStringLiteral("F|True|True|True"));
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from H023 H join S021 S on S.FAKTURA = H.FAKTURA where S.DOKLAD = %1").arg(doklad)),
              QStringLiteral("1"));
    // its own lines stay once, the settlement line names the document
    EXPECT_EQ(radkyP(QStringLiteral("select TYPPOL, ZDROJ, DOKLAD from V022 where ZAKAZKA = %1 and TYPPOL = 'X'").arg(zak)),
              QStringLiteral("X|SD|") + doklad);
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from V022 where ZAKAZKA = %1 and TYPPOL <> 'X'").arg(zak)), QStringLiteral("2"));

    // a settled job is refused by the book, and the stock window opens no second time
    p.odpovedi().clear();
    k->btnObnovitClick();
    cesta::zpracuj();
    vyuctujPres(p, k);
    EXPECT_TRUE(p.odpovedi().texts().contains(QStringLiteral("Zakázka %1 je již uzavřena !").arg(zak)))
        << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from S021 where OBJEDNAVKA = 'ZAK %1'").arg(zak)), QStringLiteral("1"));
}

// The job settled in the book while its stock document is open: the write
// refuses the document and writes nothing of it.
TEST(UzivatelVyuctovaniPresSklad, AJobSettledMeanwhileRefusesTheDocument)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyFirmy();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const qint64 zak = zakazkaSPolozkami(k);
    TFormS24* o = vyuctujPres(p, k);
    ASSERT_TRUE(o) << s(p.odpovedi().texts().join('|'));

    // "Vyúčtování" in the book, for cash
    {
        ModalniSkript skript;
        skript.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormVD1*>(w);
            ASSERT_TRUE(d);
            QTest::mouseClick(d->btnZapis, Qt::LeftButton);
        });
        skript.jinak(cesta::zavriNahled());
        QTest::mouseClick(k->btnVyuctovani, Qt::LeftButton);
        UzivatelskyProgram::zpracujUdalosti();
    }
    ASSERT_EQ(radkyP(QStringLiteral("select TYPVY from V021 where ZAKAZKA = %1").arg(zak)), QStringLiteral("H"))
        << s(p.odpovedi().texts().join('|'));
    const QString predtim = radkyP(QStringLiteral("select count(*) from S021"));

    p.odpovedi().clear();
    cesta::klikni(o->btnZapsat);
    cesta::zpracuj();
    EXPECT_TRUE(p.odpovedi().texts().contains(QStringLiteral("Zakázka %1 je již uzavřena !").arg(zak)))
        << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from S021")), predtim);
    EXPECT_EQ(radkyP(QStringLiteral("select TYPVY, count(*) from V021 where ZAKAZKA = %1 group by TYPVY").arg(zak)), QStringLiteral("H|1"));
}

// "Vyúčtovat přes" → "Pokl. prodej": the job comes into the correction window
// laid out as the cash sale, with the desk's sale types; the sale paid in
// cash is written as the desk's receipt, and the job is settled by it in the
// same write: paid in cash, on the day of the sale, at its total.
TEST(UzivatelVyuctovaniPresSklad, TheCashSaleLayoutSellsTheJobForCash)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyFirmy();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const qint64 zak = zakazkaSPolozkami(k);

    TFormS24* o = vyuctujPres(p, k, true);
    ASSERT_TRUE(o) << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Fakturace zakázky %1").arg(zak));
    EXPECT_TRUE(o->stav.pprodej);
    EXPECT_FALSE(o->LabelTitul->isHidden());
    EXPECT_EQ(o->LabelTitul->text(), QStringLiteral("P O K L A D N Í   P R O D E J"));
    EXPECT_FALSE(o->RadioGroup2->isHidden());
    EXPECT_TRUE(o->Panel4->isHidden());
    EXPECT_EQ(o->TypProdejeOkna(), stock::pohyb::ProdejHotove);
    MemTable& h = o->pamet.S091;
    const QString dp = h.TextPole(QStringLiteral("DP")).trimmed();
    EXPECT_NE(dp, QStringLiteral("51"));
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), QStringLiteral("Novák Jan"));
    EXPECT_EQ(h.TextPole(QStringLiteral("OBJEDNAVKA")).trimmed(), QStringLiteral("ZAK %1").arg(zak));
    EXPECT_EQ(radkyDokladu(o), (QStringList{QStringLiteral("1|SERVIS|2|21"), QStringLiteral("2|MONTAZ|1|21")}));

    // Ctrl+Enter at the desk, 1 500 paid; every print after it closed
    p.odpovedi().clear();
    Currency zaplaceno;
    {
        ModalniSkript skript;
        skript.pak([&](QWidget* w) {
            auto* d = dynamic_cast<TFormSD7*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            cesta::napis(d->Zaplaceno, QStringLiteral("1500"));
            d->VratitKc->setFocus();
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            zaplaceno = d->trzba.zaplaceno;
        });
        skript.jinak([](QWidget* w) {
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        cesta::klikni(o->btnZapsat);
        cesta::zpracuj();
    }
    EXPECT_EQ(zaplaceno, Currency::fromDouble(1500));
    const QString doklad = radkyP(QStringLiteral("select DOKLAD from S021 where OBJEDNAVKA = 'ZAK %1'").arg(zak));
    ASSERT_FALSE(doklad.isEmpty()) << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select DP, PLACENO from S021 where DOKLAD = %1").arg(doklad)), dp + QStringLiteral("|1500"));
    // the desk's takings of the receipt in the cash journal
    EXPECT_EQ(radkyP(QStringLiteral("select count(*) from S017 J, S021 S where J.DOKLAD = S.DOKLAD and J.TRZBY = S.KCCELC and S.DOKLAD = %1")
                         .arg(doklad)),
              QStringLiteral("1"));
    EXPECT_EQ(radkyP(QStringLiteral("select V.TYPVY, V.KCSKUT = S.KCCELC, cast(V.DATPRE as date) = S.DATUM, S.KCCELC >= 1493"
                                    "  from V021 V, S021 S where V.ZAKAZKA = %1 and S.DOKLAD = %2")
                         .arg(zak)
                         .arg(doklad)),
              QStringLiteral("H|True|True|True"));
    EXPECT_EQ(radkyP(QStringLiteral("select TYPPOL, ZDROJ, DOKLAD from V022 where ZAKAZKA = %1 and TYPPOL = 'X'").arg(zak)),
              QStringLiteral("X|SD|") + doklad);
    // the correction window is done with its document
    EXPECT_TRUE(!p.okno<TFormS24>() || p.okno<TFormS24>()->uvolneno());
}

// An open correction of a sale is offered the job: No leaves it as it was;
// Yes puts the job's customer and lines into it, dated today, and the
// correction's write settles the job. A correction of a document of another
// kind is only told to be finished.
TEST(UzivatelVyuctovaniPresSklad, AnOpenCorrectionOfASaleTakesTheJob)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyFirmy();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    // the first job invoiced through "Pohyb zásob": the sale to correct
    const qint64 prvni = zakazkaSPolozkami(k);
    TFormS24* o = vyuctujPres(p, k);
    ASSERT_TRUE(o) << s(p.odpovedi().texts().join('|'));
    cesta::klikni(o->btnZapsat);
    cesta::zpracuj();
    const QString doklad = radkyP(QStringLiteral("select DOKLAD from S021 where OBJEDNAVKA = 'ZAK %1'").arg(prvni));
    ASSERT_FALSE(doklad.isEmpty()) << s(p.odpovedi().texts().join('|'));
    testsupport::proved(firma(), QStringLiteral("update S021 set DATUM = DATUM - 3 where DOKLAD = %1").arg(doklad));

    // a second job, of one line, typed in the book clicked to the front
    k->btnObnovitClick();
    cesta::zpracuj();
    k->PageControl1->setCurrentIndex(0);
    UzivatelskyProgram::klikni(k->DBGrid1->viewport());
    k->DBGrid1->setFocus();
    UzivatelskyProgram::zpracujUdalosti();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_TRUE(k->bF2);
    k->ComboTyp->setCurrentIndex(4);
    cesta::napisDoPole(k, "DBEditNAZEV", QStringLiteral("Svoboda Karel"));
    cesta::napisDoPole(k, "DBEditNAZEVZAK", QStringLiteral("Oprava vrat"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 1, QStringLiteral("MONTAZ"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 5, QStringLiteral("3"));
    cesta::bunkaTabulky(k->GridPolozky, 0, 7, QStringLiteral("2"));
    QTest::mouseClick(k->btnZapsat, Qt::LeftButton);
    UzivatelskyProgram::zpracujUdalosti();
    ASSERT_FALSE(k->bF2) << s(p.odpovedi().texts().join('|'));
    const qint64 druha = radkyP(QStringLiteral("select ZAKAZKA from V021 where NAZEV = 'Svoboda Karel'")).toLongLong();
    ASSERT_GT(druha, 0);

    // the correction of the sale, as the stock document book opens it
    TFormS21* oprava = stock::pohyb::OtevriDoklad(stock::pohyb::RezimOprava, doklad.toLongLong());
    ASSERT_TRUE(oprava) << s(p.odpovedi().texts().join('|'));
    ASSERT_EQ(oprava->stav.DruhZap, stock::pohyb::RezimOprava);
    const QStringList puvodni = radkyDokladu(oprava);
    ASSERT_EQ(puvodni.size(), 2);

    // No: the correction keeps its document
    p.odpovedi().clear();
    p.odpovedi().answer(ui::No);
    EXPECT_EQ(vyuctujPres(p, k), oprava);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("POZOR je otevřena oprava skladového dokladu !\r"
                                                               "Přejete si fakturovat zakázku v opraveném dokladu ?")});
    EXPECT_EQ(radkyDokladu(oprava), puvodni);
    EXPECT_EQ(oprava->stav.cisFaZak, 0);

    // Yes: the job's customer and its one line, dated today
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    vyuctujPres(p, k);
    MemTable& h = oprava->pamet.S091;
    EXPECT_EQ(h.FieldByName(QStringLiteral("DATUM")).AsDate(), programtime::today());
    EXPECT_EQ(h.TextPole(QStringLiteral("NAZEVDO")).trimmed(), QStringLiteral("Svoboda Karel"));
    EXPECT_EQ(h.TextPole(QStringLiteral("ZAKAZKA")).trimmed(), QString::number(druha));
    EXPECT_EQ(radkyDokladu(oprava), QStringList{QStringLiteral("1|MONTAZ|3|21")});

    p.odpovedi().clear();
    cesta::klikni(oprava->btnZapsat);
    cesta::zpracuj();
    EXPECT_EQ(radkyP(QStringLiteral("select OBJEDNAVKA, DATUM = current_date from S021 where DOKLAD = %1").arg(doklad)),
              QStringLiteral("ZAK %1|True").arg(druha))
        << s(p.odpovedi().texts().join('|'));
    EXPECT_EQ(radkyP(QStringLiteral("select V.TYPVY, V.KCSKUT = S.KCCELC, V.FAKTURA = S.FAKTURA"
                                    "  from V021 V, S021 S where V.ZAKAZKA = %1 and S.DOKLAD = %2")
                         .arg(druha)
                         .arg(doklad)),
              QStringLiteral("F|True|True"));
    EXPECT_EQ(radkyP(QStringLiteral("select ZDROJ, DOKLAD from V022 where ZAKAZKA = %1 and TYPPOL = 'X'").arg(druha)),
              QStringLiteral("SD|") + doklad);
}

// A correction of a document that is no sale, or busy with other work, is
// only told what the user must finish; nothing is asked and nothing opens.
TEST(UzivatelVyuctovaniPresSklad, ABusyCorrectionWindowIsToldToFinish)
{
    UzivatelskyProgram p;
    p.odpovedi().clear();
    polozkyFirmy();
    ASSERT_TRUE(p.menu({QStringLiteral("Výroba"), QStringLiteral("Kniha zakázek")}));
    TFormV11* k = p.okno<TFormV11>();
    ASSERT_TRUE(k);
    const qint64 zak = zakazkaSPolozkami(k);
    TFormS24* o = vyuctujPres(p, k);
    ASSERT_TRUE(o) << s(p.odpovedi().texts().join('|'));
    // the job's invoicing still open: a second one is told to finish it
    p.odpovedi().clear();
    EXPECT_EQ(vyuctujPres(p, k), o);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{QStringLiteral("Musíte dokončit fakturaci zakázky !")});
    EXPECT_EQ(o->stav.cisFaZak, zak);
}

} // namespace vyuctovanipres_test
