// The checks "Zapsat" (and Ctrl+Enter) runs before an issued invoice is
// written, worked as a user: F2, the head and lines typed into the real
// widgets, "Zapsat" clicked; each refusal says why and writes nothing, each
// warning asks and a "No" writes nothing, and the customer's address-book
// question decides whether the write adds the customer.
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include "accounting/faktury/formu13.h"
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/kontrolafv.h"
#include "support/fakturytest.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/tu001.h"
#include "support/prostredi.h"
#include "platform/programtime.h"

using testsupport::hodnota;
using testsupport::radky;

namespace kontrolatest {

class KontrolaTest : public fakturytest::FakturyTest {
protected:
    TFormU13* k = nullptr;

    void SetUp() override
    {
        FakturyTest::SetUp();
        bezTiskuAZauctovani();
        // Totals to the hundredth, as the lines give them.
        TU001.FVZaokr = 2;
        TS001.ZaokAut = 0;
    }
    void TearDown() override
    {
        fv::ZadaniKoduProdejce() = nullptr;
        FakturyTest::TearDown();
    }

    // F2; then the name (when given) and one line typed.
    void zacni(const QString& nazev, const QString& cena = QStringLiteral("100"), const QString& typ = QStringLiteral("210"))
    {
        k = zacniNovou();
        ASSERT_TRUE(k);
        if (typ == QLatin1String("218")) {
            // A second reduced rate of 10 %, as the rates of an earlier year had it.
            TH002.DPH3 = 10;
            k->S003.DPH3 = 10;
            k->U223.Edit();
            k->U223.FieldByName("DPH3").setAsCurrency(Currency::fromInt(10));
            k->U223.Post();
        }
        if (!nazev.isEmpty()) napisDoHlavy(QStringLiteral("NAZEV"), nazev);
        if (!cena.isEmpty()) pridejRadek(QStringLiteral("Služba"), QStringLiteral("1"), cena, typ);
    }
    // A head field emptied as a user empties it: all selected, Delete, Tab.
    void vymazVHlave(const QString& pole)
    {
        QLineEdit* e = ramec() ? ramec()->EditPole(pole) : nullptr;
        ASSERT_TRUE(e) << pole.toStdString();
        e->setFocus();
        zpracuj();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClick(e, Qt::Key_Tab);
        zpracuj();
    }
    // The entry left without writing; the question it may ask answered Yes.
    void zrusZadani()
    {
        if (!k || !k->bF2) return;
        klikni(k->btnZrusit);
        zpracuj();
        if (!k->bF2) return;
        program->odpovedi().answer(ui::Yes);
        klikni(k->btnZrusit);
        zpracuj();
    }
    // Nothing of an invoice was written: no head, line, history nor reserved number.
    void nicZapsano()
    {
        for (const char* t : {"H023", "H024", "H074", "H016"})
            EXPECT_EQ(hodnota(data(), QStringLiteral("select count(*) from %1").arg(QLatin1String(t))), "0") << t;
    }
    // The invoices written by a case removed before the next one.
    void smazFaktury()
    {
        for (const char* t : {"delete from S071", "delete from V022", "delete from H024", "delete from H074", "delete from H023",
                              "delete from H016"})
            testsupport::proved(data(), QString::fromLatin1(t));
    }
    QString vypis() const { return zpravy().join(QStringLiteral(" | ")).replace('\r', ' '); }
};

// Each refusal shows its message, leaves the entry open with what was typed and writes nothing.
TEST_F(KontrolaTest, AnIncompleteInvoiceIsRefusedAndNothingIsWritten)
{
    const struct {
        const char* pripad;
        const char* nazev;
        const char* cena;
        const char* typ;
        bool neplatce;
        bool bezData;          // the issue date emptied
        const char* zprava;
    } pripady[] = {
        {"no customer name", "", "100", "210", false, false, "Nebyl zadán název odběratele !\rFakturu nelze zapsat !"},
        {"no issue date", "Beta a.s.", "100", "210", false, true, "Nebyl zadán datum vystavení !\rFakturu nelze zapsat !"},
        {"no lines", "Beta a.s.", "", "", false, false, "Nebyly zadány žádné položky !\rFakturu nelze zapsat !"},
        {"non-payer, basic rate", "Beta a.s.", "100", "210", true, false,
         "POZOR ! Neplátce DPH !\rZadány položky s nenulovou sazbou DPH !"},
        {"non-payer, reduced rate", "Beta a.s.", "100", "215", true, false,
         "POZOR ! Neplátce DPH !\rZadány položky s nenulovou sazbou DPH !"},
        // Every band counts, the second reduced rate as well.
        {"non-payer, second reduced rate", "Beta a.s.", "100", "218", true, false,
         "POZOR ! Neplátce DPH !\rZadány položky s nenulovou sazbou DPH !"},
    };
    const QString platce = TH002.PlatceDPH.str();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        TH002.PlatceDPH = p.neplatce ? QStringLiteral("N") : platce;
        zacni(QString::fromUtf8(p.nazev), QString::fromUtf8(p.cena), QString::fromLatin1(p.typ));
        ASSERT_FALSE(HasFatalFailure());
        if (p.bezData) vymazVHlave(QStringLiteral("DATVYST"));
        if (QLatin1String(p.typ) == QLatin1String("218")) {
            ASSERT_FALSE(k->U223.CastkaPole("KCDPH3").isZero());
            ASSERT_TRUE(k->U223.CastkaPole("KCDPH1").isZero());
            ASSERT_TRUE(k->U223.CastkaPole("KCDPH2").isZero());
        }
        program->odpovedi().clear();
        zapsat();
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)}) << vypis().toStdString();
        nicZapsano();
        EXPECT_TRUE(k->bF2);
        EXPECT_TRUE(k->btnZapsat->isEnabled());
        EXPECT_EQ(k->U223.TextPole("NAZEV"), QString::fromUtf8(p.nazev));
        EXPECT_EQ(k->U224.RecordCount(), QByteArray(p.cena).isEmpty() ? 0 : 1);
        smazFaktury();
        zrusZadani();
    }
}

// Amounts from 10 000.00 CZK subject to VAT ask for the customer's DIČ; "No" writes nothing, "Yes" writes.
TEST_F(KontrolaTest, TenThousandWithoutDicAsksBelowItOrOutsideVatItDoesNot)
{
    const QString dotaz = QStringLiteral("Vystavená faktura je na částku nad 10.000 Kč !\r"
                                         "Není zadán DIČ odběratele pro kontrolní hlášení DPH !\r"
                                         "Pokračovat v zápisu faktury ?");
    testsupport::vloz(data(), "H031", {{"CISLO", 901}, {"NAZEV", "Beta a.s."}});
    const struct {
        const char* pripad;
        const char* cena;
        const char* typ;
        const char* dic;
        const char* celkem;
        bool pta;
    } pripady[] = {
        {"10 000.00 with VAT", "8264.46", "210", "", "10000", true},
        {"9 999.99 with VAT", "8264.45", "210", "", "9999.99", false},   // and 0.01 outside VAT
        {"10 000.00 outside VAT", "10000", "009", "", "10000", false},
        {"10 000.00 with DIČ", "8264.46", "210", "CZ12345678", "10000", false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        zacni(QStringLiteral("Beta a.s."), QString::fromLatin1(p.cena), QString::fromLatin1(p.typ));
        ASSERT_FALSE(HasFatalFailure());
        if (QLatin1String(p.celkem) == QLatin1String("9999.99"))
            pridejRadek(QStringLiteral("Poplatek"), QStringLiteral("1"), QStringLiteral("0.01"), QStringLiteral("009"));
        if (*p.dic) napisDoHlavy(QStringLiteral("DIC"), QString::fromLatin1(p.dic));
        ASSERT_EQ(k->U223.CastkaPole("KCCELC"), *Currency::parse(QString::fromLatin1(p.celkem)));
        program->odpovedi().clear();
        if (p.pta) {
            // "No" first: nothing is written and the entry stays.
            zapsat();
            EXPECT_EQ(zpravy(), QStringList{dotaz}) << vypis().toStdString();
            nicZapsano();
            ASSERT_TRUE(k->bF2);
            program->odpovedi().clear();
            program->odpovedi().answer(ui::Yes);
        }
        zapsat();
        EXPECT_EQ(program->odpovedi().saw(dotaz), p.pta) << vypis().toStdString();
        EXPECT_EQ(hodnota(data(), "select count(*) from H023 where NAZEV = 'Beta a.s.'"), "1") << vypis().toStdString();
        smazFaktury();
        zrusZadani();
    }
}

// A control-statement period before 2016 on a supply of a later year asks; an
// empty one takes the period of the supply date; a firm filing no statement
// is not asked.
TEST_F(KontrolaTest, AnOldControlStatementPeriodAsksAnEmptyOneIsFilled)
{
    TH002.PlatceDPH = QStringLiteral("A");
    TH002.PeriodaKH = QStringLiteral("M");
    testsupport::vloz(data(), "H031", {{"CISLO", 901}, {"NAZEV", "Beta a.s."}});
    zacni(QStringLiteral("Beta a.s."));
    ASSERT_FALSE(HasFatalFailure());
    napisDoHlavy(QStringLiteral("OBDOBIKH"), QStringLiteral("201512"));
    ASSERT_EQ(k->U223.TextPole("OBDOBIKH"), QStringLiteral("201512"));
    program->odpovedi().clear();
    zapsat();
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Chybné zadání období kontrolního hlášení !\rPokračovat v zápisu faktury ?")})
        << vypis().toStdString();
    nicZapsano();
    ASSERT_TRUE(k->bF2);
    // The period emptied: the write takes the supply date's period, without asking.
    vymazVHlave(QStringLiteral("OBDOBIKH"));
    program->odpovedi().clear();
    zapsat();
    EXPECT_TRUE(zpravy().isEmpty()) << vypis().toStdString();
    const QDate dph = programtime::today();
    EXPECT_EQ(radky(data(), "select OBDOBIKH from H023"), QStringList{QString::number(dph.year() * 100 + dph.month())});

    // A firm that files no control statement is not asked about its period.
    smazFaktury();
    zrusZadani();
    TH002.PeriodaKH = QStringLiteral("N");
    zacni(QStringLiteral("Beta a.s."));
    ASSERT_FALSE(HasFatalFailure());
    napisDoHlavy(QStringLiteral("OBDOBIKH"), QStringLiteral("201512"));
    program->odpovedi().clear();
    zapsat();
    EXPECT_TRUE(zpravy().isEmpty()) << vypis().toStdString();
    EXPECT_EQ(radky(data(), "select OBDOBIKH from H023"), QStringList{"201512"});
}

// The period the checks fill is shown in its edit at once; the other head
// edits keep the texts they showed, amounts in Czech format, behind the
// question that follows and after its "No".
TEST_F(KontrolaTest, ThePeriodFilledByTheChecksShowsTheOtherEditsKeepTheirTexts)
{
    TH002.PlatceDPH = QStringLiteral("A");
    TH002.PeriodaKH = QStringLiteral("M");
    testsupport::vloz(data(), "H031", {{"CISLO", 901}, {"NAZEV", "Beta a.s."}});
    zacni(QStringLiteral("Beta a.s."), QStringLiteral("20000"));
    ASSERT_FALSE(HasFatalFailure());
    vymazVHlave(QStringLiteral("OBDOBIKH"));
    ASSERT_FALSE(HasFatalFailure());
    const QStringList pole{QStringLiteral("KCCELC"), QStringLiteral("KCBD2"), QStringLiteral("DATVYST"), QStringLiteral("NAZEV")};
    QStringList predtim;
    for (const QString& p : pole) {
        QLineEdit* e = ramec()->EditPole(p);
        ASSERT_TRUE(e) << p.toStdString();
        predtim << e->text();
    }
    ASSERT_EQ(predtim.first(), QStringLiteral("24\u00A0200,00"));
    program->odpovedi().clear();
    zapsat();
    ASSERT_EQ(zpravy().size(), 1) << vypis().toStdString();
    EXPECT_TRUE(zpravy().first().startsWith(QStringLiteral("Vystavená faktura je na částku nad 10.000 Kč !"))) << vypis().toStdString();
    nicZapsano();
    ASSERT_TRUE(k->bF2);
    const QDate dph = programtime::today();
    EXPECT_EQ(ramec()->EditPole(QStringLiteral("OBDOBIKH"))->text(), QString::number(dph.year() * 100 + dph.month()));
    QStringList potom;
    for (const QString& p : pole) potom << ramec()->EditPole(p)->text();
    EXPECT_EQ(potom, predtim);
}

// The customer missing from the address book is asked about: "Yes" adds it
// with the invoice, "No" writes the invoice alone; a customer found by IČO or
// by name (as written or in any letter case, but with its accents) is not
// asked about; IČO "00000000" counts as none.
TEST_F(KontrolaTest, ACustomerMissingFromTheAddressBookIsAddedOnYes)
{
    const QString dotaz = QStringLiteral("Odběratel nenalezen v adresáři !\rZapsat odběratele do adresáře ?");
    testsupport::vloz(data(), "H031", {{"CISLO", 901}, {"NAZEV", "Známá firma"}, {"ICO", "12345678"}});
    testsupport::vloz(data(), "H031", {{"CISLO", 902}, {"NAZEV", "Jiná firma"}, {"ICO", "00000000"}});
    const struct {
        const char* pripad;
        const char* nazev;
        const char* ico;
        bool pta;
        ui::Answer odpoved;
        int adresar;   // rows of H031 after the write
    } pripady[] = {
        {"known by IČO", "Úplně jiný název", "12345678", false, ui::No, 2},
        {"known by name as the address book holds it", "Známá firma", "", false, ui::No, 2},
        {"known by name in other letter case", "ZNÁMÁ FIRMA", "", false, ui::No, 2},
        {"unknown by a name differing in one accent", "Znama firma", "", true, ui::No, 2},
        {"IČO 00000000 is looked up by name", "Nová firma", "00000000", true, ui::No, 2},
        {"unknown, No", "Nová firma", "87654321", true, ui::No, 2},
        {"unknown, Yes", "Nová firma", "87654321", true, ui::Yes, 3},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        zacni(QString::fromUtf8(p.nazev));
        ASSERT_FALSE(HasFatalFailure());
        if (*p.ico) napisDoHlavy(QStringLiteral("ICO"), QString::fromLatin1(p.ico));
        program->odpovedi().clear();
        // Answers left unasked would answer later questions: only the asked one gets one.
        if (p.pta) program->odpovedi().answer(p.odpoved);
        zapsat();
        EXPECT_EQ(program->odpovedi().saw(dotaz), p.pta) << vypis().toStdString();
        EXPECT_EQ(hodnota(data(), "select count(*) from H023"), "1") << vypis().toStdString();
        EXPECT_EQ(hodnota(data(), "select count(*) from H031"), QString::number(p.adresar)) << vypis().toStdString();
        if (p.adresar == 3) {
            EXPECT_EQ(radky(data(), "select NAZEV, ICO from H031 where CISLO < 900"), QStringList{"Nová firma|87654321"});
        }
        smazFaktury();
        zrusZadani();
    }
}

// An apostrophe and a name longer than the address book holds are looked up
// as values, never as SQL: the check answers and the invoice is written.
TEST_F(KontrolaTest, ANameWithAnApostropheOrTooLongIsLookedUpSafely)
{
    for (const QString& nazev : {QStringLiteral("O'Brien & syn"), QString(60, QLatin1Char('x'))}) {
        SCOPED_TRACE(nazev.toStdString());
        zacni(nazev);
        ASSERT_FALSE(HasFatalFailure());
        program->odpovedi().clear();
        zapsat();
        EXPECT_TRUE(program->odpovedi().saw(QStringLiteral("Odběratel nenalezen v adresáři !\rZapsat odběratele do adresáře ?")))
            << vypis().toStdString();
        EXPECT_EQ(hodnota(data(), "select count(*) from H023"), "1") << vypis().toStdString();
        smazFaktury();
        zrusZadani();
    }
}

// An opening balance keeps its typed number: one an invoice holds already is refused, 0 as well.
TEST_F(KontrolaTest, AnOpeningBalanceWithAUsedOrNoNumberIsRefused)
{
    vlozFakturu({2019000123, {{"NAZEV", "ALFA"}}});
    const struct {
        const char* pripad;
        QVariant cislo;
        const char* zprava;
    } pripady[] = {
        {"used number", 2019000123, "Faktura číslo 2019000123 již existuje !\rOpravte číslo faktury !"},
        {"no number", QVariant(), "Nelze zapsat fakturu s číslem faktury = 0 !\rOpravte zadání !"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        zacni(QStringLiteral("Beta a.s."));
        ASSERT_FALSE(HasFatalFailure());
        // The opening-balance entry as its menu command starts it.
        k->zapisPS = true;
        k->U223.Edit();
        k->U223.FieldByName("FAKTURA").setValue(p.cislo);
        k->U223.Post();
        program->odpovedi().clear();
        zapsat();
        EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)}) << vypis().toStdString();
        EXPECT_EQ(radky(data(), "select FAKTURA, NAZEV from H023"), QStringList{"2019000123|ALFA"});
        EXPECT_TRUE(k->bF2);
        zrusZadani();
    }
}

// Delivery notes among the lines ask for the seller under seller-code modes 1
// and 2; without notes, or under another mode, nobody is asked.
TEST_F(KontrolaTest, TheSellerIsAskedForOnlyWhenDeliveryNotesAreInvoiced)
{
    testsupport::vloz(data(), "H031", {{"CISLO", 901}, {"NAZEV", "Beta a.s."}});
    testsupport::vloz(data(), "S021", {{"DOKLAD", 501}, {"NAZEVDO", "Beta a.s."}, {"BF", "1"}, {"BS", "N"}});
    const QString stub = QStringLiteral("Zadání kódu prodávajícího zatím není k dispozici.");
    const QString neplatny = QStringLiteral("Byl zadán neplatný kód prodávajícího !");
    const struct {
        const char* pripad;
        int rezim;
        bool dodaci;
        int kod;          // the code the question gives; -1: no question built
        const char* zprava;
    } pripady[] = {
        {"mode 2 with notes, no question built", 2, true, -1, "Zadání kódu prodávajícího zatím není k dispozici."},
        {"mode 1 with notes, unknown code", 1, true, 0, "Byl zadán neplatný kód prodávajícího !"},
        {"mode 2 without notes", 2, false, -1, nullptr},
        {"mode 3 with notes", 3, true, -1, nullptr},
        {"mode 1 with notes, code 7", 1, true, 7, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.pripad);
        TS001.PPKodProd = int16_t(p.rezim);
        int dotazu = 0;
        fv::ZadaniKoduProdejce() = nullptr;
        if (p.kod >= 0)
            fv::ZadaniKoduProdejce() = [&dotazu, kod = p.kod] {
                ++dotazu;
                return std::optional<fv::Prodejce>(fv::Prodejce{kod, QStringLiteral("Prodavač %1").arg(kod)});
            };
        zacni(QStringLiteral("Beta a.s."));
        ASSERT_FALSE(HasFatalFailure());
        if (p.dodaci) {
            k->U224.Append();
            for (const auto& [n, v] : fakturytest::Sloupce{{"CISLO", "DL501"}, {"POPIS", "Dodací list č. 501"}, {"MNOZ", 0},
                                                            {"TYPDPH", "210"}, {"POZNAMKA2", "##501"}})
                k->U224.FieldByName(QLatin1String(n)).setValue(v);
            ASSERT_TRUE(k->U224.Post());
        }
        ASSERT_EQ(k->fakturaceDL, p.dodaci);
        program->odpovedi().clear();
        zapsat();
        if (p.zprava) {
            EXPECT_EQ(zpravy(), QStringList{QString::fromUtf8(p.zprava)}) << vypis().toStdString();
            nicZapsano();
        } else {
            EXPECT_FALSE(program->odpovedi().saw(stub) || program->odpovedi().saw(neplatny)) << vypis().toStdString();
            EXPECT_EQ(hodnota(data(), "select count(*) from H023"), "1") << vypis().toStdString();
        }
        EXPECT_EQ(dotazu, p.kod >= 0 && (p.rezim == 1 || p.rezim == 2) && p.dodaci ? 1 : 0);
        if (p.kod == 7) {
            EXPECT_EQ(k->kodProd, 7);
            EXPECT_EQ(k->jmenoProd, QStringLiteral("Prodavač 7"));
        }
        smazFaktury();
        testsupport::proved(data(), QStringLiteral("update S021 set FAKTURA = null, BF = '1'"));
        zrusZadani();
    }
}

// Ctrl+Enter runs the same checks before it asks; a complete invoice is then written once.
TEST_F(KontrolaTest, CtrlEnterChecksFirstThenAsksAndWrites)
{
    testsupport::vloz(data(), "H031", {{"CISLO", 901}, {"NAZEV", "Beta a.s."}});
    zacni(QString());
    ASSERT_FALSE(HasFatalFailure());
    program->odpovedi().clear();
    klavesa(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Nebyl zadán název odběratele !\rFakturu nelze zapsat !")});
    nicZapsano();
    napisDoHlavy(QStringLiteral("NAZEV"), QStringLiteral("Beta a.s."));
    program->odpovedi().clear();
    program->odpovedi().answer(ui::Yes);
    ramec()->DBGridA2->setFocus();
    klavesa(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(zpravy(), QStringList{QStringLiteral("Opravdu zapsat fakturu ?")}) << vypis().toStdString();
    EXPECT_EQ(radky(data(), "select NAZEV from H023"), QStringList{"Beta a.s."});
}

} // namespace kontrolatest
