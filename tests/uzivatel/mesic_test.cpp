// A bookkeeper's month, walked as the bookkeeper walks it: December 2026 of a
// monthly VAT payer from a fresh first start, every step through its window
// and menu command. The firm's identity in "Správce → Firmy", its bank
// account, the customer and the supplier in the address book; three issued
// invoices (one priced with VAT, one of goods to a customer in Germany) and
// two received ones, each posted; the
// bank's statement file read in and posted, paying the first invoice; the
// offset of the second against a received invoice of the same firm; the VAT
// return, the control statement and the EU summary report filed as XML (checked against the tax
// portal's official schemas and against the files kept beside this test); the balance sheet
// and the profit and loss of the month; then the year's end: December's
// monthly closing, the income tax, the year-end closing posted, the next year
// opened, and from the archive year its opening balances carried into it,
// whose balance sheet balances. The figures were worked by hand
// from the law: a change that moves one is a change of the month's books.
// This is the project's road test: a later road extends it rather than copy it.
#include "uzivatel/mesic_kroky.h"
#include "platform/xml.h"
#include "support/schemata.h"
#include "support/tiskovyseznam.h"
#include "support/pdftext.h"
#include <QInputDialog>
#include "shared/dialogs/formtd1.h"

namespace mesic {

using testsupport::UzivatelskyProgram;
using namespace cesta;

TEST(UzivatelMesic, DecemberOfAMonthlyVatPayerClosesFromTheFirstStart)
{
    if (!testsupport::maProgram(QStringLiteral("xmllint"))) GTEST_SKIP() << "no xmllint";
    // December 2026, whatever the day the suite runs: the figures are that month's
    testsupport::PevnyCas den(QDate(2026, 12, 15));
    UzivatelskyProgram p;
    p.odpovedi().clear();   // what the first start said
    QTemporaryDir prace;

    // ---- the firm: its identity, a monthly VAT payer, its year 2026
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"NAZEV", "Korvan Test s.r.o."},
                                               {"ULICE", "Hlavní 1"},
                                               {"MISTO", "Praha"},
                                               {"PSC", "11000"},
                                               {"ICO", "28154410"},
                                               {"DIC", "CZ28154410"},
                                               {"PLATCEDPH", "M"},
                                               {"ROK", "2026"}}));
    EXPECT_EQ(TH002.ICO.str().toStdString(), "28154410");
    EXPECT_EQ(TH002.PlatceDPH.str().toStdString(), "M");
    ASSERT_EQ(TH002.Rok.str().trimmed().toStdString(), "2026");

    // ---- what its VAT filings say of it: the tax office (Praha), the
    // activity, the name and the street; no local office (the fresh list of
    // them is empty)
    ASSERT_NO_FATAL_FAILURE(udajePodaniDPH(p, {{"KODFU", "451"},
                                               {"OKEC", "620000"},
                                               {"NAZEVPO1", "Korvan Test s.r.o."},
                                               {"ULICE", "Hlavní"},
                                               {"CPOP", "1"}}));
    EXPECT_EQ(vypis(u("select trim(KODFU), OKEC, NAZEVPO1, ULICE, CPOP from U001")), "451|620000|Korvan Test s.r.o.|Hlavní|1");

    // ---- its bank account, read from the bank's ABO files
    ASSERT_NO_FATAL_FAILURE(novyBankovniUcet(p, {{"CISLOUCTU", QStringLiteral("2000145399")},
                                                 {"SMER", QStringLiteral("0800")},
                                                 {"MENA", QStringLiteral("CZK")},
                                                 {"UCET", QStringLiteral("221000")},
                                                 {"ZPUSSI", QStringLiteral("1")},
                                                 {"PRIPSI", QStringLiteral("gpc")},
                                                 {"ZPUSSO", QStringLiteral("2")},
                                                 {"ADRESO", prace.path()},
                                                 {"JMENSO", QStringLiteral("PRIK")},
                                                 {"PRIPSO", QStringLiteral("KPC")}}));
    ASSERT_EQ(vypis(u("select KOD, CISLOUCTU, UCET, ZPUSSI from HC03")), "1|2000145399|221000|1");

    // ---- the customer and the supplier
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Dodavatel a.s.", "Průmyslová 5", "Praha", "19000", "26030110", "CZ26030110"}));

    // ---- FV1: 10 × 100,00 at 21 %
    const QString fv1 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Montáž"}, {"MNOZ", "10"},
                                                                         {"PCENA", "100"}, {"TYPDPH", "210"}}));
        },
        "1210,00", kDenFaktur);
    ASSERT_FALSE(fv1.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, ZAUCT, OBDOBIDPH from H023 where FAKTURA = ") + fv1), "1000|210|0|0|1210|A|202612");
    EXPECT_EQ(zauctovani("FV", fv1), "311000|343021|210 / 311000|602000|1000");

    // ---- FV2: 7 × 12,34 priced with VAT at 12 %: the line 86,38 (VAT
    // 86,38 × 12 / 112 = 9,26 once, base 77,12); the total rounded to
    // 86,00, the rounding -0,38 folded into the band (-0,34 / -0,04).
    const QString fv2 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Káva"}, {"MNOZ", "7"},
                                                                         {"TYPDPH", "215"}, {"PCENAD", "12,34"}}));
            // the line priced with VAT keeps its amount
            EXPECT_DOUBLE_EQ(k->U224.FieldByName("KCBD").AsCurrency().toDouble(), 77.12);
            EXPECT_DOUBLE_EQ(k->U224.FieldByName("KCDPH").AsCurrency().toDouble(), 9.26);
        },
        "86,00", kDenFaktur);
    ASSERT_FALSE(fv2.isEmpty()) << zpravy(p).toStdString();
    ASSERT_NE(fv2, fv1) << zpravy(p).toStdString();
    // the band after the rounding line, one rounding line
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, KCBD1, KCDPH1, FAKTCELK, ZAUCT, OBDOBIDPH from H023 where FAKTURA = ") + fv2), "0|0|76.78|9.22|86|A|202612");
    EXPECT_EQ(vypis(u("select count(*) from H024 where CISLO = 'ZAOK' and FAKTURA = ") + fv2), "1");
    EXPECT_EQ(zauctovani("FV", fv2), "311000|343015|9.22 / 311000|602000|76.78");

    // ---- FV3: goods to a customer in Germany, 1 × 10 000,00 of type 410
    // (a supply to another member state: no Czech VAT, reported in the EU
    // summary report)
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Kunde GmbH", "Hauptstraße 7", "München", "80331", "", "DE123456789"}));
    const QString fv3 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Lis"}, {"MNOZ", "1"},
                                                                         {"PCENA", "10000"}, {"TYPDPH", "410"}}));
        },
        "10000,00", kDenFaktur, "Kunde", "");
    ASSERT_FALSE(fv3.isEmpty()) << zpravy(p).toStdString();
    ASSERT_NE(fv3, fv2) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select DIC, FAKTCELK, ZAUCT, OBDOBIDPH from H023 where FAKTURA = ") + fv3), "DE123456789|10000|A|202612");
    EXPECT_EQ(vypis(u("select TYPDPH, KCBD from H024 where FAKTURA = ") + fv3), "410|10000");
    // goods sold: the receivable against the sales of goods, no VAT
    EXPECT_EQ(zauctovani("FV", fv3), "311000|604000|10000");

    // ---- both invoices sent to the customer as ISDOC files: the schema
    // takes them, they name the customer and carry the totals of the book
    {
        const QStringList isdoc = isdocFaktur(p, {fv1, fv2});
        ASSERT_EQ(isdoc.size(), 2);
        const char* celkem[] = {"1210", "86"};
        const char* dph[] = {"210", "9.22"};
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(isdoc[i].toStdString());
            EXPECT_EQ(testsupport::ChybySchematu(isdoc[i], testsupport::UradniSchema("isdoc-invoice-6.0.2.xsd")).toStdString(), "");
            const xml::Document d = xml::parseFile(isdoc[i]);
            ASSERT_FALSE(d.isNull());
            _xmlNode* strana = xml::child(xml::child(xml::child(d.root(), "AccountingCustomerParty"), "Party"), "PartyTaxScheme");
            EXPECT_EQ(xml::childText(strana, "CompanyID"), u("CZ27082440"));
            EXPECT_EQ(xml::childText(xml::child(d.root(), "LegalMonetaryTotal"), "PayableAmount"), QLatin1String(celkem[i]));
            EXPECT_EQ(xml::childText(xml::child(d.root(), "TaxTotal"), "TaxAmount"), QLatin1String(dph[i]));
            EXPECT_EQ(xml::childText(xml::child(d.root(), "LegalMonetaryTotal"), "PayableRoundingAmount"), u("0"));
        }
    }

    // ---- FP1 from the supplier: 10 000,00 + 2 100,00 at 21 %
    const QString fp1 = fakturaPrijata(p, "Dodavatel a.s.", "D-2026-1201", "10000", "12100,00", true);
    ASSERT_FALSE(fp1.isEmpty()) << zpravy(p).toStdString();
    // the control statement's period follows the tax date as the return's does
    EXPECT_EQ(vypis(u("select DIC, KCBD2, KCDPH2, FAKTCELK, ZAUCT, OBDOBIDPH, OBDOBIKH from H021 where FAKTURA = ") + fp1), "CZ26030110|10000|2100|12100|A|202612|202612");
    EXPECT_EQ(zauctovani("FP", fp1), "343021|321000|2100 / 518000|321000|10000");
    // ---- FP2 from the customer: 1 000,00 + 210,00, posted later from the book
    const QString fp2 = fakturaPrijata(p, "Odběratel s.r.o.", "O-2026-55", "1000", "1210,00", false);
    ASSERT_FALSE(fp2.isEmpty()) << zpravy(p).toStdString();
    ASSERT_NE(fp2, fp1);
    EXPECT_EQ(vypis(u("select DIC, KCBD2, KCDPH2, FAKTCELK, ZAUCT, OBDOBIDPH, OBDOBIKH from H021 where FAKTURA = ") + fp2), "CZ27082440|1000|210|1210|A|202612|202612");
    EXPECT_EQ(zauctovani("FP", fp2), "343021|321000|210 / 518000|321000|1000");

    // ---- a reminder of FV1 before it is paid: the letter names where to pay
    // (the firm's account and its IBAN) and says what it reminds of
    {
        const QString dopis = upominka(p, fv1);
        for (const char* c : {"Bankovní účet:", "2000145399", "0800", "IBAN:", "CZ7908000000002000145399",
                              "Vážení obchodní přátelé,", "dovolujeme si Vás upozornit", "1 210,00"})
            EXPECT_TRUE(dopis.contains(u(c))) << c << " in\n" << dopis.toStdString();
        EXPECT_TRUE(p.odpovedi().saw(u("Upomínky (1) byly zapsány do knihy !"))) << zpravy(p).toStdString();
        EXPECT_EQ(vypis(u("select NAZEV, KC from U131")), "Odběratel s.r.o.|1210");
        // the reminder book lists it, with the invoice on its detail page
        EXPECT_EQ(knihaUpominek(p), QStringList({u("Odběratel s.r.o.|1|1210"), u("faktura ") + fv1}));
    }

    // ---- FP1 paid by a payment order: its line takes the supplier's account,
    // the order goes to the bank in an ABO file
    {
        const QByteArray abo = prikazKUhrade(p, fp1, u("2400123456/2010"), prace.path());
        const QList<QByteArray> r = abo.split('\n');
        ASSERT_GE(r.size(), 6) << abo.toStdString();
        EXPECT_TRUE(r[0].startsWith("UHL1")) << r[0].toStdString();
        EXPECT_TRUE(r[2].startsWith("2 000000-2000145399 000001210000 ")) << r[2].toStdString();
        EXPECT_TRUE(r[3].startsWith("2400123456 000001210000 ")) << r[3].toStdString();
        EXPECT_EQ(vypis(u("select BP, CELKEM from H055")), "A|12100");
        EXPECT_EQ(vypis(u("select KCPP from H021 where FAKTURA = ") + fp1), "12100");
    }

    // ---- the bank's statement: the customer pays FV1 by its variable symbol
    QString vs1;
    ASSERT_NO_FATAL_FAILURE(vs1 = nactiVypis(p, fv1, prace.filePath(QStringLiteral("vypis1.gpc"))));
    ASSERT_EQ(vypis(u("select RADEK, OBRAT, VARSYM, FAKTURA from H044 order by RADEK")), (u("1|1210|") + vs1 + QLatin1Char('|') + fv1).toStdString())
        << zpravy(p).toStdString();
    // posted from the journal's bank tab: F2, "Bankovní výpisy", the account's code
    ASSERT_NO_FATAL_FAILURE(zauctujVypis(p));
    EXPECT_EQ(vypis(u("select UCETM, UCETD, KC from H052 where ZDROJ = 'BV'")), "221000|311000|1210");
    EXPECT_EQ(vypis(u("select count(*) from H043 where DATUMUC is not null")), "1");
    EXPECT_EQ(vypis(u("select KCZAPL from H023 where FAKTURA = ") + fv1), "1210");

    // ---- the offset: FV2's 86,00 against FP2 of the same firm
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* fv = p.okno<TFormU13>();
    ASSERT_TRUE(fv);
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, fv));
    {
        QTabBar* tb = fv->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(fv->PageControl1->indexOf(fv->TabSheet3)).center());
        zpracuj();
        ASSERT_EQ(fv->PageControl1->currentWidget(), fv->TabSheet3);
    }
    p.odpovedi().clear();
    klikni(fv->btnVypocet);
    ASSERT_EQ(fv->CRDBGridA32->model()->rowCount(), 1) << zpravy(p).toStdString();
    ASSERT_EQ(fv->CRDBGridA33->model()->rowCount(), 1) << zpravy(p).toStdString();
    odpovidej(p, ui::Yes, [&] { klikni(fv->btnZapisZapocet); });
    EXPECT_TRUE(p.odpovedi().saw(u("Opravdu zapsat zápočet do faktur ?"))) << zpravy(p).toStdString();
    // payments on both sides: FV2 paid, FP2 paid 86,00 with 1 124,00 open
    EXPECT_EQ(vypis(u("select KCZAPL, FAKTCELK - KCZAPL from H023 where FAKTURA = ") + fv2), "86|0");
    EXPECT_EQ(vypis(u("select KCZAPL, FAKTCELK - KCZAPL from H021 where FAKTURA = ") + fp2), "86|1124");
    // and in the journal: FP2's payable debited, FV2's receivable credited
    EXPECT_EQ(vypis(u("select UCETM, FAKTURAM, UCETD, FAKTURAD, KC from H052 where ZDROJ = 'ZA'")),
              (u("321000|") + fp2 + u("|311000|") + fv2 + u("|86")).toStdString());
    // offered no more
    p.odpovedi().clear();
    klikni(fv->btnVypocet);
    EXPECT_EQ(fv->CRDBGridA33->model()->rowCount(), 0);
    fv->PageControl1->setCurrentIndex(0);

    // ---- the VAT return of December, filed as XML
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* dph = p.okno<TFormU51>();
    ASSERT_TRUE(dph);
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(dph->DBEdit1);
    testsupport::prepis(dph->DBEdit1, QStringLiteral("202612"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    ASSERT_EQ(dph->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202612) << zpravy(p).toStdString();
    dph->DBEdit1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypPriznani) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    const QString dp3 = prace.filePath(QStringLiteral("DPHDP3.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(dp3);
    klikni(dph->btnVystup);   // "Otevřít portál adisepo v prohlížeči ?" No
    ASSERT_TRUE(QFileInfo::exists(dp3)) << zpravy(p).toStdString();
    const QString priznani = maskovane(obsah(dp3));
    const auto atribut = [](const QString& xml, const char* veta, const char* jmeno) {
        const QRegularExpression re(u("<%1\\b[^>]*\\s%2=\"([^\"]*)\"").arg(QLatin1String(veta), QLatin1String(jmeno)));
        const auto m = re.match(xml);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
    };
    // row 1, row 2, row 40, rows 62/63/65
    const QStringList radkyPriznani{
        atribut(priznani, "Veta1", "obrat23"), atribut(priznani, "Veta1", "dan23"), atribut(priznani, "Veta1", "obrat5"),
        atribut(priznani, "Veta1", "dan5"),    atribut(priznani, "Veta4", "pln23"), atribut(priznani, "Veta4", "odp_tuz23_nar"),
        atribut(priznani, "Veta6", "dan_zocelk"), atribut(priznani, "Veta6", "odp_zocelk"), atribut(priznani, "Veta6", "dano_no")};
    EXPECT_EQ(radkyPriznani.join(QLatin1Char('|')).toStdString(), "1000|210|77|9|11000|2310|219|2310|2091");

    // ---- the control statement: computed, compared with the return, filed
    {
        QTabBar* tb = dph->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(5).center());
        zpracuj();
        ASSERT_EQ(dph->PageControl1->currentIndex(), 5);
    }
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypKH) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    // Počet, KcBD, KcBD1, KcBD2, KcBD3, KcDPH1, KcDPH2, KcDPH3 of each section
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A5")), "2|0,00|76,78|1000,00|0,00|9,22|210,00|0,00");
    // the received invoices: FP1 over 10 000 with VAT in B.2, FP2 in B.3
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B2")), "1|0,00|0,00|10000,00|0,00|0,00|2100,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B3")), "1|0,00|0,00|1000,00|0,00|0,00|210,00|0,00");
    for (int r = 0; r < dph->DBGridKH1->rowCount(); ++r)
        if (dph->DBGridKH1->item(r, 0)->text() == QLatin1String("B2")) dph->DBGridKH1->setCurrentCell(r, 0);
    zpracuj();
    {
        QTableWidget* g = dph->CRDBGridKH2;
        ASSERT_EQ(g->rowCount(), 1);
        const int dic = int(dph::SloupceKH().indexOf(QStringLiteral("DIC")));
        const int evc = int(dph::SloupceKH().indexOf(QStringLiteral("EVCISDOK")));
        EXPECT_TRUE(g->item(0, dic)->text().endsWith(u("26030110"))) << g->item(0, dic)->text().toStdString();
        EXPECT_EQ(g->item(0, evc)->text().toStdString(), "D-2026-1201");
    }
    klikni(dph->btnPorovKH);
    for (const auto& [kh, dp] : {std::pair{"KcR01", "R210"}, {"KcR02", "R215"}, {"KcR40", "R310"}, {"KcR41", "R315"}}) {
        SCOPED_TRACE(kh);
        ASSERT_TRUE(dph->boxKHC1(QLatin1String(kh)) && dph->boxKHC1(QLatin1String(dp)));
        const auto korun = [&](const char* pole) {
            const auto c = Currency::parse(bezMezer(dph->boxKHC1(QLatin1String(pole))->text()).replace(QLatin1Char(','), QLatin1Char('.')));
            return c ? std::llround(c->toDouble()) : -1;
        };
        // the return is in whole crowns: no difference beyond the rounding to them
        EXPECT_EQ(korun(kh), korun(dp)) << dph->boxKHC1(QLatin1String(kh))->text().toStdString() << " against "
                                              << dph->boxKHC1(QLatin1String(dp))->text().toStdString();
    }
    const QString kh1 = prace.filePath(QStringLiteral("DPHKH1.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(kh1);
    klikni(dph->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(kh1)) << zpravy(p).toStdString();
    const QString hlaseni = maskovane(obsah(kh1));
    EXPECT_EQ(atribut(hlaseni, "VetaB2", "dic_dod").toStdString(), "26030110");

    // ---- the EU summary report of December: FV3's goods to its VAT number
    {
        QTabBar* tb = dph->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(3).center());
        zpracuj();
        ASSERT_EQ(dph->PageControl1->currentIndex(), 3);
    }
    // the period's VAT dates
    EXPECT_EQ(dph->DBEdit1->text().toStdString(), "01.12.2026");
    EXPECT_EQ(dph->DBEdit2->text().toStdString(), "31.12.2026");
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypHlaseni) << zpravy(p).toStdString();
    EXPECT_EQ(bezMezer(dph->EditSHcelkem->text()).toStdString(), "10000");
    const QString shv = prace.filePath(QStringLiteral("DPHSHV.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(shv);
    klikni(dph->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(shv)) << zpravy(p).toStdString();
    EXPECT_EQ(maskovane(obsah(shv)).count(u("<VetaR ")), 1);
    EXPECT_TRUE(maskovane(obsah(shv)).contains(u("<VetaR por_c_stran=\"1\" c_rad=\"1\" k_stat=\"DE\" c_vat=\"123456789\" "
                                                  "k_pln_eu=\"0\" pln_pocet=\"1\" pln_hodnota=\"10000\" />")))
        << maskovane(obsah(shv)).toStdString();
    // and printed: "Tisk" offers the report of the tab, its first page previewed
    {
        testsupport::ModalniSkript s;
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<TFormTD1*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            ASSERT_EQ(d->ListBox1->currentRow(), testsupport::radekSestavy(d, u("TDPHSH41")));
            QTest::mouseClick(d->btnPreview, Qt::LeftButton);
        });
        s.pak([](QWidget* w) {
            auto* d = qobject_cast<QInputDialog*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            EXPECT_EQ(d->textValue().toStdString(), "1");
            d->accept();
        });
        s.pak(ulozNahled(prace.path(), QStringLiteral("souhrnne")));
        p.odpovedi().clear();
        klikni(dph->btnTisk);
    }
    {
        const QString pdf = prace.filePath(QStringLiteral("souhrnne.pdf"));
        ASSERT_TRUE(QFileInfo::exists(pdf)) << zpravy(p).toStdString();
        const QString text = testsupport::textPdf(pdf, true).replace(QChar(0xa0), QLatin1Char(' '));
        EXPECT_TRUE(text.contains(u("Souhrnné hlášení"))) << text.toStdString();
        EXPECT_TRUE(text.contains(u("123456789")) && text.contains(u("10 000"))) << text.toStdString();
    }

    // ---- the filings: the schemas take them, the golden files hold them
    for (const auto& [soubor, uradni, vzor] :
         {std::tuple{dp3, "dphdp3_epo2.xsd", "DPHDP3.xml"}, {kh1, "dphkh1_epo2.xsd", "DPHKH1.xml"},
          {shv, "dphshv_epo2.xsd", "DPHSHV.xml"}}) {
        SCOPED_TRACE(vzor);
        const QString xsd = testsupport::UradniSchema(uradni);
        ASSERT_TRUE(QFileInfo::exists(xsd)) << xsd.toStdString();
        EXPECT_EQ(xsdChyby(xsd, soubor).toStdString(), "") << xsd.toStdString();
        const QString zlaty = QDir(slozkaTestu()).filePath(QLatin1String(vzor));
        // the golden file is a filing the portal takes as well
        EXPECT_EQ(xsdChyby(xsd, zlaty).toStdString(), "") << zlaty.toStdString();
        EXPECT_EQ(maskovane(obsah(soubor)).toStdString(), maskovane(obsah(zlaty)).toStdString()) << zlaty.toStdString();
    }

    // ---- the statements of the month: the journal's page "Účetní výkazy"
    TStrankaVykazu* vykazy = nullptr;
    ASSERT_NO_FATAL_FAILURE(vykazyObdobi(p, QStringLiteral("202612"), vykazy));
    // every account reaches its row
    EXPECT_FALSE(p.odpovedi().saw(u("Při výpočtu výkazu nalezeny chyby číselníků !"))) << zpravy(p).toStdString();
    EXPECT_EQ(vykazy->GridA94->rowCount(), 0);
    // the VAT settlement 343: output 219,22 against input 2 310,00, a debit of 2 090,78
    EXPECT_EQ(vypis(u("select sum(case when UCETM starting with '343' then KC else 0 end) - "
                      "sum(case when UCETD starting with '343' then KC else 0 end) from H052")), "2090.78");
    // In Czech format, 343 on its row, FP2 posted, the offset posted: FV2's
    // receivable settled, FP2's payable 86,00 less. Assets (bank 1 210,00,
    // the VAT receivable 2 090,78, FV3's receivable 10 000,00) = liabilities
    // (payables 12 100,00 + 1 124,00, the profit of the month 76,78)
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA91, 1), "13300,78 0,00 13300,78");
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA91, 78), "13300,78 0,00 0,00");
    // the result: revenues 1 076,78 of services and 10 000,00 of FV3 less
    // costs 11 000,00, the same in both statements
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA91, 99), "76,78 0,00 0,00");
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA92, 55), "76,78 0,00 0,00");
    EXPECT_EQ(radekVykazu(vykazy->CRDBGridA92, 1), "1076,78 0,00 0,00");
    const QString vysledekVykazu = QString::fromStdString(radekVykazu(vykazy->CRDBGridA92, 55)).section(QLatin1Char(' '), 0, 0);

    // ---- the month's turnovers of the receivables are the ledger's: FV1, FV2
    // and FV3 debited, the bank's payment and the offset credited, FV3's
    // 10 000,00 open at the end
    EXPECT_EQ(vypis(u("select sum(KC) from H052 where UCETM = '311000' and OBDOBI = 202612")), "11296");
    EXPECT_EQ(vypis(u("select sum(KC) from H052 where UCETD = '311000' and OBDOBI = 202612")), "1296");
    EXPECT_EQ(obratyUctu(p, u("311000"), 202612), "0,00|0,00|11296,00|1296,00|10000,00|0,00");
    // and of the payables: what the offset paid on the debit side, FP1 and FP2 on the credit side
    EXPECT_EQ(obratyUctu(p, u("321000"), 202612), "0,00|0,00|86,00|13310,00|0,00|13224,00");

    ASSERT_NO_FATAL_FAILURE(konecRoku(p, vysledekVykazu));
}

} // namespace mesic
