// Lines of the stock document: the VAT state of a line, the customer price
// and the consignment price as tables of cases; then items taken from the
// picker's row into the line of the open stock window of a fresh firm, and
// the defaults and checks of a line's insert and post.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <utility>
#include <vector>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/startup/formh02.h"
#include "stock/forms01.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/radekpohybu.h"
#include "support/modalni.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace radek_test {

using stock::pohyb::CenaZakaznika;
using stock::pohyb::DphRadku;
using stock::pohyb::VstupCenyZakaznika;
using stock::pohyb::VstupDphRadku;
using testsupport::UzivatelskyProgram;

QString u(const char* t) { return QString::fromUtf8(t); }
Currency kc(const char* t) { return *Currency::parse(QLatin1String(t)); }

// ---- the VAT state of a line

TEST(RadekDph, TheLineCodeTheDocumentTypeAndTheItemClassGiveTheState)
{
    struct Pripad {
        const char *radek, *doklad, *typD;
        int stav;
        const char* typDPH;
        const char *sazba, *sazbaCeny;
    };
    const std::vector<Pripad> pripady = {
        {"490", "420", "2", 22, "490", "0", "21"},   // the item's own codes stay
        {"495", "", "1", 21, "495", "0", "12"},
        {"498", "210", "8", 23, "498", "0", "10"},
        {"499", "915", "2", 29, "499", "0", "21"},
        {"", "", "2", 2, "210", "21", "21"},          // no document type: the item's class
        {"000", "", "1", 1, "215", "12", "12"},
        {"", "", "8", 8, "218", "10", "10"},
        {"", "", "9", 9, "009", "0", "0"},
        {"", "", "", 0, "009", "0", "0"},
        {"", "abc", "2", 2, "210", "21", "21"},       // a type that is no number counts as none
        {"", "410", "9", 9, "009", "0", "0"},         // class 9 is no VAT under any type
        {"", "410", "2", 410, "410", "0", "21"},      // copied types
        {"", "415", "1", 415, "415", "0", "12"},
        {"", "430", "2", 430, "430", "0", "21"},
        {"", "440", "8", 440, "440", "0", "10"},
        {"", "530", "2", 530, "530", "0", "21"},
        {"", "420", "1", 1, "215", "12", "12"},
        {"", "420", "2", 2, "210", "21", "21"},
        {"", "420", "8", 9, "009", "0", "10"},        // 420 has no second reduced rate
        {"", "710", "2", 2, "210", "21", "21"},
        {"", "910", "2", 2, "910", "21", "21"},       // above 900 the 9xx codes
        {"", "915", "1", 1, "915", "12", "12"},
        {"", "918", "8", 9, "009", "0", "10"},
        {"", "9", "2", 9, "009", "0", "21"},          // the document's own rate
        {"", "218", "2", 8, "218", "10", "10"},
        {"", "215", "2", 1, "215", "12", "12"},
        {"", "210", "1", 2, "210", "21", "21"},
        {"", "300", "1", 1, "215", "12", "12"},       // a type the rules do not name: as 420
        {"", "300", "8", 9, "009", "0", "10"},
    };
    for (const Pripad& c : pripady) {
        const DphRadku d = stock::pohyb::StavDphRadku(
            {QLatin1String(c.radek), QLatin1String(c.doklad), QLatin1String(c.typD), kc("12"), kc("21"), kc("10")});
        const std::string k = std::string(c.radek) + "/" + c.doklad + "/" + c.typD;
        EXPECT_EQ(d.stav, c.stav) << k;
        EXPECT_EQ(d.typDPH, QLatin1String(c.typDPH)) << k;
        EXPECT_EQ(d.sazba, kc(c.sazba)) << k;
        EXPECT_EQ(d.sazbaCeny, kc(c.sazbaCeny)) << k;
    }
}

TEST(RadekDph, TheReducedRateFollowsTheCodeTheItemBrought)
{
    const std::vector<std::tuple<const char*, int, int>> pripady = {
        {"215", 0, 1}, {"218", 0, 3}, {"210", 3, 0}, {"009", 3, 3}, {"", 1, 1}, {"915", 1, 1}};
    for (const auto& [kod, pred, po] : pripady)
        EXPECT_EQ(stock::pohyb::SnizenaSazbaPo(QLatin1String(kod), pred), po) << kod << " " << pred;
}

// ---- the customer price

TEST(RadekCena, TheDealerPriceDiscountTermsAndRateGiveTheCustomerPrice)
{
    struct Pripad {
        const char* nazev;
        VstupCenyZakaznika v;
        const char *pCena, *dCena, *proc;
        bool nulDC;
    };
    auto vstup = [](const char* zaklad, const char* sleva, const char* dCena) {
        VstupCenyZakaznika v;
        v.zaklad = kc(zaklad);
        v.sleva = kc(sleva);
        v.dCena = kc(dCena);
        return v;
    };
    std::vector<Pripad> pripady;
    pripady.push_back({"no dealer price: the sale price", vstup("100", "0", "0"), "100", "0", "0", false});
    pripady.push_back({"the dealer price", vstup("100", "0", "80"), "80", "80", "0", false});
    pripady.push_back({"no price for the customer", vstup("100", "10", "-1"), "0", "0", "10", true});
    pripady.push_back({"the discount off the price", vstup("100", "10", "0"), "90", "0", "10", false});
    {
        Pripad c{"the payment terms' discount", vstup("100", "0", "0"), "95", "0", "5", false};
        c.v.fUhrSleva = kc("5");
        pripady.push_back(c);
    }
    {
        Pripad c{"the terms' discount needs no minimum", vstup("100", "0", "0"), "100", "0", "0", false};
        c.v.fUhrSleva = kc("5");
        c.v.fUhrMinKc = kc("1000");
        pripady.push_back(c);
    }
    {
        Pripad c{"an empty dealer price shows the sale price", vstup("100", "0", "0"), "100", "100", "0", false};
        c.v.ukazCenaJedn = true;
        pripady.push_back(c);
    }
    {
        Pripad c{"a foreign currency sale in the price currency keeps the prices", vstup("20", "0", "18"), "18", "18",
                 "0", false};
        c.v.kurz = kc("25");
        c.v.mena = QStringLiteral("EUR");
        c.v.menaPCeny = QStringLiteral("EUR");
        pripady.push_back(c);
    }
    {
        Pripad c{"a foreign currency sale of CZK prices is converted", vstup("500", "0", "250"), "10", "10", "0",
                 false};
        c.v.kurz = kc("25");
        c.v.mena = QStringLiteral("EUR");
        pripady.push_back(c);
    }
    {
        Pripad c{"a discount under a rate rounds to hundredths", vstup("33.33", "3", "0"), "1.29", "0", "3", false};
        c.v.kurz = kc("25");
        c.v.mena = QStringLiteral("EUR");
        pripady.push_back(c);
    }
    for (const Pripad& c : pripady) {
        const CenaZakaznika z = stock::pohyb::SpoctiCenuZakaznika(c.v);
        EXPECT_EQ(z.pCena, kc(c.pCena)) << c.nazev;
        EXPECT_EQ(z.dCena, kc(c.dCena)) << c.nazev;
        EXPECT_EQ(z.proc, kc(c.proc)) << c.nazev;
        EXPECT_EQ(z.nulDC, c.nulDC) << c.nazev;
    }
}

TEST(RadekCena, AConsignmentPriceLosesTheLinesRate)
{
    EXPECT_EQ(stock::pohyb::CenaKomisniBezDPH(kc("121"), kc("21")), kc("100"));
    EXPECT_EQ(stock::pohyb::CenaKomisniBezDPH(kc("121"), kc("0")), kc("121"));
    EXPECT_EQ(stock::pohyb::CenaKomisniBezDPH(kc("100"), kc("15")), kc("86.96"));
    EXPECT_EQ(stock::pohyb::CenaKomisniBezDPH(kc("100"), kc("-100")), kc("100"));   // no division by zero
    EXPECT_EQ(stock::pohyb::CenaKomisniBezDPH(kc("1.7"), kc("21")), kc("1.4"));    // 1.404958…: never 1.4050 then 1.41
}

TEST(RadekSklady, TheGroupsWarehousesAreParsedNumbersNeverText)
{
    using stock::pohyb::SkladySkupiny;
    EXPECT_EQ(SkladySkupiny(QStringLiteral("1,2,7")), (QList<int>{1, 2, 7}));
    EXPECT_EQ(SkladySkupiny(QStringLiteral(" 3 , 1 ,3")), (QList<int>{3, 1}));
    EXPECT_TRUE(SkladySkupiny(QStringLiteral("1) or (1=1")).isEmpty());
    EXPECT_TRUE(SkladySkupiny(QStringLiteral("0,1")).isEmpty());
    EXPECT_TRUE(SkladySkupiny(QString()).isEmpty());
    EXPECT_EQ(stock::pohyb::DotazSkladuSkupiny({1, 7}),
              QStringLiteral("select Sklad,Nazev from SC04 where Sklad in (1,7) order by Sklad"));
    EXPECT_EQ(stock::pohyb::DotazSkladuSkupiny({}), QStringLiteral("select Sklad,Nazev from SC04 where 1 = 0"));
}

// ---- the window

void proved(const QString& sql) { testsupport::proved(DataModule1->pFIBDBData, sql); }

// An item as the items book wrote it, and its card in warehouse 1 when `karta`.
void polozka(const char* cislo, const char* druh, const char* typD, const char* navic = "", bool karta = true)
{
    proved(u("insert into S010 (CISLO, NAZEV, POPIS, MJ, SK, DRUH, TYPD, CENA, PCENA, PCENAD, KOEFMJ%1)"
             " values ('%2', 'Zboží', 'Popis %2', 'ks', '01', '%3', '%4', 70, 100, 121, 1%5)")
               .arg(QString::fromUtf8(navic).section(QLatin1Char('|'), 0, 0), QLatin1String(cislo), QLatin1String(druh),
                    QLatin1String(typD), QString::fromUtf8(navic).section(QLatin1Char('|'), 1, 1)));
    if (karta)
        proved(u("insert into S011 (SKLAD, CISLO, NAZEV, POPIS, MJ, CENA, PCENA, PCENAD)"
                 " values (1, '%1', 'Zboží', 'Popis', 'ks', 70, 100, 121)")
                   .arg(QLatin1String(cislo)));
}

QString text(const MemTable& t, const char* pole) { return t.TextPole(QLatin1String(pole)).trimmed(); }
Currency castka(const MemTable& t, const char* pole) { return t.CastkaPole(QLatin1String(pole)); }

// The open stock window of a fresh firm on the movement type `dp` ("Pokladní prodej" when `pokladna`).
struct Okno {
    UzivatelskyProgram p;
    TFormS21* o = nullptr;

    // `prodDp`: the workstation's cash-sale movement type, the window "Pokladní prodej".
    explicit Okno(const char* dp, const char* prodDp = nullptr)
    {
        const bool pokladna = prodDp != nullptr;
        if (pokladna) TS002.ProdDp = QLatin1String(prodDp);
        if (!p.menu({u("Sklady"), pokladna ? u("Pokladní prodej") : u("Pohyb zásob")})) return;
        o = pokladna ? static_cast<TFormS21*>(p.okno<TFormS22>()) : p.okno<TFormS21>();
        if (!o) return;
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        if (dp) {
            MemTable& h = o->pamet.S091;
            if (h.state() == MemTable::State::Browse) h.Edit();
            h.FieldByName(QStringLiteral("DP")).setAsString(QLatin1String(dp));
            o->value1.clear();
            o->DBEditExit(QStringLiteral("DP"), QStringLiteral("DBEdit2"));
        }
        p.odpovedi().clear();
    }

    // The picker holds one row of the given columns (as its query names them).
    void radekVyberu(const std::vector<std::pair<const char*, QVariant>>& pole)
    {
        MemTable& v = o->vyber;
        v.Close();
        v.clearFields();
        for (const char* f : {"POZNAMKA1", "DRUH", "SKLADY", "SKLAD", "CISLO", "NAZEV", "POPIS", "MJ", "CARKOD", "SK", "TYP1",
                              "TYP2", "TYPD", "KATSLEV", "STAT1", "STAT3", "INFOA", "KODPP", "KODEET", "TYPDPH", "UCETPOL"})
            v.addField(QLatin1String(f), MemFieldType::String, 50);
        for (const char* f : {"CENA", "PCENA", "PCENAD", "ZUST", "KZUST", "PNZUST", "POSLPRUMC", "MNOZREZ", "VAHA", "OBJEM",
                              "PCENA1", "KOEFMJ", "RECPRI", "AUTPRI", "ZUSTSKUT"})
            v.addField(QLatin1String(f), MemFieldType::Currency);
        v.addField(QStringLiteral("DOKLAD"), MemFieldType::LargeInt);
        v.addField(QStringLiteral("ID"), MemFieldType::LargeInt);
        v.Open();
        v.Append();
        for (const auto& [n, h] : pole) v.FieldByName(QLatin1String(n)).setValue(h);
        v.Post();
    }

    // A line with item `cislo` posted.
    void radek(const QString& cislo)
    {
        MemTable& r = o->pamet.S092;
        if (r.state() == MemTable::State::Browse) r.Append();
        r.FieldByName(QStringLiteral("CISLO")).setAsString(cislo);
        ASSERT_TRUE(r.Post()) << cislo.toStdString();
    }
};

TEST(RadekPost, TheNumberPlaceholderIsStoredEmptyAndABlankNumberCancelsTheLineSilently)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    MemTable& r = w.o->pamet.S092;
    ASSERT_EQ(r.state(), MemTable::State::Insert);   // the start's empty line
    // Its defaults alone do not keep it: another line takes its place.
    r.Append();
    EXPECT_EQ(r.RecordCount(), 0);
    EXPECT_EQ(r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger(), 2);
    EXPECT_EQ(text(r, "TYPDPH"), QStringLiteral("000"));

    r.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("###"));
    r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc("40"));
    ASSERT_TRUE(r.Post());
    EXPECT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(text(r, "CISLO"), QString());
    EXPECT_EQ(castka(r, "PUVPCENA"), kc("40"));   // the first sale price of the line

    r.Append();
    r.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("   "));
    EXPECT_FALSE(r.Post());
    EXPECT_EQ(r.state(), MemTable::State::Browse);
    EXPECT_EQ(r.RecordCount(), 1);
    // An existing line whose number is erased comes back as it was.
    r.Edit();
    r.FieldByName(QStringLiteral("CISLO")).setAsString(QString());
    r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc("99"));
    EXPECT_FALSE(r.Post());
    EXPECT_EQ(castka(r, "PCENA"), kc("40"));
    EXPECT_TRUE(w.p.odpovedi().texts().isEmpty()) << w.p.odpovedi().texts().join(u(" / ")).toStdString();
}

TEST(RadekPost, LineNumbersNeverComeBackAfterADelete)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    MemTable& r = w.o->pamet.S092;
    for (int i = 1; i <= 5; ++i) w.radek(QStringLiteral("A%1").arg(i));
    r.First();
    for (int i = 1; i <= 5; ++i, r.Next()) EXPECT_EQ(r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger(), i);
    r.setRecNo(3);
    ASSERT_TRUE(r.Delete());
    r.Append();
    EXPECT_EQ(r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger(), 6);
    // The defaults of a new line.
    EXPECT_EQ(text(r, "TYPDPH"), QStringLiteral("000"));
    EXPECT_EQ(text(r, "UCETPOL"), QStringLiteral("000000"));
    EXPECT_EQ(text(r, "BS"), QStringLiteral("N"));
    EXPECT_EQ(text(r, "TISKPARAM").size(), 10);
    EXPECT_EQ(r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), w.o->pamet.S091.FieldByName(QStringLiteral("SKLAD")).AsInteger());
    // The master line remembered at the post.
    r.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("X9"));
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc("3"));
    r.FieldByName(QStringLiteral("STAT1")).setAsString(QStringLiteral("S1 "));
    ASSERT_TRUE(r.Post());
    EXPECT_EQ(w.o->stav.cisAltPol, QStringLiteral("X9"));
    EXPECT_EQ(w.o->stav.mnoAltPol, kc("3"));
    EXPECT_EQ(w.o->stav.st1AltPol, QStringLiteral("S1"));
}

TEST(RadekPolozka, ACostItemIsRefusedAndItsNewLineCancelled)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    w.radekVyberu({{"CISLO", u("DOPRAVA")}, {"DRUH", u("8")}, {"NAZEV", u("Doprava")}});
    w.o->NaplnPol();
    EXPECT_EQ(w.p.odpovedi().texts(),
              QStringList{u("POZOR ! Položka DOPRAVA je pořizovací náklad \rPoložku musíte zapsat do pořizovacích nákladů !")});
    EXPECT_TRUE(w.o->pamet.S092.IsEmpty());
    EXPECT_EQ(w.o->pamet.S092.state(), MemTable::State::Browse);
}

TEST(RadekPolozka, ANotToUseItemIsAskedForOrRefused)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    polozka("N1", "1", "2");
    w.radekVyberu({{"CISLO", u("N1")}, {"DRUH", u("1")}, {"POZNAMKA1", u("nepoužívat")}, {"SKLAD", u("1")}});
    w.p.odpovedi().answer(ui::No);
    w.o->NaplnPol();
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{u("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rOpravdu chcete použít tuto položku ?")});
    EXPECT_EQ(text(w.o->pamet.S092, "CISLO"), QString());

    w.p.odpovedi().clear();
    TS001.ObjPVnitro = 9;
    w.o->NaplnPol();
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{u("POZOR ! Položka je označena \"NEPOUŽÍVAT\" !\rMusíte použít náhradu této položky !")});
    EXPECT_EQ(text(w.o->pamet.S092, "CISLO"), QString());
    TS001.ObjPVnitro = 0;
}

TEST(RadekPolozka, ASaleTakesTheCardAndTheLinesVatAndAChangedLineKeepsItsPrices)
{
    Okno w("51");
    ASSERT_TRUE(w.o);
    polozka("P1", "1", "8");
    w.o->stav.S003.TypDPH = QStringLiteral("420");
    w.radekVyberu({{"CISLO", u("P1")}, {"NAZEV", u("Zboží")}, {"MJ", u("ks")}, {"DRUH", u("1")}, {"SKLAD", u("1")},
                   {"CENA", QVariant::fromValue(kc("70"))}, {"PCENA", QVariant::fromValue(kc("100"))},
                   {"PCENAD", QVariant::fromValue(kc("121"))}, {"ZUST", QVariant::fromValue(kc("4"))},
                   {"KZUST", QVariant::fromValue(kc("280"))}, {"PNZUST", QVariant::fromValue(kc("20"))}});
    w.o->NaplnPol();
    MemTable& r = w.o->pamet.S092;
    EXPECT_EQ(text(r, "CISLO"), QStringLiteral("P1"));
    EXPECT_EQ(text(r, "TYPD"), QStringLiteral("8"));
    EXPECT_EQ(text(r, "TYPDPH"), QStringLiteral("009"));   // 420 has no second reduced rate
    EXPECT_EQ(castka(r, "SAZBADPH"), Currency());
    EXPECT_EQ(castka(r, "MZUST"), kc("4"));
    EXPECT_EQ(castka(r, "MPRUMCENA"), kc("75"));
    EXPECT_EQ(castka(r, "PCENA"), kc("100"));   // no dealer price: the sale price
    EXPECT_EQ(castka(r, "MPCENA"), kc("100"));
    ASSERT_TRUE(r.Post());

    // A line whose prices were changed by hand keeps them.
    r.Edit();
    r.FieldByName(QStringLiteral("ZMENA")).setAsString(QStringLiteral("Z"));
    r.FieldByName(QStringLiteral("PCENA")).setAsCurrency(kc("50"));
    r.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(kc("60.5"));
    r.FieldByName(QStringLiteral("MPCENA")).setAsCurrency(kc("50"));
    r.FieldByName(QStringLiteral("MPCENAD")).setAsCurrency(kc("60.5"));
    w.o->NaplnPol();
    EXPECT_EQ(castka(r, "PCENA"), kc("50"));
    EXPECT_EQ(castka(r, "PCENAD"), kc("60.5"));
    EXPECT_EQ(castka(r, "MPCENA"), kc("50"));
    EXPECT_EQ(castka(r, "MPCENAD"), kc("60.5"));
    EXPECT_EQ(castka(r, "DCENA"), Currency());
}

TEST(RadekPolozka, TheItemsGroupCorrectsTheWarehouseAndACardOfAnotherWarehouseIsTakenAsItIs)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    polozka("G1", "1", "2");
    MemTable& r = w.o->pamet.S092;
    r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
    w.radekVyberu({{"CISLO", u("G1")}, {"DRUH", u("1")}, {"SKLAD", u("1")}, {"SKLADY", u(" 2 ")}});
    w.o->NaplnPol();
    EXPECT_EQ(r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 2);
    EXPECT_TRUE(w.p.odpovedi().saw(u("Byl opraven sklad podle účetní skupiny !"))) << w.p.odpovedi().texts().join(u(" / ")).toStdString();
    ASSERT_TRUE(r.Post());

    // No group: the card's warehouse, told under JinySklad.
    w.p.odpovedi().clear();
    const int16_t jiny = TS001.JinySklad;
    TS001.JinySklad = 1;
    r.Append();
    r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
    w.radekVyberu({{"CISLO", u("G1")}, {"DRUH", u("1")}, {"SKLAD", u("3")}});
    w.o->NaplnPol();
    TS001.JinySklad = jiny;
    EXPECT_EQ(r.FieldByName(QStringLiteral("SKLAD")).AsInteger(), 3);
    EXPECT_TRUE(w.p.odpovedi().saw(u("POZOR ! Výběr položky z jiného skladu !!!")));
}

TEST(RadekPolozka, AReceiptTakesTheItemsDiscountOrTheDefaultMarkup)
{
    Okno w("10");
    ASSERT_TRUE(w.o);
    polozka("R1", "1", "2", ", RABAT| , 12");
    polozka("R2", "1", "2");
    const Currency procPrir = TS001.ProcPrir;
    TS001.ProcPrir = kc("25");
    MemTable& r = w.o->pamet.S092;
    for (const auto& [cislo, proc] : std::vector<std::pair<const char*, const char*>>{{"R1", "12"}, {"R2", "25"}}) {
        w.radekVyberu({{"CISLO", QLatin1String(cislo)}, {"DRUH", u("1")}, {"SKLAD", u("1")}});
        if (r.state() == MemTable::State::Browse) r.Append();
        w.o->NaplnPol();
        EXPECT_EQ(castka(r, "PROC"), kc(proc)) << cislo;
        ASSERT_TRUE(r.Post());
    }
    TS001.ProcPrir = procPrir;
}

TEST(RadekPolozka, AMissingCardIsToldAndWithoutTheRightMarksTheLine)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    polozka("K1", "1", "2", "", false);
    MemTable& r = w.o->pamet.S092;
    w.radekVyberu({{"CISLO", u("K1")}, {"DRUH", u("1")}, {"TYPD", u("2")}, {"CENA", QVariant::fromValue(kc("70"))}});
    stock::pohyb::RadekPohybu sluzba(w.o->pamet, w.o->stav, w.o->dotazy);

    r.FieldByName(QStringLiteral("SKLAD")).setAsInteger(1);
    sluzba.NaplnZVyberu(w.o->vyber, 1);
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{u("Skladová karta 1-K1 neexistuje,\rBude vytvořena prázdná karta !")});
    EXPECT_EQ(r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger(), 1);
    EXPECT_EQ(castka(r, "MCENA"), kc("70"));

    // The user may not create cards.
    auto& ins = w.p.instalace();
    testsupport::proved(ins.sysDb(), u("update or insert into H012 (CU, Tabulka, Kod, Pravo) values (0, 'S011', 'F2', 'A')"
                                       " matching (CU, Tabulka, Kod)"));
    testsupport::proved(ins.datDb(), u("insert into H012 (CU, Tabulka, Kod, Pravo) values (:P1, 'S011', 'F2', 'N')"),
                        {int(TH002.CU)});
    FormH02->NactiVzorPrav();
    FormH02->NactiPravaUziv();
    ASSERT_FALSE(FormH02->PravoTab(QStringLiteral("S011"), QStringLiteral("F2")));
    w.p.odpovedi().clear();
    sluzba.NaplnZVyberu(w.o->vyber, 1);
    EXPECT_EQ(w.p.odpovedi().texts(),
              QStringList{u("Skladová karta 1-K1 neexistuje,\rNemáte oprávnění vytvářet skladové karty !\r"
                            "Doklad s tímto řádkem nebude zapsán !")});
    EXPECT_EQ(r.FieldByName(QStringLiteral("RADEVCIS")).AsInteger(), -901);
}

TEST(RadekPolozka, AConsignmentRowIsSoldUnderTheConsignmentItemWithoutTheLinesVat)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    MemTable& r = w.o->pamet.S092;
    w.radekVyberu({{"NAZEV", u("Kolo")}, {"PCENAD", QVariant::fromValue(kc("121"))},
                   {"ZUSTSKUT", QVariant::fromValue(kc("2"))}, {"DOKLAD", qlonglong(4711)}, {"ID", qlonglong(33)}});
    const QString komis = FormS01->RadekS001.text(QStringLiteral("KOMISPOLV")).trimmed();
    for (const auto& [sazba, pcena] : std::vector<std::pair<const char*, const char*>>{{"21", "100"}, {"0", "121"}}) {
        if (r.state() == MemTable::State::Browse) r.Append();
        r.FieldByName(QStringLiteral("SAZBADPH")).setAsCurrency(kc(sazba));
        w.o->NaplnKomisniPol();
        EXPECT_EQ(castka(r, "PCENA"), kc(pcena)) << sazba;
        EXPECT_EQ(castka(r, "PCENAP"), kc(pcena)) << sazba;
        EXPECT_EQ(castka(r, "MPCENAD"), kc("121")) << sazba;
        EXPECT_EQ(castka(r, "MNOZ"), kc("2"));
        EXPECT_EQ(text(r, "MJ"), QStringLiteral("ks"));
        EXPECT_EQ(text(r, "CISLO"), komis);
        EXPECT_EQ(r.FieldByName(QStringLiteral("CISLOOBJ")).AsInt64(), 4711);
        EXPECT_EQ(r.FieldByName(QStringLiteral("ID_V047")).AsInt64(), 33);
        r.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("KOMIS"));
        ASSERT_TRUE(r.Post());
    }
}

TEST(RadekPolozka, ACashSaleSellsAnItemInItsAlternativeUnit)
{
    Okno w(nullptr, "63");
    ASSERT_TRUE(w.o);
    ASSERT_TRUE(w.o->stav.pprodej);
    polozka("A1", "1", "2", ", ALTMJ, KOEFALTMJ| , 'bal', 10");
    w.radekVyberu({{"CISLO", u("A1")}, {"DRUH", u("1")}, {"SKLAD", u("1")}, {"MJ", u("ks")}});
    MemTable& r = w.o->pamet.S092;
    if (r.state() == MemTable::State::Browse) r.Append();
    w.o->NaplnPol();
    EXPECT_EQ(text(r, "MJ"), QStringLiteral("bal"));
    EXPECT_EQ(text(r, "S010MJ"), QStringLiteral("ks"));
    EXPECT_EQ(castka(r, "KOEFMJ"), kc("10"));
}

// The window shown with one stored line: 2 of item V1 at 5.
void radekV1(Okno& w)
{
    w.o->show();
    MemTable& r = w.o->pamet.S092;
    r.FieldByName(QStringLiteral("CISLO")).setAsString(QStringLiteral("V1"));
    r.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(kc("2"));
    r.FieldByName(QStringLiteral("CENA")).setAsCurrency(kc("5"));
    ASSERT_TRUE(r.Post());
}

TEST(RadekVstup, LettersOrTwentyDigitsInAQuantityOrPriceCellCrashNothing)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    MemTable& r = w.o->pamet.S092;
    ASSERT_NO_FATAL_FAILURE(radekV1(w));
    for (const char* pole : {"MNOZ", "CENA"})
        for (const char* vstup : {"abc", "12345678901234567890"}) {
            const Currency pred = castka(r, pole);
            const int c = w.o->ModelS092->columnOf(QLatin1String(pole));
            if (c < 0) continue;   // the column is not shown for this movement type
            w.o->DBGrid1->setFocus();
            w.o->DBGrid1->setCurrentIndex(w.o->ModelS092->index(0, c));
            UzivatelskyProgram::pis(QLatin1String(vstup));
            UzivatelskyProgram::klavesa(Qt::Key_Return);
            UzivatelskyProgram::zpracujUdalosti();
            if (r.state() != MemTable::State::Browse) r.Cancel();
            const bool zprava = !w.p.odpovedi().texts().isEmpty();
            EXPECT_TRUE(zprava || castka(r, pole) == pred) << pole << " " << vstup << " " << castka(r, pole).toString().toStdString();
            w.p.odpovedi().clear();
        }
    // The same typing of a number does reach the line.
    const int c = w.o->ModelS092->columnOf(QStringLiteral("MNOZ"));
    ASSERT_GE(c, 0);
    w.o->DBGrid1->setFocus();
    w.o->DBGrid1->setCurrentIndex(w.o->ModelS092->index(0, c));
    UzivatelskyProgram::pis(QStringLiteral("7"));
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    if (r.state() != MemTable::State::Browse) r.Post();
    EXPECT_EQ(castka(r, "MNOZ"), kc("7"));
    EXPECT_EQ(r.RecordCount(), 1);
}

// A number typed into a cell of the lines grid and confirmed with Enter.
void napisDoBunky(Okno& w, const char* pole, const QString& text)
{
    const int c = w.o->ModelS092->columnOf(QLatin1String(pole));
    ASSERT_GE(c, 0) << pole;
    w.o->DBGrid1->setFocus();
    w.o->DBGrid1->setCurrentIndex(w.o->ModelS092->index(0, c));
    UzivatelskyProgram::pis(text);
    UzivatelskyProgram::klavesa(Qt::Key_Return);
    UzivatelskyProgram::zpracujUdalosti();
    MemTable& r = w.o->pamet.S092;
    if (r.state() != MemTable::State::Browse) r.Post();
}

TEST(RadekVstup, BadNumbersInAQuantityOrPriceAreRefusedWithTheFieldsMessageAndTheLineKeepsItsValue)
{
    Okno w("52");
    ASSERT_TRUE(w.o);
    MemTable& r = w.o->pamet.S092;
    ASSERT_NO_FATAL_FAILURE(radekV1(w));
    struct Pripad {
        const char* pole;
        const char* vstup;
        const char* zprava;
    };
    const Pripad pripady[] = {
        {"MNOZ", "abc", "Hodnota \"abc\" ve sloupci Množství není platné číslo !"},
        {"MNOZ", "1e308", "Hodnota \"1e308\" ve sloupci Množství není platné číslo !"},
        {"MNOZ", "1000000000000000", "Hodnota ve sloupci Množství je příliš velká !"},
        {"MNOZ", "1,23456", "Hodnota ve sloupci Množství má víc než 4 desetinná místa !"},
        {"CENA", "abc", "Hodnota \"abc\" ve sloupci Cena není platné číslo !"},
        {"CENA", "1e308", "Hodnota \"1e308\" ve sloupci Cena není platné číslo !"},
        {"CENA", "1000000000000000", "Hodnota ve sloupci Cena je příliš velká !"},
        {"CENA", "0,00001", "Hodnota ve sloupci Cena má víc než 4 desetinná místa !"},
    };
    for (const Pripad& p : pripady) {
        w.p.odpovedi().clear();
        napisDoBunky(w, p.pole, QLatin1String(p.vstup));
        EXPECT_EQ(w.p.odpovedi().texts(), QStringList{u(p.zprava)}) << p.pole << " " << p.vstup;
        EXPECT_EQ(castka(r, "MNOZ"), kc("2")) << p.pole << " " << p.vstup;
        EXPECT_EQ(castka(r, "CENA"), kc("5")) << p.pole << " " << p.vstup;
    }
    // Four decimals are a number; a quantity times a price beyond a hundred
    // trillion is refused before the line takes either.
    w.p.odpovedi().clear();
    napisDoBunky(w, "MNOZ", QStringLiteral("1,2345"));
    EXPECT_TRUE(w.p.odpovedi().texts().isEmpty()) << w.p.odpovedi().texts().join(u(" / ")).toStdString();
    EXPECT_EQ(castka(r, "MNOZ"), kc("1.2345"));
    napisDoBunky(w, "MNOZ", QStringLiteral("999999999"));
    EXPECT_EQ(castka(r, "MNOZ"), kc("999999999"));
    w.p.odpovedi().clear();
    napisDoBunky(w, "CENA", QStringLiteral("999999999"));
    EXPECT_EQ(w.p.odpovedi().texts(), QStringList{u("Množství krát cena je příliš velká částka !")});
    EXPECT_EQ(castka(r, "CENA"), kc("5"));
    EXPECT_EQ(r.RecordCount(), 1);
}

} // namespace radek_test
