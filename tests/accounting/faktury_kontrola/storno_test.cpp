// "STORNO" of the issued-invoice book worked as a user: the invoice chosen in
// the list, the book's delete button (captioned "STORNO") clicked and the
// questions answered; then the invoice head kept and emptied, its history and
// change log, the payments and lines untouched, the delivery notes released,
// the journal document of a posted invoice cancelled on request, the archive
// year's two databases, and a failure that leaves everything as it was.
#include <QPushButton>
#include <tuple>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/stornofv.h"
#include "books/formh90.h"
#include "books/seznamknihy.h"
#include "books/sluzbaknihy.h"
#include "support/fakturytest.h"
#include "platform/db/database.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::radky;

namespace stornotest {

using fakturytest::Sloupce;

constexpr qint64 kFaktura = 2026000017;

class StornoTest : public fakturytest::FakturyTest {
protected:
    TFormU13* k = nullptr;

    void SetUp() override
    {
        FakturyTest::SetUp();
        TH002.JU = false;
    }
    void TearDown() override
    {
        if (k) k->poPraciUkonu = nullptr;
        FakturyTest::TearDown();
    }

    // An invoice of two lines with a paid part, named `nazev`.
    void vlozPlacenou(const QString& nazev, const Sloupce& navic = {})
    {
        const QDate dnes = programtime::today();
        Sloupce hlava = {{"NAZEV", nazev},   {"KCND", 50},       {"KCBD2", 1000},      {"KCDPH2", 210},
                         {"KCBD1", 100},     {"KCDPH1", 12},     {"KCBD12", 30},       {"FAKTCELK", 1402},
                         {"KCCELC", 1402},   {"KRCM", "0.4"},    {"DATZAPL", dnes},    {"OBDOBIDPH", dnes.year() * 100 + dnes.month()},
                         {"BP", "A"}};
        for (const auto& p : navic) hlava.push_back(p);
        vlozFakturu({kFaktura, hlava}, {{{"POPIS", "Práce"}, {"MNOZ", 1}, {"KCBD", 1000}, {"TYPDPH", "210"}},
                                        {{"POPIS", "Materiál"}, {"MNOZ", 1}, {"KCBD", 100}, {"TYPDPH", "215"}}});
        testsupport::vloz(data(), "H073", {{"ID", 9001}, {"FAKTURA", kFaktura}, {"ZDROJ", "BV"}, {"DOKLAD", 10001},
                                           {"RADEK", 1}, {"DATUM", dnes}, {"KC", 500}, {"TEXT", "Úhrada"}});
    }
    // The book opened by its menu command, the invoice chosen in the list and "STORNO" clicked.
    void storno()
    {
        if (k) {
            // Rows put in since the list was read show after a refresh.
            k->btnObnovitClick();
            zpracuj();
        } else {
            k = otevriKnihu();
        }
        ASSERT_TRUE(k);
        ASSERT_TRUE(naFakturu(kFaktura));
        QPushButton* b = tlacitko(QStringLiteral("STORNO"));
        ASSERT_TRUE(b);
        ASSERT_EQ(b, k->btnZrusit);
        klikni(b);
        zpracuj();
    }
    QString hlava(const char* sloupce) const
    {
        return const_cast<StornoTest*>(this)->radky1(
            QStringLiteral("select %1 from H023 where FAKTURA = :P1").arg(QLatin1String(sloupce)));
    }
    QString radky1(const QString& sql) { return radky(data(), sql, {kFaktura}).join(QLatin1Char(';')); }
    QString vypis() const { return zpravy().join(QStringLiteral(" | ")).replace('\r', ' '); }
    QString otazka() const { return QStringLiteral("Opravdu chcete fakturu %1 vystornovat ?").arg(kFaktura); }
};

// The cancelled invoice keeps number, lines and payments; its name is
// prefixed and cut to 40 characters, its dates, bands and amounts emptied;
// it counts as posted. A second storno only says so.
TEST_F(StornoTest, TheInvoiceIsCancelledInPlaceAndOnlyOnce)
{
    const QString nazev = QStringLiteral("Stavební společnost Novák a syn s.r.o.");   // 38 characters
    ASSERT_EQ(nazev.size(), 38);
    vlozPlacenou(nazev);
    const QString predtim = hlava("KCZAPL, CMZAPL, KURZ, MENA, DPH2");
    program->odpovedi().answer(ui::Yes);
    storno();
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Faktura již byla uhrazena !"), otazka()})) << vypis().toStdString();
    const QString storno40 = QStringLiteral("*STORNO* ") + nazev.left(31);
    ASSERT_EQ(storno40.size(), 40);
    EXPECT_EQ(hlava("NAZEV"), storno40);
    EXPECT_EQ(hlava("coalesce(DATVYST, 'x'), coalesce(DATDPH, 'x'), coalesce(DATSPLAT, 'x'), coalesce(DATZAPL, 'x')"),
              QStringLiteral("x|x|x|x"));
    EXPECT_EQ(hlava("KCND, KCBD10, KCBD11, KCBD12, KCBD13, KCBD14, KCBD1, KCBD2, KCBD3, KCDPH1, KCDPH2, KCDPH3, "
                    "FAKTCELK, KCCELC, KRCM, OBDOBIDPH"),
              QStringLiteral("0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"));
    EXPECT_EQ(hlava("ZAUCT, BP"), QStringLiteral("A|N"));
    // Paid sums, currency and rates stay; so do the lines and the payment.
    EXPECT_EQ(hlava("KCZAPL, CMZAPL, KURZ, MENA, DPH2"), predtim);
    EXPECT_EQ(radky1("select RADEK, POPIS, KCBD from H024 where FAKTURA = :P1 order by RADEK"),
              QStringLiteral("1|Práce|1000;2|Materiál|100"));
    EXPECT_EQ(radky1("select ID, KC, TEXT from H073 where FAKTURA = :P1"), QStringLiteral("9001|500|Úhrada"));
    EXPECT_EQ(radky1("select TEXT, CU from H074 where FAKTURA = :P1"), QStringLiteral("STORNO faktury|%1").arg(TH002.CU));
    EXPECT_EQ(radky(data(), "select TABULKA, KLICE, ZMENA, coalesce(POPISZMENY, '') from H005 where KLICE = :P1", {QString::number(kFaktura)}),
              QStringList{QStringLiteral("H023|%1|STORNO faktury|").arg(kFaktura)});
    // The list shows the cancelled invoice.
    EXPECT_TRUE(naFakturu(kFaktura));
    EXPECT_EQ(k->pFIBDataSet1->FieldText(QStringLiteral("NAZEV")).trimmed(), storno40);

    // Again: said, nothing asked, nothing written.
    program->odpovedi().clear();
    storno();
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Faktura %1 již byla vystornována !").arg(kFaktura)}) << vypis().toStdString();
    EXPECT_EQ(hodnota(data(), "select count(*) from H074"), "1");
    EXPECT_EQ(hodnota(data(), "select count(*) from H005 where KLICE = :P1", {QString::number(kFaktura)}), "1");
}

// "No" to the question changes nothing.
TEST_F(StornoTest, NoToTheQuestionChangesNothing)
{
    vlozPlacenou(QStringLiteral("Beta a.s."), {{"DOKLAD", 3001}});
    const QString predtim = hlava("*");
    program->odpovedi().answer(ui::No);
    storno();
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Faktura již byla uhrazena !"),
                                     QStringLiteral("Faktura byla vystavena pohybem zásob !"),
                                     QStringLiteral("!! Nebude stornována výdejka !!"), otazka()}))
        << vypis().toStdString();
    EXPECT_EQ(hlava("*"), predtim);
    EXPECT_EQ(hodnota(data(), "select count(*) from H074"), "0");
    EXPECT_EQ(hodnota(data(), "select count(*) from H005 where KLICE = :P1", {QString::number(kFaktura)}), "0");
}

// Delivery notes invoiced into the invoice become invoiceable again: under
// the first non-tax receipt kind when the invoicing kind is known, else
// under their own kind with their lines untouched.
TEST_F(StornoTest, InvoicedDeliveryNotesAreReleased)
{
    testsupport::proved(data(), QStringLiteral("update or insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('25', 'Fakturace DL', 'PR', '1')"
                                               " matching (DP)"));
    testsupport::proved(data(), QStringLiteral("update or insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('22', 'Dodací list', 'PR', '0')"
                                               " matching (DP)"));
    testsupport::proved(data(), QStringLiteral("update or insert into SC02 (DP, NAZEV, TYP, DANDOKL) values ('23', 'Dodací list 2', 'PR', '0')"
                                               " matching (DP)"));
    const struct {
        const char* pripad;
        const char* faktDLDP;
        const char* dp;        // the notes' kind after the storno
        const char* druhDp;    // their lines' kind of movement after it
    } pripady[] = {
        {"invoicing kind known", "25", "22", "3"},
        {"invoicing kind unknown", "99", "25", "1"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        TS001.FaktDLDP = QString::fromLatin1(p.faktDLDP);
        vlozPlacenou(QStringLiteral("Beta a.s."));
        for (int d : {501, 502}) {
            testsupport::vloz(data(), "S021", {{"DOKLAD", d}, {"DP", "25"}, {"TYPDP", "PR"}, {"DATUM", programtime::today()},
                                               {"FAKTURA", kFaktura}, {"DODLIST", QStringLiteral("DL-%1").arg(d)},
                                               {"BF", "0"}, {"BP", "A"}, {"BH", "A"}, {"BS", "N"}});
            testsupport::vloz(data(), "H024", {{"FAKTURA", kFaktura}, {"RADEK", d}, {"DRUH", "9"},
                                               {"CISLO", QStringLiteral("DL-%1").arg(d)}, {"POPIS", "Dodací list"}});
        }
        // A note of another invoice stays as it is.
        testsupport::vloz(data(), "S021", {{"DOKLAD", 503}, {"DP", "25"}, {"TYPDP", "PR"}, {"FAKTURA", kFaktura + 1},
                                           {"DODLIST", "DL-503"}, {"BF", "0"}, {"BH", "A"}});
        testsupport::vloz(data(), "S022", {{"DOKLAD", 501}, {"RADEK", 1}, {"DATUM", programtime::today()}, {"DP", "25"},
                                           {"TYPDP", "PR"}, {"DRUHDP", 1}, {"MNOZ", 0}, {"CENA", 0}});
        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        storno();
        EXPECT_TRUE(program->odpovedi().saw(
            QStringLiteral("Následující dodací listy byly označeny jako NEvyfakturované:\rDL-501, DL-502")))
            << vypis().toStdString();
        EXPECT_EQ(radky(data(), "select DOKLAD, coalesce(FAKTURA, 0), BF, BP, BH, DP from S021 order by DOKLAD"),
                  (QStringList{QStringLiteral("501|0|1|N|N|%1").arg(QLatin1String(p.dp)),
                               QStringLiteral("502|0|1|N|N|%1").arg(QLatin1String(p.dp)),
                               QStringLiteral("503|%1|0|N|A|25").arg(kFaktura + 1)}));
        EXPECT_EQ(radky(data(), "select DRUHDP, DP from S022"),
                  QStringList{QStringLiteral("%1|%2").arg(QLatin1String(p.druhDp), QLatin1String(*p.druhDp == '3' ? p.dp : "25"))});
        for (const char* t : {"S022", "S021", "H073", "H074", "H024", "H023", "H005"})
            testsupport::proved(data(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
}

// An invoice without delivery-note lines says nothing of notes and changes no stock rows.
TEST_F(StornoTest, WithoutDeliveryNoteLinesNoStockRowChanges)
{
    vlozPlacenou(QStringLiteral("Beta a.s."));
    testsupport::vloz(data(), "S021", {{"DOKLAD", 501}, {"DP", "25"}, {"TYPDP", "PR"}, {"FAKTURA", kFaktura},
                                       {"DODLIST", "DL-501"}, {"BF", "0"}, {"BH", "A"}});
    program->odpovedi().answer(ui::Yes);
    storno();
    EXPECT_TRUE(zpravy().filter(QStringLiteral("dodací listy")).isEmpty()) << vypis().toStdString();
    EXPECT_EQ(radky(data(), "select DOKLAD, FAKTURA, BF, BH from S021"), QStringList{QStringLiteral("501|%1|0|A").arg(kFaktura)});
}

// A posted invoice of a double-entry firm warns and offers the cancellation
// of its journal document in the same write: "Yes" cancels it, "No" keeps it.
TEST_F(StornoTest, APostedInvoiceOffersToCancelItsJournalDocument)
{
    const QString dotaz = QStringLiteral("Stornovat i účetní doklad FV %1 ?").arg(kFaktura);
    const QString uzavreno =
        QStringLiteral("Účetní doklad FV %1 je z uzavřeného období - storno není povoleno !").arg(kFaktura);
    const struct {
        const char* pripad;
        bool uzavrene;        // the journal document lies in a closed period
        ui::Answer odpoved;   // to the offer
        bool stornovan;
    } pripady[] = {
        {"offer declined", false, ui::No, false},
        {"offer taken", false, ui::Yes, true},
        {"closed period", true, ui::No, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        vlozPlacenou(QStringLiteral("Beta a.s."), {{"ZAUCT", "A"}, {"UCETUC", "311000"}});
        const int obdobi = p.uzavrene ? (TU001.Obdobi % 100 == 1 ? TU001.Obdobi - 89 : TU001.Obdobi - 1) : TU001.Obdobi;
        int radek = 0;
        const std::tuple<const char*, const char*, int> zauctovani[] = {{"311000", "602000", 1000}, {"311000", "343021", 210}};
        for (const auto& [md, dal, kc] : zauctovani)
            testsupport::vloz(data(), "H052", {{"ZDROJ", "FV"}, {"DOKLAD", kFaktura}, {"RADEK", ++radek},
                                               {"DATUM", programtime::today()}, {"OBDOBI", obdobi}, {"UCETM", md},
                                               {"UCETD", dal}, {"KC", kc}, {"FAKTURAM", kFaktura}});
        program->odpovedi().clear();
        program->odpovedi().answer(ui::Yes);
        if (!p.uzavrene) program->odpovedi().answer(p.odpoved);
        storno();
        EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Faktura již byla zaúčtována !"), QStringLiteral("Faktura již byla uhrazena !"),
                                         otazka(), p.uzavrene ? uzavreno : dotaz}))
            << vypis().toStdString();
        EXPECT_EQ(hlava("ZAUCT, coalesce(DATVYST, 'x'), coalesce(UCETUC, '')"),
                  p.stornovan ? QStringLiteral("A|x|") : QStringLiteral("A|x|311000"));
        EXPECT_EQ(hodnota(data(), "select count(*) from H052 where ZDROJ = 'FV'"), p.stornovan ? "0" : "2");
        EXPECT_EQ(radky(data(), "select ZDROJ, DOKLAD, TEXT from H079"),
                  p.stornovan ? QStringList{QStringLiteral("FV|%1|STORNO zaúčtování dokladu").arg(kFaktura)} : QStringList{});
        EXPECT_EQ(radky1("select TEXT from H074 where FAKTURA = :P1"), QStringLiteral("STORNO faktury"));
        for (const char* t : {"H079", "H052", "H073", "H074", "H024", "H023", "H005"})
            testsupport::proved(data(), QStringLiteral("delete from %1").arg(QLatin1String(t)));
    }
    // A single-entry firm keeps no journal: neither warned nor offered.
    TH002.JU = true;
    vlozPlacenou(QStringLiteral("Beta a.s."), {{"ZAUCT", "A"}});
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    storno();
    EXPECT_EQ(zpravy(), (QStringList{QStringLiteral("Faktura již byla uhrazena !"), otazka()})) << vypis().toStdString();
}

// A failure inside the write rolls everything back and is reported.
TEST_F(StornoTest, AFailedStornoChangesNothing)
{
    vlozPlacenou(QStringLiteral("Beta a.s."));
    testsupport::vloz(data(), "S021", {{"DOKLAD", 501}, {"DP", "25"}, {"TYPDP", "PR"}, {"FAKTURA", kFaktura},
                                       {"DODLIST", "DL-501"}, {"BF", "0"}, {"BH", "A"}});
    testsupport::vloz(data(), "H024", {{"FAKTURA", kFaktura}, {"RADEK", 3}, {"DRUH", "9"}, {"CISLO", "DL-501"}});
    const QString predtim = hlava("*");
    k = otevriKnihu();
    ASSERT_TRUE(k);
    k->poPraciUkonu = [](TTransakceKnihy&) { throw std::runtime_error("disk full"); };
    program->odpovedi().answer(ui::Yes);
    storno();
    k->poPraciUkonu = nullptr;
    EXPECT_EQ(zpravy().value(2), QStringLiteral("STORNO faktury se nepovedlo zapsat !")) << vypis().toStdString();
    EXPECT_TRUE(zpravy().filter(QStringLiteral("dodací listy")).isEmpty()) << vypis().toStdString();
    EXPECT_EQ(hlava("*"), predtim);
    EXPECT_EQ(radky(data(), "select DOKLAD, FAKTURA, BF, BH from S021"), QStringList{QStringLiteral("501|%1|0|A").arg(kFaktura)});
    EXPECT_EQ(hodnota(data(), "select count(*) from H074"), "0");
    EXPECT_EQ(radky(data(), "select TABULKA, KLICE, ZMENA, POPISZMENY, SEZNAMZMEN from H005 where KLICE = :P1", {QString::number(kFaktura)}),
              QStringList{QStringLiteral("H023|%1|TFormU13.btnZrusitClick|STORNO faktury se nepovedlo zapsat !|disk full").arg(kFaktura)});
}

// Another workstation may cancel or remove the invoice between the question
// and the write: the write refuses then and leaves the invoice as it is.
TEST_F(StornoTest, AnInvoiceCancelledOrRemovedMeanwhileIsRefusedInTheWrite)
{
    vlozPlacenou(QStringLiteral("Beta a.s."));
    const auto stornuj = [this](qint64 cislo) {
        db::Transaction t(data());
        t.start();
        TTransakceKnihy tk{t, nullptr};
        fv::ZadaniStorna z;
        z.faktura = cislo;
        z.nazev = QStringLiteral("Beta a.s.");
        try {
            fv::StornujFakturu(tk, z);
        } catch (const TChybaKnihy& e) {
            t.rollback();
            return e.zprava;
        }
        t.commit();
        return QString();
    };
    EXPECT_EQ(stornuj(kFaktura), QString());
    const QString poStornu = hlava("*");
    EXPECT_EQ(stornuj(kFaktura), QStringLiteral("Faktura %1 již byla vystornována !").arg(kFaktura));
    EXPECT_EQ(stornuj(kFaktura + 5), QStringLiteral("Faktura %1 neexistuje !").arg(kFaktura + 5));
    EXPECT_EQ(hlava("*"), poStornu);
    EXPECT_EQ(hodnota(data(), "select count(*) from H074"), "1");
}

// In an archive year the invoice is cancelled in both databases as one; when
// the next year refuses, neither changes.
TEST_F(StornoTest, AnArchiveYearCancelsInBothDatabasesOrNeither)
{
    testsupport::TempDatabase dalsi(QStringLiteral("DATA.FDB"), QStringLiteral("dalsi.fdb"));
    db::Database& d2 = DataModule1->DBDalsiRok;
    d2.connect({}, dalsi.path(), testsupport::dbUser(), testsupport::dbPassword());
    testsupport::proved(DataModule1->pFIBDBSys, QStringLiteral("update H003 set ROK = :P1 where CISLOFIRMY = :P2"),
                        QVariantList{QString::number(TU001.Rok + 1), TH002.CisloFirmy});
    ASSERT_TRUE(TSluzbaKnihy::DalsiRokOtevren(TU001.Rok));
    const QDate dnes = programtime::today();
    const auto vlozDoObou = [&](qint64 cislo) {
        const QVariantList h{cislo, dnes};
        const QString sql = QStringLiteral("insert into H023 (FAKTURA, KNIHA, NAZEV, DATVYST, DATDPH, KCBD2, KCDPH2, FAKTCELK, KCCELC,"
                                           " KRCM, KCZAPL, CMZAPL, MENA, KURZ, ZAUCT)"
                                           " values (:P1, 1, 'Beta a.s.', :P2, :P2, 1000, 210, 1210, 1210, 0, 0, 0, 'CZK', 1, 'N')");
        testsupport::proved(data(), sql, h);
        testsupport::proved(d2, sql, h);
    };
    vlozDoObou(kFaktura);
    vlozDoObou(kFaktura + 1);
    const QString hlavaSql = QStringLiteral("select NAZEV, coalesce(DATVYST, 'x'), KCBD2, KCCELC, ZAUCT from H023 where FAKTURA = :P1");
    program->odpovedi().answer(ui::Yes);
    storno();
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    for (db::Database* d : {&data(), &d2}) {
        EXPECT_EQ(radky(*d, hlavaSql, {kFaktura}), QStringList{"*STORNO* Beta a.s.|x|0|0|A"}) << d->path().toStdString();
        EXPECT_EQ(radky(*d, "select TEXT from H074"), QStringList{"STORNO faktury"}) << d->path().toStdString();
    }
    EXPECT_EQ(hodnota(d2, "select count(*) from H005"), "0") << "the change log is this year's";

    // The next year refuses the history row, as a damaged or stricter database would.
    testsupport::proved(d2, QStringLiteral("alter table H074 add constraint H074_ZKOUSKA check (FAKTURA <> %1)").arg(kFaktura + 1));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    k->btnObnovitClick();
    zpracuj();
    ASSERT_TRUE(naFakturu(kFaktura + 1));
    klikni(k->btnZrusit);
    zpracuj();
    EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("STORNO faktury se nepovedlo zapsat !"))) << vypis().toStdString();
    for (db::Database* d : {&data(), &d2}) {
        EXPECT_EQ(radky(*d, hlavaSql, {kFaktura + 1}), (QStringList{QStringLiteral("Beta a.s.|%1|1000|1210|N").arg(dnes.toString("yyyy-MM-dd"))}))
            << d->path().toStdString();
        EXPECT_EQ(hodnota(*d, "select count(*) from H074"), "1") << d->path().toStdString();
    }
    EXPECT_EQ(hodnota(data(), "select count(*) from H005 where ZMENA = 'TFormU13.btnZrusitClick'"), "1");
    EXPECT_FALSE(DataModule1->TransDalsiRok.active());
    d2.disconnect();
}

} // namespace stornotest
