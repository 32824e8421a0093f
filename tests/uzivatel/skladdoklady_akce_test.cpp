// The action menu of "Sklady → Příjemky, výdejky" as its user works it: a cash
// sale on an open statement turned into a card sale from the menu (the
// statement's takings move, the change log names it), and the same user
// without the right to correct stock documents refused before anything is
// written.
#include <gtest/gtest.h>
#include <QAction>
#include "books/seznamknihy.h"
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include "platform/db/query.h"
#include "shared/context/datamodule1.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "stock/karty/kontext.h"
#include "stock/knihadokladu/forms13.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "platform/programtime.h"

using testsupport::UzivatelskyProgram;

namespace skladdoklady_akce_test {

using namespace cesta;

// The parse result is dereferenced without a check, so the text must be a valid amount such as
// "1210".
Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// A cash sale of one line written as the stock-movement window writes it, on
// statement `vypis`, and its takings row in that statement's cash journal.
void prodejZaHotove(int64_t doklad, const char* celkem, int64_t vypis)
{
    // The statement number goes into this record and again into the S017 row below, so the
    // document and its takings belong to one statement.
    TS003Rec s003;
    s003.Typ = "PR";
    s003.DanDokl = "2";
    s003.TypDPH = "415";
    s003.Vypis = vypis;
    s003.DPH2 = 21;
    stock::doklady::OknoDokladu okno;
    okno.zmena1 = "Zápis";
    // One transaction carries the document and its S017 row. Both reach the database together at
    // the commit on the last line, after which the book's own queries can see them.
    db::Transaction tr(DataModule1->pFIBDBData);
    stock::doklady::PametDokladu p;
    stock::doklady::DefinujPametDokladu(tr, p);
    // Set on the transaction before Zapis. The tests insert the item SROUB but receive no stock of
    // it before this sale.
    stock::obejdiKarty(tr, true);
    p.S091.Append();
    p.S091.FieldByName("DOKLAD").setAsInteger(doklad);
    p.S091.FieldByName("DP").setAsString("56");
    p.S091.FieldByName("DATUM").setAsDate(programtime::today());
    p.S091.FieldByName("NAZEVDO").setAsString(u("Hotovostní prodej"));
    // The header total equals the single line below: one piece at `celkem`, for example 1 × 1210 =
    // 1210.
    p.S091.FieldByName("FAKTCELK").setAsCurrency(K(celkem));
    p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
    p.S091.FieldByName("MENA").setAsString("CZK");
    p.S091.FieldByName("SKLAD").setAsInteger(1);
    // This is the cash payment that the first test's command asks about and then replaces with the
    // card code from TS002.
    p.S091.FieldByName("FORMAUHR").setAsString("H");
    p.S091.Post();
    p.S092.Append();
    p.S092.FieldByName("SKLAD").setAsInteger(1);
    p.S092.FieldByName("CISLO").setAsString("SROUB");
    p.S092.FieldByName("NAZEV").setAsString(u("Šroub"));
    p.S092.FieldByName("MJ").setAsString("ks");
    p.S092.FieldByName("DRUH").setAsString("1");
    p.S092.FieldByName("MNOZ").setAsCurrency(K("1"));
    p.S092.FieldByName("CENA").setAsCurrency(K(celkem));
    p.S092.FieldByName("PCENA").setAsCurrency(K(celkem));
    p.S092.FieldByName("PCENAD").setAsCurrency(K(celkem));
    p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
    p.S092.FieldByName("TYP2").setAsString("1");
    p.S092.Post();
    stock::doklady::SestavovacDokladu(tr, p, s003, okno).Zapis();
    // The whole amount starts in TRZBY and TRZBYK is not filled, so a later 0|1210 can only come
    // from the menu command moving it.
    db::Query q(tr, u("insert into S017 (VYPIS, TYP, DATUM, DOKLAD, KNIHA, UZEL, CU, TRZBY) "
                      "values (:V, 'PR', current_timestamp, :D, 1, 1, 0, :K)"));
    q.ParamByName("V").setInt64(vypis);
    q.ParamByName("D").setInt64(doklad);
    q.ParamByName("K").setCurrency(K(celkem));
    q.ExecQuery();
    tr.commit();
}

// The action menu opened with Ctrl+F8 over the list, and its item run.
void akce(TFormS13* kniha, const char* polozka)
{
    // The key press names no widget, so the list must hold the focus for Ctrl+F8 to reach it.
    kniha->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(kniha->MenuF8->isVisible());
    QAction* a = kniha->MenuF8->findChild<QAction*>(QString::fromLatin1(polozka));
    ASSERT_TRUE(a);
    // Triggering a disabled action does nothing, so it is caught here by name instead of showing
    // up later as missing results. A failed ASSERT leaves only this helper; the calling test goes
    // on.
    ASSERT_TRUE(a->isVisible() && a->isEnabled()) << polozka;
    // The popup is closed first so that it is not still open when the command shows its own
    // dialog.
    kniha->MenuF8->close();
    a->trigger();
    zpracuj();
}

TEST(UzivatelSkladoveDoklady, CashSaleBecomesACardSaleFromTheActionMenuOnlyWithTheRight)
{
    UzivatelskyProgram p;
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('SROUB', 'Šroub', 'ks', '1', '10')"));
    prodejZaHotove(1001, "1210", 12);
    p.odpovedi().clear();

    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* kniha = p.okno<TFormS13>();
    ASSERT_TRUE(kniha);
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QStringLiteral("1001")}));

    // The answer is queued before the command runs, because the question comes up inside
    // trigger().
    p.odpovedi().answer(ui::Yes);
    akce(kniha, "mnuCF8_5");
    EXPECT_EQ(p.odpovedi().texts(),
              (QStringList{u("Doklad je zapsán s úhradou za hotové !\rOpravdu chcete změnit typ úhrady na platební kartu ?"),
                           u("Byla provedena změna typu úhrady !")}));
    // The document kind stays 56; only the payment form moves, compared with the configured card
    // code rather than a fixed text.
    EXPECT_EQ(radky(u("select DP, FORMAUHR, KODOZ, BH from S021 where DOKLAD = 1001")),
              QStringList{u("56|") + TS002.PPForUhrKa.trimmed() + u("|901|A")});
    EXPECT_EQ(radky(u("select TRZBY, TRZBYK from S017 where DOKLAD = 1001 and TYP = 'PR'")), QStringList{u("0|1210")});
    EXPECT_EQ(radky(u("select TABULKA, KLICE, POPISZMENY from H005 where ZMENA = 'Oprava typu úhrady'")),
              QStringList{u("S021|1001|Za hotové -> plat.karta")});

    // Without the right F9 on S021 the command writes nothing.
    testsupport::proved(p.instalace().sysDb(),
                        u("update or insert into H012 (CU, TABULKA, KOD, PRAVO) values (0, 'S021', 'F9', 'N') "
                          "matching (CU, TABULKA, KOD)"));
    // The right was written straight into the table, so the rights are read again, queries
    // prepared first, before the command is tried.
    FormH02->pripravDotazy();
    FormH02->NactiVzorPrav();
    p.odpovedi().clear();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QStringLiteral("1001")}));
    akce(kniha, "mnuCF8_5");
    // The whole list is compared: the refusal is the only message, so the confirmation question
    // was not asked this time.
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nemáte oprávnění pro opravy !")});
    EXPECT_EQ(radky(u("select TRZBY, TRZBYK from S017 where DOKLAD = 1001 and TYP = 'PR'")), QStringList{u("0|1210")});
}

// Two documents marked with Space get one note typed into the note dialog,
// quotes and all, and the transfer mark; the third document keeps its own.
TEST(UzivatelSkladoveDoklady, MarkedDocumentsGetANoteAndTheTransferMark)
{
    UzivatelskyProgram p;
    testsupport::proved(DataModule1->pFIBDBData,
                        u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('SROUB', 'Šroub', 'ks', '1', '10')"));
    for (int64_t d : {2001, 2002, 2003}) prodejZaHotove(d, "100", 12);
    // Every document starts with both marks at A, so an N at the end can only come from the
    // transfer command.
    testsupport::proved(DataModule1->pFIBDBData, u("update S021 set BH = 'A', BP = 'A'"));
    p.odpovedi().clear();
    ASSERT_TRUE(p.menu({u("Sklady"), u("Příjemky, výdejky")}));
    auto* kniha = p.okno<TFormS13>();
    ASSERT_TRUE(kniha);
    for (int64_t d : {2001, 2003}) {
        ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QString::number(d)}));
        kniha->DBGrid1->setFocus();
        UzivatelskyProgram::klavesa(Qt::Key_Space);
        zpracuj();
    }
    // Both the note dialog's title and the transfer message below repeat this count.
    ASSERT_EQ(kniha->f5key.size(), 2);

    // The apostrophe, double quotes and dashes would break an SQL text put together by hand; the
    // note must come back character for character.
    const QString poznamka = u("Vrátit \"celé\" Nováková'; --");
    QString titulek;
    {
        // The script has to exist before the command, since the modal dialog holds trigger() until
        // it is closed. The title is kept in a variable because it is checked after the dialog has
        // gone.
        testsupport::ModalniSkript s;
        s.pak([&](QWidget* w) {
            titulek = w->windowTitle();
            QLineEdit* e = w->findChild<QLineEdit*>();
            ASSERT_TRUE(e);
            // Selecting everything makes the typed note replace the field's content instead of
            // joining it.
            e->selectAll();
            testsupport::napisAOdesli(e, poznamka);
        });
        akce(kniha, "mnu_CF8_Pozn");
    }
    EXPECT_EQ(titulek, u("Nastavení poznámky označených dokladů (2)"));
    // Nothing is marked again here: the marks outlive the note command, and the message still
    // counts 2.
    akce(kniha, "mnuCF8_6");
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Označené doklady (2) byly přeneseny (označeny pro přenos).")});
    // 2002 lies between the marked documents and keeps an empty note and A|A, which shows that the
    // commands follow the marks and not a range.
    EXPECT_EQ(radky(u("select DOKLAD, POZNAMKA, BH, BP from S021 order by DOKLAD")),
              (QStringList{u("2001|") + poznamka + u("|N|N"), u("2002||A|A"), u("2003|") + poznamka + u("|N|N")}));
}

} // namespace skladdoklady_akce_test
