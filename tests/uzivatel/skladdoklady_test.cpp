// The book of stock documents as its user works it: "Sklady → Příjemky,
// výdejky" opens it; F9 and "STORNO" on documents of a closed and an open
// period; the correction of an issue list that blocks the list for everyone
// else; the correction of an older document behind the correction password.
// The documents are written as the stock-movement window writes them (the
// document composer), into a fresh firm.
#include <gtest/gtest.h>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/hesla.h"
#include "shared/startup/formh02.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/knihadokladu/sluzbaknihy.h"
#include "stock/pohyb/forms21.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_test {

using namespace cesta;
using knihadokladu::kniha;
using knihadokladu::naDoklad;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// A document of one line of item "SROUB", written as the movement window writes it.
void zapisDoklad(int64_t doklad, const char* dp, const char* typ, const char* danDokl, const QDate& datum)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    stock::doklady::PametDokladu p;
    stock::doklady::DefinujPametDokladu(tr, p);
    p.S091.Append();
    p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
    p.S091.FieldByName("DP").setAsString(QLatin1String(dp));
    p.S091.FieldByName("DATUM").setAsDate(datum);
    p.S091.FieldByName("NAZEVDO").setAsString(u("Železářství Novák"));
    p.S091.FieldByName("FAKTCELK").setAsCurrency(K("121"));
    p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
    p.S091.FieldByName("MENA").setAsString("CZK");
    p.S091.FieldByName("SKLAD").setAsInteger(1);
    p.S091.Post();
    p.S092.Append();
    p.S092.FieldByName("SKLAD").setAsInteger(1);
    p.S092.FieldByName("CISLO").setAsString("SROUB");
    p.S092.FieldByName("NAZEV").setAsString(u("Šroub"));
    p.S092.FieldByName("MJ").setAsString("ks");
    p.S092.FieldByName("DRUH").setAsString("1");
    p.S092.FieldByName("MNOZ").setAsCurrency(K("1"));
    p.S092.FieldByName("CENA").setAsCurrency(K("100"));
    p.S092.FieldByName("PCENA").setAsCurrency(K("100"));
    p.S092.FieldByName("PCENAD").setAsCurrency(K("121"));
    p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
    p.S092.Post();
    TS003Rec s003;
    s003.Typ = QLatin1String(typ);
    s003.DanDokl = QLatin1String(danDokl);
    stock::doklady::OknoDokladu okno;
    okno.zmena1 = u("Zápis");
    stock::doklady::SestavovacDokladu s(tr, p, s003, okno);
    s.Zapis();
    tr.commit();
}

// The book from the main menu, on document `doklad`.
QDate dnesServeru() { return stock::knihadokladu::DnesServeru(DataModule1->pFIBDBData); }

struct SkladDoklady : ::testing::Test {
    void SetUp() override
    {
        proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub', 'ks', '1')"));
        ulozene = TS001.Obdobi;
        opravy = TS001.OpravyDok;
    }
    void TearDown() override
    {
        TS001.Obdobi = ulozene;
        TS001.OpravyDok = opravy;
    }
    UzivatelskyProgram p;
    int32_t ulozene = 0;
    int16_t opravy = 0;
};

// The first open period is February 2024: a January document can be neither
// corrected nor cancelled; a March one is cancelled once, keeps its row and
// says so the second time.
TEST_F(SkladDoklady, AClosedPeriodRefusesAndAnOpenOneCancelsOnce)
{
    zapisDoklad(240001, "10", "NA", "0", QDate(2024, 1, 15));
    zapisDoklad(240002, "10", "NA", "0", QDate(2024, 3, 15));
    TS001.Obdobi = 202402;
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->btnZrusit->text(), QStringLiteral("STORNO"));
    EXPECT_EQ(k->windowTitle(), u("Příjemky, výdejky - %1/%2").arg(TS001.Mes).arg(TH002.Rok.str()));

    p.odpovedi().clear();
    naDoklad(k, 240001);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Doklad je z uzavřeného období - nelze provést opravu !")});
    EXPECT_FALSE(p.okno<TFormS24>());
    p.odpovedi().clear();
    klikni(k->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("V uzavřeném období nelze stornovat doklady !")});

    p.odpovedi().clear();
    naDoklad(k, 240002);
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Opravdu chcete doklad 240002 stornovat ?"), u("STORNO bylo provedeno !")}));
    EXPECT_EQ(radky(u("select DOKLAD, BS, NAZEVDO from S021 order by DOKLAD")),
              (QStringList{u("240001|N|Železářství Novák"), u("240002|A|* STORNO * Železářství Novák")}));
    EXPECT_EQ(k->aktualniDoklad(), 240002) << "the list stays on the cancelled document";

    // Enter shows the document with its line on the detail page.
    k->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    zpracuj();
    ASSERT_EQ(k->PageControl1->currentIndex(), TFormS13::StrDetail);
    EXPECT_TRUE(k->LabelHlava->text().contains(u("Doklad: 240002"))) << k->LabelHlava->text().toStdString();
    EXPECT_TRUE(k->LabelHlava->text().contains(u("STORNO")));
    ASSERT_EQ(k->DatS022->RecordCount(), 1);
    EXPECT_EQ(k->DatS022->FieldText(QStringLiteral("CISLO")), u("SROUB"));
    k->PageControl1->setCurrentIndex(TFormS13::StrSeznam);
    zpracuj();

    p.odpovedi().clear();
    klikni(k->btnZrusit);
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Doklad je již stornován !")});
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{"2"}) << "no document row is ever deleted";
}

// The correction of an issue list blocks the list for the correcting user
// and logs it; another workstation's F9 on it is refused while it is
// blocked, and so is its F9 on a receipt another workstation corrects.
TEST_F(SkladDoklady, ACorrectedIssueListIsBlockedForOtherWorkstations)
{
    const QDate dnes = dnesServeru();
    zapisDoklad(250001, "59", "PR", "4", dnes);
    zapisDoklad(250002, "10", "NA", "0", dnes);
    TS001.Obdobi = 0;
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    p.odpovedi().clear();
    p.odpovedi().fallback = ui::No;
    naDoklad(k, 250001);
    {
        // whatever the correction window asks while it opens is left unanswered
        testsupport::ModalniSkript s;
        s.jinak([](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); });
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        zpracuj();
    }
    EXPECT_EQ(radky(u("select ROZVOZ from S021 where DOKLAD = 250001")), QStringList{QString::number(TH002.CU + 1000)});
    EXPECT_EQ(radky(u("select TEXT, CU from S071 where DOKLAD = 250001 and TEXT starting 'Blokace'")),
              QStringList{u("Blokace výdejního listu pro opravu dokladu|%1").arg(TH002.CU)});
    EXPECT_EQ(radky(u("select DOKLAD, CU, UZEL from S021Z")),
              QStringList{QStringLiteral("250001|%1|%2").arg(TH002.CU).arg(TH002.Uzel)});
    EXPECT_EQ(k->opravovanyDoklad, 250001);
    TFormS24* oprava = p.okno<TFormS24>();
    ASSERT_TRUE(oprava) << zpravy(p).toStdString();
    EXPECT_EQ(oprava->stav.DruhZap, 2);
    EXPECT_EQ(oprava->stav.OprDoklad, 250001);
    // The correction window goes; its lock goes with it, the block stays for its write.
    if (TFormS24* o = p.okno<TFormS24>()) delete o;
    zpracuj();
    EXPECT_TRUE(radky(u("select DOKLAD from S021Z")).isEmpty());

    // Another workstation's user (not the administrator) on another node.
    const int16_t cu = TH002.CU, kod = TH002.Kod, uzel = TH002.Uzel;
    TH002.CU = 7;
    TH002.Kod = 3;
    TH002.Uzel = uzel + 1;
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Doklad vznikl na jiném uzlu !"
    naDoklad(k, 250001);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Doklad vznikl na jiném uzlu !\rOpravdu chcete doklad opravit ?"),
                           u("Právě probíhá výdej nebo oprava dokladu,\rvýdejní list není možné opravit !")}));

    // A receipt the first workstation holds for its correction.
    ASSERT_TRUE(stock::knihadokladu::ZamkniProOpravu(DataModule1->pFIBDBData, 250002, false, cu, uzel));
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    naDoklad(k, 250002);
    UzivatelskyProgram::klavesa(Qt::Key_F9);
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts().last(), stock::knihadokladu::TextZamceno());
    EXPECT_FALSE(p.okno<TFormS24>());
    EXPECT_EQ(radky(u("select DOKLAD, CU from S021Z")), QStringList{QStringLiteral("250002|%1").arg(cu)});
    TH002.CU = cu;
    TH002.Kod = kod;
    TH002.Uzel = uzel;
}

// With corrections of older documents restricted, yesterday's document (by
// the server's day) asks for the correction password; a wrong one, or none
// kept for the user, refuses with both dates.
TEST_F(SkladDoklady, AnOlderDocumentNeedsTheCorrectionPassword)
{
    const QDate dnes = dnesServeru();
    zapisDoklad(260001, "10", "NA", "0", dnes.addDays(-1));
    TS001.Obdobi = 0;
    TS001.OpravyDok = 1;
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    const QString odmitnuti = u("Nemáte oprávnění pro opravy starších dokladů !\rDatum dokladu: %1, aktuální datum: %2")
                                  .arg(dnes.addDays(-1).toString(QStringLiteral("dd.MM.yyyy")), dnes.toString(QStringLiteral("dd.MM.yyyy")));
    const auto ulozeneHeslo = TH002.HesloF9;
    struct Pripad {
        const char* nazev;
        const char* heslo;      // the user's correction password, "" none
        const char* napsane;    // what is typed into the dialog
    } pripady[] = {{"a wrong password", "TAJNE", "JINE"}, {"no password kept", "", nullptr}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TH002.HesloF9 = OtiskHesla(QLatin1String(c.heslo));
        p.odpovedi().clear();
        naDoklad(k, 260001);
        testsupport::ModalniSkript s;
        if (c.napsane) {
            s.pak([&](QWidget* w) {
                auto* e = w->findChild<QLineEdit*>();
                ASSERT_TRUE(e);
                testsupport::napisAOdesli(e, QLatin1String(c.napsane));
            });
        }
        UzivatelskyProgram::klavesa(Qt::Key_F9);
        zpracuj();
        EXPECT_EQ(p.odpovedi().texts(), QStringList{odmitnuti});
        EXPECT_FALSE(p.okno<TFormS24>());
        EXPECT_TRUE(radky(u("select DOKLAD from S021Z")).isEmpty());
    }
    TH002.HesloF9 = ulozeneHeslo;
}

// Space marks documents: the panel shows their count and total and hides
// when none is marked; Shift+F2 opens a copy of the current document with the
// quantities of the opposite sign on "yes", of the same sign on "no".
TEST_F(SkladDoklady, MarksAreSummedAndShiftF2CopiesTheDocument)
{
    zapisDoklad(270001, "10", "NA", "0", QDate(2024, 3, 15));
    zapisDoklad(270002, "10", "NA", "0", QDate(2024, 3, 16));
    // a receipt written on another node
    const int16_t uzel = TH002.Uzel;
    TH002.Uzel = uzel + 1;
    zapisDoklad(270003, "10", "NA", "0", QDate(2024, 3, 17));
    TH002.Uzel = uzel;
    TS001.Obdobi = 0;
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    // "Podle původu": this node's documents only, then all again.
    auto seznam = [&] {
        QStringList l;
        k->pFIBDataSet1->FetchAll();
        for (int r = 0; r < k->pFIBDataSet1->RecordCount(); ++r)
            l << k->pFIBDataSet1->text(r, k->pFIBDataSet1->fieldIndex(QStringLiteral("DOKLAD")));
        l.sort();
        return l;
    };
    klikni(k->RadioGroupUzel->button(1));
    EXPECT_EQ(seznam(), (QStringList{"270001", "270002"}));
    klikni(k->RadioGroupUzel->button(0));
    EXPECT_EQ(seznam(), (QStringList{"270001", "270002", "270003"}));
    for (int64_t d : {270001, 270002}) {
        naDoklad(k, d);
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    EXPECT_TRUE(k->LabelOznaceno->isVisibleTo(k));
    EXPECT_EQ(k->LabelOznaceno->text(), u("Označeno: 2\nCelkem: 242,00"));
    EXPECT_EQ(k->celkKc.toString(2), "242.00");
    naDoklad(k, 270001);
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    EXPECT_EQ(k->celkKc.toString(2), "121.00");
    naDoklad(k, 270002);
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    EXPECT_FALSE(k->LabelOznaceno->isVisibleTo(k));

    const struct {
        ui::Answer odpoved;
        const char* mnoz;
    } pripady[] = {{ui::Yes, "-1.00"}, {ui::No, "1.00"}};
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.mnoz);
        p.odpovedi().clear();
        p.odpovedi().answer(c.odpoved);
        naDoklad(k, 270002);
        {
            testsupport::ModalniSkript s;
            s.jinak([](QWidget* w) { if (auto* d = qobject_cast<QDialog*>(w)) d->reject(); });
            UzivatelskyProgram::klavesa(Qt::Key_F2, Qt::ShiftModifier);
            zpracuj();
        }
        ASSERT_FALSE(p.odpovedi().texts().isEmpty());
        EXPECT_EQ(p.odpovedi().texts().first(), u("Obrátit znaménko množství ?"));
        TFormS21* pohyb = p.okno<TFormS21>();
        ASSERT_TRUE(pohyb) << zpravy(p).toStdString();
        // the copy took the current document's line, its quantity signed as answered
        EXPECT_EQ(pohyb->stav.OprDoklad, 270002);
        ASSERT_EQ(pohyb->pamet.S092.RecordCount(), 1);
        pohyb->pamet.S092.First();
        EXPECT_EQ(pohyb->pamet.S092.FieldByName("CISLO").AsString(), "SROUB");
        EXPECT_EQ(pohyb->pamet.S092.FieldByName("MNOZ").AsCurrency().toString(2), c.mnoz);
        delete pohyb;
        zpracuj();
    }
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{"3"});
}

} // namespace skladdoklady_test
