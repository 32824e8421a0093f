// The action menu of "Sklady → Příjemky, výdejky" handing documents on, as its
// user works it from a fresh first start: a sale on invoice typed in "Sklady →
// Pohyb zásob" sent to the partner firm it names (the stock document's three
// files and the invoice's two, their rows read back), a cash sale without an
// invoice (its three files alone), a partner without sending (a message, no
// file); the year's issue lists marked and shown; the items of a document
// marked in the item book.
#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include "accounting/faktury/formu13.h"
#include "platform/db/columns.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "stock/karty/kontext.h"
#include "stock/knihadokladu/forms13.h"
#include "stock/pohyb/forms21.h"
#include "stock/polozky/forms11.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "uzivatel/radkypohybu.h"
#include "platform/programtime.h"

namespace skladdoklady_vymena_test {

using testsupport::UzivatelskyProgram;
using namespace cesta;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// What the user wrote earlier through the items book: two items on stock.
void polozky()
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('VRTACKA', 'Vrtačka', 'Příklepová', 'ks', '1', '30', '1', '2', 1500, 2000, 2420)"));
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, DRUH, SK, TYP1, TYPD, CENA, PCENA, PCENAD)"
             " values ('VRTAK', 'Vrták', 'Do betonu 8 mm', 'ks', '1', '30', '1', '2', 40, 100, 121)"));
    for (const char* c : {"VRTACKA", "VRTAK"})
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, MJ, MNOZ, KMNOZ, CENA, PCENA, PCENAD)"
                 " select 1, CISLO, NAZEV, MJ, 100, 0, CENA, PCENA, PCENAD from S010 where CISLO = '%1'")
                   .arg(QLatin1String(c)));
}

// A document of movement type `dp` (kind `typ`) with one line of VRTAK, as
// another workstation's movement window wrote it.
void doklad(int64_t cislo, const char* dp, const char* typ, const char* danDokl, const char* nazevDO)
{
    TS003Rec s003;
    s003.Typ = typ;
    s003.DanDokl = danDokl;
    s003.TypDPH = "415";
    s003.DPH2 = 21;
    stock::doklady::OknoDokladu okno;
    okno.zmena1 = "Zápis";
    db::Transaction tr(DataModule1->pFIBDBData);
    stock::doklady::PametDokladu p;
    stock::doklady::DefinujPametDokladu(tr, p);
    stock::obejdiKarty(tr, true);
    p.S091.Append();
    p.S091.FieldByName("DOKLAD").setAsInteger(cislo);
    p.S091.FieldByName("DP").setAsString(dp);
    p.S091.FieldByName("DATUM").setAsDate(programtime::today());
    p.S091.FieldByName("NAZEVDO").setAsString(u(nazevDO));
    p.S091.FieldByName("FAKTCELK").setAsCurrency(K("121"));
    p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
    p.S091.FieldByName("MENA").setAsString("CZK");
    p.S091.FieldByName("SKLAD").setAsInteger(1);
    p.S091.FieldByName("FORMAUHR").setAsString("H");
    p.S091.Post();
    p.S092.Append();
    p.S092.FieldByName("SKLAD").setAsInteger(1);
    p.S092.FieldByName("CISLO").setAsString("VRTAK");
    p.S092.FieldByName("NAZEV").setAsString(u("Vrták"));
    p.S092.FieldByName("MJ").setAsString("ks");
    p.S092.FieldByName("DRUH").setAsString("1");
    p.S092.FieldByName("MNOZ").setAsCurrency(K("1"));
    p.S092.FieldByName("CENA").setAsCurrency(K("100"));
    p.S092.FieldByName("PCENA").setAsCurrency(K("100"));
    p.S092.FieldByName("PCENAD").setAsCurrency(K("121"));
    p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
    p.S092.FieldByName("TYP2").setAsString("1");
    p.S092.Post();
    stock::doklady::SestavovacDokladu(tr, p, s003, okno).Zapis();
    tr.commit();
}

// The action menu opened with Ctrl+F8 over the list, and its item run.
void akce(TFormS13* kniha, const char* polozka)
{
    kniha->activateWindow();
    kniha->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(kniha->MenuF8->isVisible());
    QAction* a = kniha->MenuF8->findChild<QAction*>(QString::fromLatin1(polozka));
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->isVisible() && a->isEnabled()) << polozka;
    kniha->MenuF8->close();
    a->trigger();
    zpracuj();
}

// The rows of a saved exchange file, the named fields joined by "|".
QStringList obsah(const QString& soubor, const QStringList& pole)
{
    MemTable t(QStringLiteral("PF"));
    if (!t.loadFromFile(soubor)) return {u("neni: ") + soubor};
    QStringList r;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList v;
        for (const QString& p : pole) v << (t.hasField(p) ? t.FieldByName(p).AsString().trimmed() : u("?") + p);
        r << v.join(QLatin1Char('|'));
    }
    return r;
}

QStringList poleSouboru(const QString& soubor)
{
    MemTable t(QStringLiteral("PF"));
    if (!t.loadFromFile(soubor)) return {};
    QStringList r;
    for (int i = 0; i < t.fieldCount(); ++i) r << t.fieldDef(i).name.toUpper();
    return r;
}

QStringList sloupce(const char* tabulka)
{
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    QStringList r;
    for (const QString& s : db::tableColumns(tr, QString::fromLatin1(tabulka))) r << s.trimmed().toUpper();
    return r;
}

// The sale on invoice typed in "Pohyb zásob": two lines for "Železářství
// Kovář", written with Ctrl+Enter; its document and invoice numbers.
void prodejNaFakturu(UzivatelskyProgram& p, QString& cislo, QString& faktura)
{
    ASSERT_TRUE(p.menu({u("Sklady"), u("Pohyb zásob")}));
    auto* o = p.okno<TFormS21>();
    ASSERT_TRUE(o);
    napis(o->pole.value(QStringLiteral("DP")), QStringLiteral("51"));
    napis(o->pole.value(QStringLiteral("NAZEVDO")), u("Železářství Kovář"));
    for (const auto& [hledat, mnoz] : {std::pair{"vrtacka", "2"}, std::pair{"vrtak", "10"}}) {
        radkypohybu::novyRadek(o);
        radkypohybu::vezmiPolozku(o, QString::fromUtf8(hledat), QString::fromUtf8(mnoz));
        if (o->pamet.S092.state() != MemTable::State::Browse) ASSERT_TRUE(o->pamet.S092.Post());
    }
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);   // "Opravdu zapsat doklad ?"
    o->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_Return, Qt::ControlModifier);
    zpracuj();
    const QStringList zapsany = radky(u("select DOKLAD, FAKTURA from S021"));
    ASSERT_EQ(zapsany.size(), 1) << zpravy(p).toStdString();
    cislo = zapsany[0].section(QLatin1Char('|'), 0, 0);
    faktura = zapsany[0].section(QLatin1Char('|'), 1, 1);
    ASSERT_NE(faktura, u("0"));
    ASSERT_FALSE(faktura.isEmpty());
}

// The partner's exchange as the firm's administrator set it up: stock
// documents and invoices both into `slozka`.
void partner(const QString& slozka)
{
    for (const char* typ : {"SD", "FV"})
        testsupport::proved(DataModule1->pFIBDBData,
                            u("insert into HP05 (NAZEVDO, TYPKNIHY, VYSTUPZPUSOB, VYSTUPSLOZKA) values ('ŽELEZÁŘSTVÍ KOVÁŘ', :P1, 1, :P2)"),
                            {QString::fromLatin1(typ), slozka});
}

TEST(UzivatelSkladoveDoklady, ASaleWithItsInvoiceIsSentToThePartnerFirmItNames)
{
    UzivatelskyProgram p;
    polozky();
    QString cislo, faktura;
    ASSERT_NO_FATAL_FAILURE(prodejNaFakturu(p, cislo, faktura));
    // a cash sale of the same customer: no invoice
    doklad(9001, "56", "PR", "2", "Železářství Kovář");

    // ---- the book: a partner without sending gets nothing
    QTemporaryDir vymena;
    auto* kniha = knihadokladu::kniha(p);
    ASSERT_TRUE(kniha);
    knihadokladu::naDoklad(kniha, cislo.toLongLong());
    p.odpovedi().clear();
    akce(kniha, "mnu_CF8_10");
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Během odeslání dokladu došlo k chybě !")});
    EXPECT_TRUE(QDir(vymena.path()).isEmpty());

    // The partner's exchange as the firm's administrator set it up: stock
    // documents and invoices both into its exchange folder, first one that
    // climbs out of it.
    const QString ven = vymena.filePath(u("omega/../../jinam"));
    partner(ven);
    p.odpovedi().clear();
    akce(kniha, "mnu_CF8_10");
    const QString neplatna = u("Složka ") + ven + u(" pro výstup dokladů partnerské firmy není platná !");
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Během odeslání dokladu došlo k chybě !\r") + neplatna + u("\r") + neplatna});
    EXPECT_FALSE(QFileInfo::exists(vymena.filePath(u("../jinam"))));
    // the folder not made yet: made on the user's word
    const QString slozka = vymena.filePath(u("omega"));
    testsupport::proved(DataModule1->pFIBDBData, u("update HP05 set VYSTUPSLOZKA = :P1"), {slozka});
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    akce(kniha, "mnu_CF8_10");
    EXPECT_EQ(p.odpovedi().texts(), (QStringList{u("Složka ") + slozka + u(" není vytvořena !\rPřejete si složku vytvořit ?"),
                                                 u("Doklad ") + cislo + u(" byl odeslán !")}));
    const QDir d(slozka);
    QStringList cekano{u("FV1_") + faktura + u(".DAT"), u("FV2_") + faktura + u(".DAT"), u("SD1_") + cislo + u(".DAT"),
                       u("SD2_") + cislo + u(".DAT"), u("SD3_") + cislo + u(".DAT")};
    EXPECT_EQ(d.entryList(QDir::Files, QDir::Name), cekano);

    // The files hold the documents' own rows: every column of their tables,
    // the invoice's head with the own bank account's fields besides.
    const auto soubor = [&](const char* cast, const QString& c) { return d.filePath(QString::fromLatin1(cast) + c + u(".DAT")); };
    EXPECT_EQ(poleSouboru(soubor("SD1_", cislo)), sloupce("S021"));
    EXPECT_EQ(poleSouboru(soubor("SD2_", cislo)), sloupce("S022"));
    EXPECT_EQ(poleSouboru(soubor("SD3_", cislo)), (sloupce("S010") + QStringList{u("DOKLAD"), u("RADEK")}));
    EXPECT_EQ(poleSouboru(soubor("FV1_", faktura)), (sloupce("H023") + QStringList{u("CISLOUCTU"), u("SMER"), u("IBAN"), u("BIC")}));
    EXPECT_EQ(poleSouboru(soubor("FV2_", faktura)), sloupce("H024"));
    EXPECT_EQ(obsah(soubor("SD1_", cislo), {u("DOKLAD"), u("DP"), u("NAZEVDO"), u("FAKTURA")}),
              radky(u("select DOKLAD, DP, NAZEVDO, FAKTURA from S021 where DOKLAD = ") + cislo));
    EXPECT_EQ(obsah(soubor("SD2_", cislo), {u("RADEK"), u("CISLO"), u("MNOZ")}),
              (QStringList{u("1|VRTACKA|2"), u("2|VRTAK|10")}));
    EXPECT_EQ(obsah(soubor("SD3_", cislo), {u("DOKLAD"), u("RADEK"), u("CISLO"), u("POPIS")}),
              (QStringList{cislo + u("|1|VRTACKA|Příklepová"), cislo + u("|2|VRTAK|Do betonu 8 mm")}));
    EXPECT_EQ(obsah(soubor("FV1_", faktura), {u("FAKTURA"), u("VARSYM"), u("NAZEV"), u("FAKTCELK")}),
              radky(u("select FAKTURA, VARSYM, NAZEV, FAKTCELK from H023 where FAKTURA = ") + faktura));
    EXPECT_EQ(obsah(soubor("FV2_", faktura), {u("RADEK"), u("CISLO"), u("KCBD")}),
              radky(u("select RADEK, CISLO, KCBD from H024 where FAKTURA = ") + faktura + u(" order by RADEK")));
    EXPECT_EQ(obsah(soubor("FV2_", faktura), {u("CISLO")}).mid(0, 2), (QStringList{u("VRTACKA"), u("VRTAK")}));

    // ---- the cash sale: its stock document alone
    knihadokladu::naDoklad(kniha, 9001);
    p.odpovedi().clear();
    akce(kniha, "mnu_CF8_10");
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Doklad 9001 byl odeslán !")});
    cekano << u("SD1_9001.DAT") << u("SD2_9001.DAT") << u("SD3_9001.DAT");
    cekano.sort();
    EXPECT_EQ(d.entryList(QDir::Files, QDir::Name), cekano);
    // nothing in the database changed
    EXPECT_EQ(radky(u("select count(*) from S021")), QStringList{u("2")});
}

// The same sale's invoice sent from "Účetnictví → Faktury vystavené": the
// stock document it came from goes with it.
TEST(UzivatelSkladoveDoklady, AnIssuedInvoiceIsSentWithItsStockDocumentFromTheInvoiceBook)
{
    UzivatelskyProgram p;
    polozky();
    QString cislo, faktura;
    ASSERT_NO_FATAL_FAILURE(prodejNaFakturu(p, cislo, faktura));
    QTemporaryDir vymena;
    partner(vymena.path());
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* kniha = p.okno<TFormU13>();
    ASSERT_TRUE(kniha);
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {faktura}));
    kniha->activateWindow();
    kniha->DBGrid1->setFocus();
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);
    zpracuj();
    ASSERT_TRUE(kniha->MenuF8->isVisible());
    QAction* a = kniha->MenuF8->findChild<QAction*>(QStringLiteral("mnuF8_7"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(a->isVisible() && a->isEnabled());
    kniha->MenuF8->close();
    p.odpovedi().clear();
    a->trigger();
    zpracuj();
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Doklad ") + faktura + u(" byl odeslán !")});
    const QDir d(vymena.path());
    EXPECT_EQ(d.entryList(QDir::Files, QDir::Name),
              (QStringList{u("FV1_") + faktura + u(".DAT"), u("FV2_") + faktura + u(".DAT"), u("SD1_") + cislo + u(".DAT"),
                           u("SD2_") + cislo + u(".DAT"), u("SD3_") + cislo + u(".DAT")}));
    EXPECT_EQ(obsah(d.filePath(u("FV1_") + faktura + u(".DAT")), {u("FAKTURA"), u("DOKLAD"), u("NAZEV")}),
              QStringList{faktura + u("|") + cislo + u("|Železářství Kovář")});
    EXPECT_EQ(obsah(d.filePath(u("SD2_") + cislo + u(".DAT")), {u("CISLO")}), (QStringList{u("VRTACKA"), u("VRTAK")}));
}

TEST(UzivatelSkladoveDoklady, TheYearsIssueListsAreMarkedAndShown)
{
    UzivatelskyProgram p;
    polozky();
    doklad(3001, "56", "PR", "2", "Hotovostní prodej");
    auto* kniha = knihadokladu::kniha(p);
    ASSERT_TRUE(kniha);
    // without issue lists the list stays whole
    p.odpovedi().clear();
    akce(kniha, "mnuCF8_VL1");
    EXPECT_EQ(p.odpovedi().texts(), QStringList{u("Nebyly nalezeny žádné výdejní listy !")});
    EXPECT_EQ(kniha->zobrazit(), 0);
    EXPECT_TRUE(kniha->f5key.isEmpty());

    doklad(3002, "71", "SP", "0", "Dílna");
    doklad(3003, "72", "SP", "0", "Sklad dílny");
    kniha->btnObnovitClick(nullptr);
    zpracuj();
    // a mark the user set before goes
    knihadokladu::naDoklad(kniha, 3001);
    UzivatelskyProgram::klavesa(Qt::Key_Space);
    zpracuj();
    ASSERT_EQ(kniha->f5key, QStringList{u("3001")});
    p.odpovedi().clear();
    akce(kniha, "mnuCF8_VL1");
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(kniha->f5key, (QStringList{u("3002"), u("3003")}));
    EXPECT_EQ(kniha->zobrazit(), 1);
    EXPECT_EQ(kniha->pFIBDataSet1->RecordCount(), 2);
}

TEST(UzivatelSkladoveDoklady, TheItemsOfADocumentAreMarkedInTheItemBook)
{
    UzivatelskyProgram p;
    polozky();
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH, SK) values ('KLADIVO', 'Kladivo', 'ks', '1', '30')"));
    doklad(4001, "56", "PR", "2", "Hotovostní prodej");
    auto* kniha = knihadokladu::kniha(p);
    ASSERT_TRUE(kniha);
    knihadokladu::naDoklad(kniha, 4001);
    akce(kniha, "mnu_CF8_OznPol");
    auto* polozkyKniha = p.okno<TFormS11>();
    ASSERT_TRUE(polozkyKniha);
    EXPECT_EQ(polozkyKniha->f5key, QStringList{u("VRTAK")});
    EXPECT_EQ(polozkyKniha->zobrazit(), 1);
    EXPECT_EQ(polozkyKniha->pFIBDataSet1->RecordCount(), 1);
}

// The commands still to come stand greyed and say what comes.
TEST(UzivatelSkladoveDoklady, TheExportsStillToComeAreGreyedWithTheirReason)
{
    UzivatelskyProgram p;
    auto* kniha = knihadokladu::kniha(p);
    ASSERT_TRUE(kniha);
    for (const char* jmeno : {"mnuCF8_11", "mnuCF8_14", "mnuCF8_15", "mnuCF8_16"}) {
        QAction* a = kniha->MenuF8->findChild<QAction*>(QString::fromLatin1(jmeno));
        ASSERT_TRUE(a) << jmeno;
        EXPECT_FALSE(a->isEnabled()) << jmeno;
        EXPECT_TRUE(a->toolTip().contains(u("přibude"))) << jmeno;
    }
    // The order of a supplier's transport shows only where the installation uses it, greyed too.
    QAction* doprava = kniha->MenuF8->findChild<QAction*>(QStringLiteral("mnuCF8_17"));
    ASSERT_TRUE(doprava);
    const bool puvodne = Volby.ObjednavkaDopravyDodavatele;
    for (const bool volba : {false, true}) {
        Volby.ObjednavkaDopravyDodavatele = volba;
        kniha->MenuF8Popup();
        EXPECT_EQ(doprava->isVisible(), volba);
        EXPECT_FALSE(doprava->isEnabled());
        EXPECT_TRUE(doprava->toolTip().contains(u("přibude")));
    }
    Volby.ObjednavkaDopravyDodavatele = puvodne;
}

} // namespace skladdoklady_vymena_test
