// The second month road: November 2026 of a limited company paying VAT
// quarterly, from a fresh first start (see the comment over its test).
#include "uzivatel/mesic_kroky.h"

namespace mesic {

using testsupport::UzivatelskyProgram;
using namespace cesta;

// The second month of the road: November 2026 of a limited company paying VAT
// quarterly, from a fresh first start. Its VAT settings name the tax office and
// the activity only: the filer's name and street come from the firm. A sale
// over 10 000 Kč (A.4) and a small credit note to it, a purchase of building
// work under domestic reverse charge (§ 92a: the supplier is owed the base,
// the company self-assesses the VAT as output and claims it as input), building
// work sold under the same regime (the customer owes the base), a cash
// receipt. The return is the fourth quarter's; the control statement, which a
// legal person files monthly (§ 101e (1)), November's. Worked by hand:
//
//   document           date        base       VAT    owed / paid   return rows       statement
//   FV  sale 100 × 120  10.11.2026  12 000,00  2 520   14 520,00    1                  A.4
//   FV  building work   10.11.2026  10 000,00      —   10 000,00    25                 A.1, code 4
//   FV  credit −5 × 120 20.11.2026    −600,00   −126     −726,00    1                  A.4 (its original's)
//   FP  360 building    12.11.2026  10 000,00  2 100   10 000,00    10/11, 43/44       B.1, code 4
//   PP  cash receipt    15.11.2026   1 000,00    210    1 210,00    1                  A.5
//   FP  310 services    20.10.2026   5 000,00  1 050    6 050,00    40                 October's B.3
//
//   row 1: 12 400 / 2 604; row 10: 10 000 / 2 100; row 25: 10 000; row 40: 5 000 / 1 050;
//   row 43: 10 000 / 2 100; row 62 (output) 2 604 + 2 100 = 4 704; row 63 (input)
//   1 050 + 2 100 = 3 150; row 64 (due) 4 704 − 3 150 = 1 554, the same as
//   without the reverse-charge purchase (2 604 − 1 050).
// November's statement holds November's documents only; October's holds FP 310.
TEST(UzivatelMesic, NovemberOfAQuarterlyLegalPersonFilesItsMonthsStatement)
{
    if (!testsupport::maProgram(QStringLiteral("xmllint"))) GTEST_SKIP() << "no xmllint";
    // worked in December 2026, whatever the day the suite runs
    testsupport::PevnyCas den(QDate(2026, 12, 15));
    UzivatelskyProgram p;
    p.odpovedi().clear();
    QTemporaryDir prace;
    const QString denFV = QStringLiteral("10.11.2026");

    // ---- the firm: a limited company paying VAT quarterly, no control-statement period of its own
    ASSERT_NO_FATAL_FAILURE(identitaFirmy(p, {{"NAZEV", "Korvan Kvartál s.r.o."},
                                               {"ULICE", "Palackého 12/3"},
                                               {"MISTO", "Brno"},
                                               {"PSC", "60200"},
                                               {"ICO", "28154410"},
                                               {"DIC", "CZ28154410"},
                                               {"PLATCEDPH", "Q"},
                                               {"ROK", "2026"}}));
    EXPECT_EQ(TH002.PlatceDPH.str().toStdString(), "Q");
    // only the tax office and the activity in the VAT settings
    ASSERT_NO_FATAL_FAILURE(udajePodaniDPH(p, {{"KODFU", "451"}, {"OKEC", "410000"}}));
    EXPECT_EQ(vypis(u("select trim(KODFU), OKEC, coalesce(NAZEVPO1, ''), coalesce(ULICE, '') from U001")), "451|410000||");

    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Odběratel s.r.o.", "Dlouhá 12", "Brno", "60200", "27082440", "CZ27082440"}));
    ASSERT_NO_FATAL_FAILURE(novaFirmaAdresare(p, {"Stavby a.s.", "Průmyslová 5", "Praha", "19000", "26030110", "CZ26030110"}));

    // ---- FV1: 100 × 120,00 at 21 %, over 10 000 Kč with VAT: A.4
    const QString fv1 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Materiál"}, {"MNOZ", "100"},
                                                                         {"PCENA", "120"}, {"TYPDPH", "210"}}));
        },
        "14520,00", denFV);
    ASSERT_FALSE(fv1.isEmpty()) << zpravy(p).toStdString();
    // the return's period is the quarter, the statement's the month
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, FAKTCELK, OBDOBIDPH, OBDOBIKH from H023 where FAKTURA = ") + fv1), "12000|2520|14520|202604|202611");

    // ---- FV3: building work under domestic reverse charge: the customer is owed the base only
    const QString fv3 = fakturaVydana(
        p,
        [](TFormU13* k) {
            ASSERT_NO_FATAL_FAILURE(radekFaktury(k->FrameUF3, k->U224, {{"POPIS", "Montáž"}, {"MNOZ", "1"},
                                                                         {"PCENA", "10000"}, {"TYPDPH", "420"},
                                                                         {"KODPP", "4"}}));
        },
        "10000,00", denFV);
    ASSERT_FALSE(fv3.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select KCBD12, KCBD2, KCDPH2, FAKTCELK from H023 where FAKTURA = ") + fv3), "10000|0|0|10000");
    EXPECT_EQ(vypis(u("select TYPDPH, KCBD, KODPP from H024 where FAKTURA = ") + fv3 + u(" and TYPDPH = '420'")), "420|10000|4");

    // ---- the credit note to FV1 from the book's action menu (Ctrl+F8): 5 pieces back
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Faktury vystavené")}));
    auto* kniha = p.okno<TFormU13>();
    ASSERT_TRUE(kniha);
    ASSERT_NO_FATAL_FAILURE(zpetNaSeznam(p, kniha));
    kniha->PageControl1->setCurrentIndex(0);
    kniha->DBGrid1->setFocus();
    zpracuj();
    ASSERT_TRUE(kniha->pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {fv1}));
    zpracuj();
    UzivatelskyProgram::klavesa(Qt::Key_F8, Qt::ControlModifier);   // "Akce"
    zpracuj();
    ASSERT_TRUE(kniha->MenuF8->isVisible());
    ASSERT_TRUE(kniha->mnuF8_6 && kniha->mnuF8_6->isEnabled());
    p.odpovedi().clear();
    QTest::mouseClick(kniha->MenuF8, Qt::LeftButton, {}, kniha->MenuF8->actionGeometry(kniha->mnuF8_6).center());
    zpracuj();
    ASSERT_TRUE(kniha->bF2) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().saw(u("Nezapomeňte vyplnit číslo původního daňového dokladu\ra důvod opravného daňového doklad !")))
        << zpravy(p).toStdString();
    TFrameUF3* f = kniha->FrameUF3;
    ASSERT_TRUE(f->CheckBoxOpravnyDD->isChecked());
    EXPECT_TRUE(f->DBMemoA1->toPlainText().startsWith(u("Původní daňový doklad: ") + fv1)) << f->DBMemoA1->toPlainText().toStdString();
    odpovidej(p, ui::Yes, [&] {
        ASSERT_NO_FATAL_FAILURE(napisDatum(f->EditPole(QStringLiteral("DATVYST")), QStringLiteral("20.11.2026"), Qt::Key_Tab));
        ASSERT_NO_FATAL_FAILURE(napisDatum(f->EditPole(QStringLiteral("DATDPH")), QStringLiteral("20.11.2026"), Qt::Key_Tab));
    });
    ASSERT_EQ(kniha->U224.RecordCount(), 1);
    kniha->U224.First();
    ASSERT_NO_FATAL_FAILURE(napisDoBunky(f, kniha->U224, QStringLiteral("MNOZ"), QStringLiteral("-5")));
    zpracuj();
    EXPECT_EQ(bezMezer(f->EditPole(QStringLiteral("FAKTCELK"))->text()).toStdString(), "-726,00");
    ASSERT_NO_FATAL_FAILURE(zapisAZauctuj(p, kniha));
    const QString dobropis = radky(u("select max(FAKTURA) from H023")).value(0);
    ASSERT_NE(dobropis, fv1);
    // its own amount is small, its original's section A.4 all the same
    EXPECT_EQ(vypis(u("select KCBD2, KCDPH2, FAKTCELK, OPRAVNYDD, KHRADEK, OBDOBIDPH, OBDOBIKH from H023 where FAKTURA = ") + dobropis),
              "-600|-126|-726|A|1|202604|202611");
    EXPECT_EQ(zauctovani("FV", dobropis), "311000|343021|-126 / 311000|602000|-600");

    // ---- FP1 under domestic reverse charge: the supplier is owed the base only
    PrijataJinak pdp;
    pdp.typDPH = "360";
    pdp.kodPP = "4";
    pdp.den = QStringLiteral("12.11.2026");
    pdp.obdobiDPH = "202604";
    pdp.obdobiKH = "202611";
    const QString fp1 = fakturaPrijata(p, "Stavby a.s.", "S-2026-118", "10000", "10000,00", true, pdp);
    ASSERT_FALSE(fp1.isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select KCBD0, KCBD2, KCDPH2, FAKTCELK, KCCELC from H021 where FAKTURA = ") + fp1), "10000|0|0|10000|10000");
    EXPECT_EQ(vypis(u("select TYPDPH, KCBD, KCDPH, KODPP from H022 where FAKTURA = ") + fp1), "360|10000|2100|4");
    // the VAT accounts debited and credited by the same 2 100,00, the payable the base
    EXPECT_EQ(zauctovani("FP", fp1), "343021|321000|2100 / 343321|321000|-2100 / 518000|321000|10000");
    EXPECT_EQ(vypis(u("select sum(KC) from H052 where ZDROJ = 'FP' and DOKLAD = ") + fp1), "10000");

    // ---- FP2 of October from the same supplier, 5 000,00 + 1 050,00: the quarter's, October's statement's
    PrijataJinak rijen;
    rijen.den = QStringLiteral("20.10.2026");
    rijen.obdobiDPH = "202604";
    rijen.obdobiKH = "202610";
    const QString fp2 = fakturaPrijata(p, "Stavby a.s.", "S-2026-097", "5000", "6050,00", true, rijen);
    ASSERT_FALSE(fp2.isEmpty()) << zpravy(p).toStdString();
    ASSERT_NE(fp2, fp1);
    EXPECT_EQ(zauctovani("FP", fp2), "343021|321000|1050 / 518000|321000|5000");

    // ---- the cash receipt: 1 000,00 + 210,00, left unposted
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("Pokladny")}));
    auto* pokladna = p.okno<TFormU14>();
    ASSERT_TRUE(pokladna);
    pokladna->DBGrid1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F2);
    zpracuj();
    ASSERT_TRUE(pokladna->bF2) << zpravy(p).toStdString();
    {
        QLineEdit* datum = pokladna->pole.value(QStringLiteral("DATUM"));
        ASSERT_TRUE(datum);
        odpovidej(p, ui::Yes, [&] { ASSERT_NO_FATAL_FAILURE(napis(datum, QStringLiteral("15.11.2026"))); });
    }
    for (const auto& [sloupec, text] : {std::pair{"TYPDPH", "210"}, std::pair{"KCBD", "1000"}}) {
        QTableView* g = pokladna->DBGrid21;
        const int c = pokladna->ModelU026->columnOf(QLatin1String(sloupec));
        ASSERT_GE(c, 0) << sloupec;
        g->setFocus();
        zpracuj();
        g->setCurrentIndex(pokladna->ModelU026->index(std::max(0, pokladna->U026.shownCurrentRow()), c));
        zpracuj();
        UzivatelskyProgram::pis(QLatin1String(text));
        UzivatelskyProgram::klavesa(Qt::Key_Return);
        zpracuj();
    }
    p.odpovedi().clear();
    odpovidej(p, ui::No, [&] { klikni(pokladna->btnZapsat); });
    EXPECT_TRUE(p.odpovedi().saw(u("Zaúčtovat pokladní doklad ?"))) << zpravy(p).toStdString();
    EXPECT_EQ(vypis(u("select CASTKA, OBDOBIDPH, OBDOBIKH from H025")), "1210|202604|202611");

    // ---- the return of the fourth quarter
    ASSERT_TRUE(p.menu({u("Účetnictví"), u("DPH")}));
    auto* dph = p.okno<TFormU51>();
    ASSERT_TRUE(dph);
    p.odpovedi().clear();
    UzivatelskyProgram::klikni(dph->DBEdit1);
    testsupport::prepis(dph->DBEdit1, QStringLiteral("202604"));
    UzivatelskyProgram::klavesa(Qt::Key_Tab);
    zpracuj();
    ASSERT_EQ(dph->U004.FieldByName(QStringLiteral("ObdobiDPH")).AsInteger(), 202604) << zpravy(p).toStdString();
    dph->DBEdit1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypPriznani) << zpravy(p).toStdString();
    const QString dp3 = prace.filePath(QStringLiteral("DPHDP3.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(dp3);
    klikni(dph->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(dp3)) << zpravy(p).toStdString();
    const QString priznani = maskovane(obsah(dp3));
    const auto atribut = [](const QString& xml, const char* veta, const char* jmeno) {
        const QRegularExpression re(u("<%1\\b[^>]*\\s%2=\"([^\"]*)\"").arg(QLatin1String(veta), QLatin1String(jmeno)));
        const auto m = re.match(xml);
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<none>");
    };
    // the quarter, and the filer from the firm: a legal person, its name, street and numbers
    EXPECT_EQ(atribut(priznani, "VetaD", "ctvrt").toStdString(), "4");
    EXPECT_EQ(atribut(priznani, "VetaD", "c_okec").toStdString(), "410000");
    for (const QString& xml : {priznani}) {
        EXPECT_EQ(atribut(xml, "VetaP", "typ_ds").toStdString(), "P");
        EXPECT_EQ(atribut(xml, "VetaP", "zkrobchjm"), u("Korvan Kvartál s.r.o."));
        EXPECT_EQ(atribut(xml, "VetaP", "ulice"), u("Palackého"));
        EXPECT_EQ(atribut(xml, "VetaP", "c_pop").toStdString(), "12");
        EXPECT_EQ(atribut(xml, "VetaP", "c_orient").toStdString(), "3");
    }
    // rows 1, 10, 40, 43, 62, 63, 64
    const QStringList radkyPriznani{
        atribut(priznani, "Veta1", "obrat23"), atribut(priznani, "Veta1", "dan23"),
        atribut(priznani, "Veta1", "rez_pren23"), atribut(priznani, "Veta1", "dan_rpren23"),
        atribut(priznani, "Veta4", "pln23"), atribut(priznani, "Veta4", "odp_tuz23_nar"),
        atribut(priznani, "Veta4", "nar_zdp23"), atribut(priznani, "Veta4", "od_zdp23"),
        atribut(priznani, "Veta6", "dan_zocelk"), atribut(priznani, "Veta6", "odp_zocelk"), atribut(priznani, "Veta6", "dano_da")};
    EXPECT_EQ(radkyPriznani.join(QLatin1Char('|')).toStdString(), "12400|2604|10000|2100|5000|1050|10000|2100|4704|3150|1554");
    EXPECT_EQ(atribut(priznani, "Veta2", "pln_rez_pren").toStdString(), "10000");

    // ---- the control statement of November
    {
        QTabBar* tb = dph->PageControl1->tabBar();
        UzivatelskyProgram::klikni(tb, tb->tabRect(5).center());
        zpracuj();
        ASSERT_EQ(dph->PageControl1->currentIndex(), 5);
    }
    // offered: the quarter's last month; a month of another quarter refused
    ASSERT_TRUE(dph->EditObdobiKH);
    EXPECT_EQ(dph->EditObdobiKH->text().toStdString(), "202612");
    EXPECT_FALSE(dph->EditObdobiKH->isReadOnly());
    ASSERT_NO_FATAL_FAILURE(napis(dph->EditObdobiKH, QStringLiteral("202701"), Qt::Key_Tab));
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    EXPECT_FALSE(dph->vypKH);
    EXPECT_TRUE(p.odpovedi().saw(u("Období kontrolního hlášení \"202701\" nepatří k přiznání za období 202604 !\r"
                                   "Zadejte jedno z období: 202610, 202611, 202612")))
        << zpravy(p).toStdString();
    ASSERT_NO_FATAL_FAILURE(napis(dph->EditObdobiKH, QStringLiteral("202611"), Qt::Key_Tab));
    p.odpovedi().clear();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypKH) << zpravy(p).toStdString();
    EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << zpravy(p).toStdString();
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A4")), "2|0,00|0,00|11400,00|0,00|0,00|2394,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A5")), "1|0,00|0,00|1000,00|0,00|0,00|210,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B1")), "1|0,00|0,00|10000,00|0,00|0,00|2100,00|0,00");
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("A1")), "1|10000,00|0,00|0,00|0,00|0,00|0,00|0,00");
    const QString kh1 = prace.filePath(QStringLiteral("DPHKH1.xml"));
    p.odpovedi().clear();
    p.odpovedi().answerFile(kh1);
    klikni(dph->btnVystup);
    ASSERT_TRUE(QFileInfo::exists(kh1)) << zpravy(p).toStdString();
    const QString hlaseni = maskovane(obsah(kh1));
    EXPECT_EQ(atribut(hlaseni, "VetaD", "mesic").toStdString(), "11");
    EXPECT_EQ(atribut(hlaseni, "VetaD", "ctvrt").toStdString(), "<none>");
    EXPECT_EQ(atribut(hlaseni, "VetaP", "typ_ds").toStdString(), "P");
    EXPECT_EQ(atribut(hlaseni, "VetaP", "zkrobchjm"), u("Korvan Kvartál s.r.o."));
    EXPECT_EQ(atribut(hlaseni, "VetaP", "ulice"), u("Palackého"));
    EXPECT_EQ(atribut(hlaseni, "VetaB1", "kod_pred_pl").toStdString(), "4");
    EXPECT_EQ(atribut(hlaseni, "VetaA1", "kod_pred_pl").toStdString(), "4");
    EXPECT_EQ(atribut(hlaseni, "VetaA1", "zakl_dane1").toStdString(), "10000");

    // ---- October's statement holds October's purchase and nothing of November
    ASSERT_NO_FATAL_FAILURE(napis(dph->EditObdobiKH, QStringLiteral("202610"), Qt::Key_Tab));
    EXPECT_FALSE(dph->vypKH) << "the statement shown was November's";
    p.odpovedi().clear();
    dph->DBGridKH1->setFocus();
    UzivatelskyProgram::klavesa(Qt::Key_F8);
    zpracuj();
    ASSERT_TRUE(dph->vypKH) << zpravy(p).toStdString();
    EXPECT_EQ(sekceKH(dph->DBGridKH1, u("B3")), "1|0,00|0,00|5000,00|0,00|0,00|1050,00|0,00");
    for (const char* veta : {"A1", "A4", "A5", "B1", "B2"}) EXPECT_EQ(sekceKH(dph->DBGridKH1, u(veta)).substr(0, 2), "0|") << veta;

    // ---- both filings: the schemas take them, the golden files hold them
    for (const auto& [soubor, uradni, vzor] :
         {std::tuple{dp3, "dphdp3_epo2.xsd", "DPHDP3_Q4.xml"}, {kh1, "dphkh1_epo2.xsd", "DPHKH1_11.xml"}}) {
        SCOPED_TRACE(vzor);
        const QString xsd = testsupport::UradniSchema(uradni);
        ASSERT_TRUE(QFileInfo::exists(xsd)) << xsd.toStdString();
        EXPECT_EQ(xsdChyby(xsd, soubor).toStdString(), "") << xsd.toStdString();
        const QString zlaty = QDir(slozkaTestu()).filePath(QLatin1String(vzor));
        EXPECT_EQ(xsdChyby(xsd, zlaty).toStdString(), "") << zlaty.toStdString();
        EXPECT_EQ(maskovane(obsah(soubor)).toStdString(), maskovane(obsah(zlaty)).toStdString()) << zlaty.toStdString();
    }
}

} // namespace mesic
