// The printouts of the stock document book as its user gets them: documents
// written as the stock-movement window writes them (the document composer),
// the book's print list (F6) and one of its entries shown in the preview,
// saved as a PDF whose text is read back. Each printout must show what a
// bookkeeper looks for on it: the document's number, its partner, its lines
// and its total; the route sheet its route and documents, the loading
// summary its items with their quantities summed over the route.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include "books/seznamknihy.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/dialogs/formtd1.h"
#include "stock/doklady/pamet.h"
#include "stock/doklady/sestavovac.h"
#include "stock/knihadokladu/forms13.h"
#include "support/modalni.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include "support/soubory.h"
#include "support/uzivatel.h"
#include "uzivatel/cesta.h"
#include "uzivatel/knihadokladu.h"
#include "platform/programtime.h"

namespace predlohy_test {

using namespace cesta;
using knihadokladu::kniha;
using knihadokladu::naDoklad;
using testsupport::UzivatelskyProgram;

Currency K(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

struct Doklad {
    int64_t cislo;
    const char* dp;   // the movement type: 51 invoice, 52 delivery note, 56 cash sale
    const char* danDokl;
    QString partner, ulice, misto;
    Currency mnoz;
    int radku = 1;   // lines of `mnoz` screws each
};

// A sale of screws at 100 Kč + 21 % VAT a piece, written as the movement window writes it.
void zapis(const Doklad& d)
{
    db::Transaction tr(DataModule1->pFIBDBData);
    tr.start();
    stock::doklady::PametDokladu p;
    stock::doklady::DefinujPametDokladu(tr, p);
    const Currency kusu = d.mnoz * Currency::fromInt(d.radku);
    const Currency zaklad = kusu * K("100");
    const Currency dph = kusu * K("21");
    p.S091.Append();
    p.S091.FieldByName("DOKLAD").setAsInteger(d.cislo);
    p.S091.FieldByName("DP").setAsString(QLatin1String(d.dp));
    p.S091.FieldByName("DATUM").setAsDate(programtime::today());
    p.S091.FieldByName("NAZEVDO").setAsString(d.partner);
    p.S091.FieldByName("NAZEV1").setAsString(d.partner);
    p.S091.FieldByName("ULICE").setAsString(d.ulice);
    p.S091.FieldByName("MISTO").setAsString(d.misto);
    p.S091.FieldByName("PSC").setAsString(d.misto.isEmpty() ? QString() : QStringLiteral("602 00"));
    p.S091.FieldByName("KCBD2").setAsCurrency(zaklad);
    p.S091.FieldByName("KCDPH2").setAsCurrency(dph);
    p.S091.FieldByName("DPH2").setAsCurrency(K("21"));
    p.S091.FieldByName("FAKTCELK").setAsCurrency(zaklad + dph);
    p.S091.FieldByName("KURZ").setAsCurrency(K("1"));
    p.S091.FieldByName("MENA").setAsString("CZK");
    p.S091.FieldByName("SKLAD").setAsInteger(1);
    p.S091.Post();
    for (int i = 0; i < d.radku; ++i) {
        p.S092.Append();
        p.S092.FieldByName("SKLAD").setAsInteger(1);
        p.S092.FieldByName("CISLO").setAsString("SROUB");
        p.S092.FieldByName("NAZEV").setAsString(u("Šroub M8"));
        p.S092.FieldByName("POPIS").setAsString(u("Šroub M8 x 40 pozinkovaný"));
        p.S092.FieldByName("MJ").setAsString("ks");
        p.S092.FieldByName("DRUH").setAsString("1");
        p.S092.FieldByName("MNOZ").setAsCurrency(d.mnoz);
        p.S092.FieldByName("CENA").setAsCurrency(K("60"));
        p.S092.FieldByName("PCENA").setAsCurrency(K("100"));
        p.S092.FieldByName("PCENAD").setAsCurrency(K("121"));
        p.S092.FieldByName("SAZBADPH").setAsCurrency(K("21"));
        p.S092.FieldByName("TISKPARAM").setAsString("0000000000");
        p.S092.Post();
    }
    TS003Rec s003;
    s003.Typ = QStringLiteral("PR");
    s003.DanDokl = QLatin1String(d.danDokl);
    stock::doklady::OknoDokladu okno;
    okno.zmena1 = u("Zápis");
    stock::doklady::SestavovacDokladu(tr, p, s003, okno).Zapis();
    tr.commit();
}

// F6, the entry `sestava` of the print list, the preview saved as `jmeno`.pdf
// in `slozka`; the PDF's text (in the page's layout when `rozvrzeni`), empty
// when none was written.
QString tiskni(UzivatelskyProgram& p, TFormS13* k, const char* sestava, const QString& slozka, const QString& jmeno,
               bool rozvrzeni = false)
{
    p.odpovedi().clear();
    {
        testsupport::ModalniSkript s;
        s.pak(testsupport::nahledSestavy(QString::fromLatin1(sestava)));
        s.pak(ulozNahled(slozka, jmeno));
        klikni(k->btnF6);
        zpracuj();
    }
    const QString pdf = QDir(slozka).filePath(jmeno + QStringLiteral(".pdf"));
    EXPECT_TRUE(QFileInfo::exists(pdf)) << sestava << ": " << zpravy(p).toStdString();
    return QFileInfo::exists(pdf) ? testsupport::textPdf(pdf, rozvrzeni) : QString();
}

void obsahuje(const QString& text, const QStringList& co)
{
    for (const QString& c : co) EXPECT_TRUE(text.contains(c)) << c.toStdString() << " in\n" << text.toStdString();
}

// The tax documents of one sale each: the invoice to a partner, the cash-sale
// receipt and the delivery-note receipt without a buyer.
TEST(PredlohyKnihyDokladu, TaxDocumentsAndReceiptsShowTheirDocumentLinesAndTotal)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    const struct {
        const char* sestava;
        Doklad doklad;
        QStringList ocekavane;
    } pripady[] = {
        {"TSKLFAK1",
         {240001, "51", "1", u("Železářství Novák"), u("Nádražní 12"), u("Brno"), K("3")},
         {u("FAKTURA"), u("DAŇOVÝ DOKLAD"), u("240001"), u("Železářství Novák"), u("Nádražní 12"), u("Šroub M8"),
          u("300,00"), u("63,00"), u("363,00")}},
        {"TSKLPAR1", {240002, "56", "2", {}, {}, {}, K("2")}, {u("Paragon - daňový doklad"), u("240002"), u("Šroub"), u("K zaplacení celkem"), u("242,00")}},
        {"TSKLPAR5", {240003, "52", "0", {}, {}, {}, K("2")}, {u("Dodací list"), u("240003"), u("Šroub"), u("242,00")}},
    };
    UzivatelskyProgram p;
    QTemporaryDir vystup;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub M8', 'ks', '1')"));
    for (const auto& c : pripady) zapis(c.doklad);
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.sestava);
        naDoklad(k, c.doklad.cislo);
        const QString text = tiskni(p, k, c.sestava, vystup.path(), QLatin1String(c.sestava));
        obsahuje(text, c.ocekavane);
    }
}

// A route of two delivery notes made on the page "Rozvozy": its sheet lists
// both documents with their partners and addresses; its loading summary the
// screws once, with the quantities of both documents added up.
TEST(PredlohyKnihyDokladu, TheRouteSheetAndItsLoadingSummary)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    QTemporaryDir vystup;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub M8', 'ks', '1')"));
    zapis({240011, "52", "0", u("Železářství Novák"), u("Nádražní 12"), u("Brno"), K("3")});
    zapis({240012, "52", "0", u("Stavebniny \"U Lípy\""), u("Lipová 7"), u("Kuřim"), K("4")});
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240011);
    k->OznacVetu();
    naDoklad(k, 240012);
    k->OznacVetu();
    k->PageControl1->setCurrentWidget(k->TabRozvozy);
    zpracuj();
    ASSERT_TRUE(k->naStranceRozvozu());
    p.odpovedi().clear();
    p.odpovedi().answer(ui::Yes);
    klikni(k->btnNova);
    zpracuj();
    ASSERT_TRUE(k->porizeniRozvozu) << zpravy(p).toStdString();
    const QString rozvoz = k->editRozvoz->text();
    napis(k->editJmeno, u("Jan Dvořák"));
    p.odpovedi().clear();
    klikni(k->btnZapsat);
    zpracuj();
    ASSERT_FALSE(k->porizeniRozvozu) << zpravy(p).toStdString();
    ASSERT_EQ(radky(u("select count(*) from S021 where ROZVOZ = ") + rozvoz), QStringList{u("2")});

    const QString list = tiskni(p, k, "TSKROZ11", vystup.path(), QStringLiteral("rozvoz"));
    obsahuje(list, {u("Rozvozový list"), rozvoz, u("Jan Dvořák"), u("240011"), u("240012"), u("Železářství Novák"),
                    u("Stavebniny \"U Lípy\""), u("Nádražní 12"), u("Kuřim"), u("363,00"), u("847,00")});

    const QString souhrn = tiskni(p, k, "TSKROZ21", vystup.path(), QStringLiteral("nakladka"), true);
    obsahuje(souhrn, {u("Souhrn nakládky"), rozvoz, u("Jan Dvořák")});
    // one row of the screws: 3 + 4 of them to load
    const QRegularExpression radek(u("SROUB +Šroub M8 +Šroub M8 x 40 pozinkovaný +7(,0+)? +ks"));
    EXPECT_EQ(souhrn.count(radek), 1) << souhrn.toStdString();
    EXPECT_FALSE(souhrn.contains(u("240011"))) << "the summary adds the items up, it lists no documents";
}

// An invoice of eighty lines runs on to a second page: every line is printed,
// the recapitulation and the total once, after the last line.
TEST(PredlohyKnihyDokladu, ALongInvoiceRunsOnToTheNextPage)
{
    if (!testsupport::maProgram(QStringLiteral("pdftotext"))) GTEST_SKIP() << "no pdftotext";
    UzivatelskyProgram p;
    QTemporaryDir vystup;
    proved(u("insert into S010 (CISLO, NAZEV, MJ, DRUH) values ('SROUB', 'Šroub M8', 'ks', '1')"));
    zapis({240021, "51", "1", u("Železářství Novák"), u("Nádražní 12"), u("Brno"), K("1"), 80});
    TFormS13* k = kniha(p);
    ASSERT_TRUE(k);
    naDoklad(k, 240021);
    const QString text = tiskni(p, k, "TSKLFAK1", vystup.path(), QStringLiteral("dlouha"), true);
    EXPECT_EQ(text.count(QRegularExpression(u("SROUB +Šroub M8 .* 1,00 +ks +100,00 +21 +100,00"))), 80) << text.toStdString();
    EXPECT_EQ(text.count(u("Celkem k úhradě:")), 1);
    const QStringList stranky = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(stranky.size(), 2) << text.toStdString();
    EXPECT_TRUE(stranky.last().contains(QRegularExpression(u("Celkem k úhradě: +9\\D?680,00 +CZK"))))
        << stranky.last().toStdString();
}

} // namespace predlohy_test
