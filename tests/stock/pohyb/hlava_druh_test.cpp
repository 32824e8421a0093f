// The head's dates and movement type on a real stock-movement window over a
// fresh firm: each case writes one head field as a user would, leaves it
// through the exit handler and reads the fields the rules changed and the
// messages they gave. The stock year's limits and the user's terms a case
// needs are set in memory, as the parameter windows would load them.
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <functional>
#include "platform/format.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "shared/records/tu001.h"
#include "shared/text/dates.h"
#include "stock/pohyb/forms21.h"
#include "stock/pohyb/hlavadruh.h"
#include "support/prostredi.h"
#include "support/uzivatel.h"

namespace hlava_druh_test {

using testsupport::UzivatelskyProgram;
using namespace stock::pohyb;

QString u(const char* t) { return QString::fromUtf8(t); }
QString kratke(const QDate& d) { return format::formatDate(QStringLiteral("ddddd"), d); }

// One chain: the terms before, the field written, the fields after and the messages, in order.
struct Retez {
    QString jmeno;
    std::function<void(TFormS21&)> priprava;
    QString pole;
    QVariant hodnota;
    QMap<QString, QVariant> ocekavane;   // a null QVariant: the field is empty
    QStringList zpravy;
    bool odmitnuto = false;              // the exit ended at once: the entered value is kept
};

// Writes to the record only: no exit rule runs and nothing is posted, so preparations can use it
// to set a field silently. A null value clears the field, a QDate goes in as a date and the rest
// as text, so numbers are given as strings.
void zapis(TFormS21& o, const QString& pole, const QVariant& v)
{
    MemTable& h = o.pamet.S091;
    if (h.state() == MemTable::State::Browse) h.Edit();
    const MemField f = h.FieldByName(pole);
    if (!v.isValid() || v.isNull()) f.Clear();
    else if (v.typeId() == QMetaType::QDate) f.setAsDate(v.toDate());
    else f.setAsString(v.toString());
}

// The field written as typed into its edit: entered (the value before), written, left.
void zapisAOdejdi(TFormS21& o, const QString& pole, const QVariant& v)
{
    // Has to be read before the write: afterwards the field holds the new value, and value1 would
    // no longer be what the edit was entered with.
    o.value1 = o.pamet.S091.FieldByName(pole).AsVariant();
    zapis(o, pole, v);
    o.DBEditExit(pole);
}

// Runs one chain: preparation, write and exit, then the fields, the messages and value1. TS001,
// TH002 and stav are put back at the end, but the head record S091 is not, so a chain starts from
// the fields the previous one left and has to set in priprava whatever it depends on. Only EXPECT
// checks are used, so a failed one still reaches the restoring lines.
void proved(UzivatelskyProgram& p, TFormS21& o, const Retez& r)
{
    SCOPED_TRACE(r.jmeno.toStdString());
    const TS001Rec ts001 = TS001;
    const auto th002 = TH002;
    const StavPohybu stav = o.stav;
    if (r.priprava) r.priprava(o);
    p.odpovedi().clear();
    zapisAOdejdi(o, r.pole, r.hodnota);
    for (auto it = r.ocekavane.cbegin(); it != r.ocekavane.cend(); ++it) {
        const MemField f = o.pamet.S091.FieldByName(it.key());
        if (it.value().isNull()) {
            EXPECT_TRUE(f.isNull() || f.AsString().trimmed().isEmpty()) << it.key().toStdString() << " " << f.AsString().toStdString();
        } else if (it.value().typeId() == QMetaType::QDate) {
            EXPECT_EQ(f.isNull() ? QDate() : f.AsDate(), it.value().toDate()) << it.key().toStdString();
        } else {
            EXPECT_EQ(f.AsString().trimmed(), it.value().toString()) << it.key().toStdString();
        }
    }
    EXPECT_EQ(p.odpovedi().texts(), r.zpravy);
    EXPECT_EQ(o.value1.isValid(), r.odmitnuto);
    o.value1.clear();
    TS001 = ts001;
    TH002 = th002;
    o.stav = stav;
}

// Gives null when the menu path or the window is not found, so callers check it with ASSERT_TRUE
// before use. Messages are cleared before the menu call, which makes the window's own opening part
// of the test: it has to be silent.
TFormS21* otevri(UzivatelskyProgram& p)
{
    p.odpovedi().clear();
    if (!p.menu({u("Sklady"), u("Pohyb zásob")})) return nullptr;
    TFormS21* o = p.okno<TFormS21>();
    if (o) EXPECT_TRUE(p.odpovedi().texts().isEmpty()) << p.odpovedi().texts().join(u(" / ")).toStdString();
    return o;
}

TEST(HlavaDruh, TheDateRulesKeepTheDocumentInTheStockYearAndMoveItsOtherDates)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    // Read before a chain changes TS001, so the dates below follow the year the firm was loaded
    // with.
    const int rok = TS001.Rok;
    const QDate d0101 = TS001.Datum0101, d3112 = TS001.Datum3112;
    const QDate stred(rok, 6, 10);
    const QDate leden2023(2023, 1, 1);
    const QString archiv = u("POZOR ! Datum pohybu při práci v archivu nesmí být z nového roku !");
    const auto uzavreno = [](const QDate& d, const QDate& od, const QDate& po) {
        const QString f = u("dd.MM.yyyy");
        return u("POZOR ! Datum %1 je v uzavřeném období skladu, otevřené období je %2 – %3 !")
            .arg(d.toString(f), od.toString(f), po.toString(f));
    };
    // Given when the two dates are more than 15 days apart in either direction. From 10 June, 26
    // May passes silently and 25 May is the first earlier date to warn.
    const QString patnact = u("Rozdíl mezi datem vystavení a datem uskutečnění\rzdanitelného plnění je více než 15 dní !");
    // Comes before the 15-day message when both apply: 11 June against 10 June gives this one
    // alone, 26 June gives both.
    const QString poDni = u("Datum uskutečnění zdanitelného plnění by měl\rbýt přede dnem nebo v den vystavení dokladu !");
    // The type is left through its exit first and the due days are written over stav.S003
    // afterwards, so nothing the exit does to the terms can replace them. With 14 and 7 the
    // partner's 14 days win; with 0 and 7 the payment form's 7 are used.
    const auto prodej = [](int firSplat, int fuhrSplat) {
        return [=](TFormS21& w) {
            zapisAOdejdi(w, QStringLiteral("DP"), QStringLiteral("52"));
            w.stav.S003.FirSplat = firSplat;
            w.stav.S003.FUhrSplat = fuhrSplat;
        };
    };
    const auto druh = [](const char* dp) {
        return [=](TFormS21& w) { zapisAOdejdi(w, QStringLiteral("DP"), QLatin1String(dp)); };
    };
    // Sets the three dates equal without running a rule, so the exit that follows sees only the
    // change the chain makes.
    const auto datum = [](const QDate& d) {
        return [=](TFormS21& w) {
            zapis(w, QStringLiteral("DATUM"), d);
            zapis(w, QStringLiteral("DATSPLAT"), d);
            zapis(w, QStringLiteral("DATDPH"), d);
        };
    };

    // For DATUM the period and the year decide. Before the period but inside its year, a date
    // moves to the period's start: 20 August becomes 1 September. Before it in an earlier year, it
    // stays and is reported. Past the year's end 31 January is the limit: 5 January is taken, 1
    // February goes back to 31 December. The expected VAT period comes from VratObdobiDPH, so the
    // chains check which date it is derived from.
    const std::vector<Retez> retezy = {
        {u("a date inside the year moves the VAT date and period and a sale's due date"), prodej(14, 7), u("DATUM"),
         stred,
         {{u("DATUM"), stred}, {u("DATDPH"), stred}, {u("OBDOBIDPH"), QString::number(VratObdobiDPH(stred))},
          {u("DATSPLAT"), stred.addDays(14)}},
         {}},
        {u("a partner without due days: the payment form's"), prodej(0, 7), u("DATUM"), stred.addDays(1),
         {{u("DATSPLAT"), stred.addDays(8)}}, {}},
        // after December's closing (period 202213 starts on 1 January 2023) a December date
        // is not moved into the next year, where it would be counted: it stays, the write refuses it
        {u("period 202213: a December date stays in its closed year"),
         [](TFormS21&) {
             // Month 13 rolls over into the next year, so the open range starts on 1 January 2023
             // although Datum0101 is in 2022. Datum3112 stays as loaded, which is why the
             // message's end is still counted from d3112.
             TS001.Obdobi = 202213;
             TS001.Datum0101 = QDate(2022, 1, 1);
         },
         u("DATUM"), QDate(2022, 12, 20), {{u("DATUM"), QDate(2022, 12, 20)}},
         {uzavreno(QDate(2022, 12, 20), leden2023, d3112.addMonths(1))}},
        {u("a date before the period in an earlier year stays"),
         [=](TFormS21&) { TS001.Obdobi = (rok - 1) * 100 + 11; },
         u("DATUM"), QDate(rok - 1, 10, 1), {{u("DATUM"), QDate(rok - 1, 10, 1)}},
         {uzavreno(QDate(rok - 1, 10, 1), d0101, d3112.addMonths(1))}},
        {u("a date before the period in its year is moved to the period's start"),
         [=](TFormS21&) { TS001.Obdobi = rok * 100 + 9; },
         u("DATUM"), QDate(rok, 8, 20), {{u("DATUM"), QDate(rok, 9, 1)}},
         {u("POZOR ! Datum nesmí být starší než ") + kratke(QDate(rok, 9, 1)) + u(" !")}},
        {u("an archive year refuses the next year's 5 January"),
         [=](TFormS21&) {
             // Rok, the period and both limits go back together, or the limits would not belong to
             // the year. 5 January lies just five days past the new end, which the next chain
             // accepts for the current year, so the refusal here comes from the year being an
             // archive.
             TS001.Rok = int16_t(rok - 1);
             TS001.Obdobi = (rok - 1) * 100 + 1;
             TS001.Datum0101 = QDate(rok - 1, 1, 1);
             TS001.Datum3112 = QDate(rok - 1, 12, 31);
         },
         u("DATUM"), QDate(rok, 1, 5), {{u("DATUM"), QDate(rok - 1, 12, 31)}, {u("DATDPH"), QDate(rok - 1, 12, 31)}},
         {archiv}},
        {u("the current year takes the next year's 5 January"), nullptr, u("DATUM"), d3112.addDays(5),
         {{u("DATUM"), d3112.addDays(5)}}, {}},
        {u("more than a month after the year's end goes back to its last day"), nullptr, u("DATUM"),
         d3112.addMonths(1).addDays(1), {{u("DATUM"), d3112}},
         {u("POZOR ! Datum pohybu nesmí být pozdější než ") + kratke(d3112.addMonths(1)) + u(" !")}},
        {u("production clears the due date"), druh("20"), u("DATUM"), stred, {{u("DATSPLAT"), QVariant()}}, {}},
        {u("a material issue clears the due date"), druh("60"), u("DATUM"), stred, {{u("DATSPLAT"), QVariant()}}, {}},
        {u("an unchanged date changes nothing else"), datum(stred), u("DATUM"), stred,
         {{u("DATSPLAT"), stred}, {u("DATDPH"), stred}}, {}},
        {u("a VAT date 15 days before: no warning"), datum(stred), u("DATDPH"), stred.addDays(-15),
         {{u("DATDPH"), stred.addDays(-15)}, {u("OBDOBIDPH"), QString::number(VratObdobiDPH(stred.addDays(-15)))},
          {u("DATUM"), stred}},
         {}},
        {u("a VAT date 16 days before: the warning, the value stays"), datum(stred), u("DATDPH"), stred.addDays(-16),
         {{u("DATDPH"), stred.addDays(-16)}}, {patnact}},
        {u("a VAT date after the document date"), datum(stred), u("DATDPH"), stred.addDays(1),
         {{u("DATDPH"), stred.addDays(1)}}, {poDni}},
        {u("a VAT date 16 days after: both warnings"), datum(stred), u("DATDPH"), stred.addDays(16), {},
         {poDni, patnact}},
        {u("no VAT date: no period"), datum(stred), u("DATDPH"), QVariant(), {{u("OBDOBIDPH"), QVariant()}}, {}},
    };
    for (const Retez& r : retezy) proved(p, *o, r);
}

TEST(HlavaDruh, TheMovementTypeSetsTheTermsAndTheDefaultsAndACorrectionKeepsItsKind)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    const QDate dnes = o->pamet.S091.FieldByName(QStringLiteral("DATUM")).AsDate();
    // Leaves the starting type while the document still counts as new, then turns it into a
    // correction. Set the other way round, the exit used for preparation would itself be judged as
    // a change of the original type.
    const auto oprava = [](const char* dp, const char* typ, const char* danDokl) {
        return [=](TFormS21& w) {
            zapisAOdejdi(w, QStringLiteral("DP"), QLatin1String(dp));
            w.stav.oprava = true;
            w.stav.zapis = false;
            w.stav.puvDruhPoh = QLatin1String(dp);
            w.stav.puvTypDp = QLatin1String(typ);
            w.stav.puvDanDokl = QLatin1String(danDokl);
        };
    };
    const auto druh = [](const char* dp) {
        return [=](TFormS21& w) {
            zapisAOdejdi(w, QStringLiteral("DP"), QLatin1String(dp));
            w.stav.zapis = true;
        };
    };
    const auto seznam = [](const char* s) {
        return [=](TFormS21& w) {
            zapisAOdejdi(w, QStringLiteral("DP"), QStringLiteral("52"));
            TH002.SeznamDP = s;
        };
    };
    const QString neni = u("Není možné měnit typ druhu pohybu (PR -> VY) !");
    const QString jenVybrane = u("Máte povoleny pouze vybrané druhy pohybu: 5152 !");

    // The refused corrections put DP back and keep value1. A change from 51 to 52 stays within PR
    // but alters the tax-document mark from 1 to 0, so it is taken with a warning. Going from 60
    // to 51 is refused although 52 to 81 is allowed: it would bring in mark 1 where the original
    // has 0.
    const std::vector<Retez> retezy = {
        {u("correcting a delivery-note sale to production is refused"), oprava("52", "PR", "0"), u("DP"), u("20"),
         {{u("DP"), u("52")}, {u("TYPDP"), u("PR")}}, {neni}, true},
        {u("correcting a delivery-note sale to a transfer is allowed"), oprava("52", "PR", "0"), u("DP"), u("81"),
         {{u("DP"), u("81")}, {u("TYPDP"), u("PV")}}, {}},
        {u("correcting a material issue to an invoice sale is refused"), oprava("60", "SP", "0"), u("DP"), u("51"),
         {{u("DP"), u("60")}}, {u("Není možné měnit typ druhu pohybu (SP -> PR) !")}, true},
        {u("correcting an invoice to a cash receipt only warns"), oprava("51", "PR", "1"), u("DP"), u("52"),
         {{u("DP"), u("52")}}, {u("Nelze měnit typ daňového dokladu (faktura-prodejka),\rOprava dokladu nebude zapsána !!")}},
        {u("a cash receipt: the cash book, the cash payment form, due today"), druh("52"), u("DP"), u("56"),
         {{u("KNIHAFA"), QString::number(TS002.KnihaProd)}, {u("FORMAUHR"), TS002.ForUhrH.str()},
          {u("DATSPLAT"), dnes},
          // the cash book numbers the receipt (its series' current number: nothing handed out yet)
          {u("FAKTURA"), testsupport::hodnota(DataModule1->pFIBDBData, u("select AKTCISLO from H015 where TYPKNIHY = 'PH' and KOD = ") + QString::number(TS002.KnihaProd))}},
         {}},
        {u("an invoice sale: the user's invoice payment form"), druh("10"), u("DP"), u("51"),
         {{u("FORMAUHR"), TS002.ForUhrF.str()}, {u("KNIHAFA"), QString::number(TS002.KnihaPohl)}}, {}},
        {u("a receipt clears the sale's references"),
         [](TFormS21& w) {
             // The references are written without an exit after the sale is entered, so the change
             // to 10 has something to clear.
             zapisAOdejdi(w, QStringLiteral("DP"), QStringLiteral("51"));
             zapis(w, QStringLiteral("FAKTURA"), QStringLiteral("77"));
             zapis(w, QStringLiteral("KODOZ"), QStringLiteral("5"));
         },
         u("DP"), u("10"), {{u("FAKTURA"), u("0")}, {u("FORMAUHR"), QVariant()}, {u("KODOZ"), u("0")}}, {}},
        {u("a type outside the user's list is taken with a warning"), seznam("5152"), u("DP"), u("10"),
         {{u("DP"), u("10")}}, {jenVybrane}},
        {u("a type the list names is taken without one"), seznam("5152"), u("DP"), u("51"), {{u("DP"), u("51")}}, {}},
    };
    for (const Retez& r : retezy) proved(p, *o, r);
    // proved has put stav back after each chain, so this reads the terms the window opened with
    // and shows that no chain's type leaked out.
    EXPECT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
}

// Done without proved, which restores stav: the terms have to be read as the refused exit left
// them.
TEST(HlavaDruh, ARefusedKindChangeEndsTheExitAndKeepsTheEnteredValue)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    zapisAOdejdi(*o, QStringLiteral("DP"), QStringLiteral("52"));
    o->stav.oprava = true;
    o->stav.puvDruhPoh = QStringLiteral("52");
    o->stav.puvTypDp = QStringLiteral("PR");
    o->stav.puvDanDokl = QStringLiteral("0");
    p.odpovedi().clear();
    zapisAOdejdi(*o, QStringLiteral("DP"), QStringLiteral("20"));
    EXPECT_EQ(o->stav.S003.Typ.str(), QStringLiteral("PR"));
    EXPECT_EQ(o->stav.S003.DanDokl.str(), QStringLiteral("0"));
    EXPECT_EQ(o->pole.value(QStringLiteral("DP"))->text(), QStringLiteral("52"));
    // The exit ended at once: the value the edit was entered with is kept.
    EXPECT_TRUE(o->value1.isValid());
}

TEST(HlavaDruh, RulesWithoutData)
{
    struct P {
        const char* seznam;
        const char* dp;
        bool povolen;
    };
    // An empty list allows everything. Otherwise it is read in pairs of digits with commas, spaces
    // and semicolons passed over, and a type matches a whole pair: 5 is not found in 51,52, while
    // 515 reads as 51 and a final 5, which does match.
    for (const P& c : {P{"", "15", true}, P{"5152", "15", false}, P{"5152", "51", true}, P{"51,52", "52", true},
                       P{"51 52; 60", "60", true}, P{"51,52", "5", false}, P{"515", "5", true}})
        EXPECT_EQ(PovolenyDruhPohybu(QLatin1String(c.seznam), QLatin1String(c.dp)), c.povolen) << c.seznam << " " << c.dp;

    struct Z {
        const char *puvTyp, *puvDan, *typ, *dan;
        bool smi;
    };
    // Mark 4 on the original lifts the condition on the tax document: SP with 4 may become PR with
    // 1, SP with 0 may not. NA may stay NA but not become PR.
    for (const Z& c : {Z{"PR", "0", "SP", "0", true}, Z{"PR", "4", "NA", "0", true}, Z{"PR", "1", "PV", "0", false},
                       Z{"PR", "0", "VY", "0", false}, Z{"SP", "0", "PR", "0", true}, Z{"SP", "0", "PR", "1", false},
                       Z{"SP", "4", "PR", "1", true}, Z{"NA", "0", "NA", "0", true}, Z{"NA", "0", "PR", "0", false}})
        EXPECT_EQ(ZmenaDruhuPovolena(QLatin1String(c.puvTyp), QLatin1String(c.puvDan), QLatin1String(c.typ),
                                     QLatin1String(c.dan)),
                  c.smi)
            << c.puvTyp << c.puvDan << "->" << c.typ << c.dan;

    EXPECT_EQ(ZacatekObdobi(202213), QDate(2023, 1, 1));
    EXPECT_EQ(ZacatekObdobi(202405), QDate(2024, 5, 1));
    // February 2024 has 29 days, so 20 February plus 14 gives 5 March. The partner's days come
    // first; the 7 days count only when they are 0, giving 27 February.
    EXPECT_EQ(SplatnostProdeje(QDate(2024, 2, 20), 14, 7), QDate(2024, 3, 5));
    EXPECT_EQ(SplatnostProdeje(QDate(2024, 2, 20), 0, 7), QDate(2024, 2, 27));
}

TEST(HlavaDruh, TheEetModeCaption)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    struct E {
        int rezim;
        const char* text;
        bool cerna;
    };
    const int puvodni = TU002.EET_Rezim;
    // Black marks the modes here other than 0 and 1, with 42 for one that has no caption of its
    // own; mode 5 also shows its number.
    for (const E& c : {E{0, "běžný režim", false}, E{1, "zjednodušený", false}, E{5, "ověřovací (5)", true},
                       E{95, "neprodukční", true}, E{42, "neznámý stav", true}}) {
        TU002.EET_Rezim = c.rezim;
        o->ZmenaParametru();
        EXPECT_EQ(o->LabelEET2->text(), u(c.text));
        EXPECT_EQ(o->LabelEET2->styleSheet().contains(QStringLiteral("black")), c.cerna) << c.rezim;
    }
    TU002.EET_Rezim = puvodni;
}

} // namespace hlava_druh_test

namespace hlava_druh_test {

TEST(HlavaDruh, TextsAFieldCannotHoldAreRefusedAndTheOldValueStays)
{
    UzivatelskyProgram p;
    TFormS21* o = otevri(p);
    ASSERT_TRUE(o);
    struct Spatne {
        const char* pole;
        const char* edit;
        const char* text;
    };
    // The texts fail for different reasons: a stray letter, digits too large for the field, a day
    // that February does not have.
    for (const Spatne& c : {Spatne{"SKLAD", "DBEdit4", "1a"}, Spatne{"SKLAD", "DBEdit4", "99999999999"},
                            Spatne{"DATUM", "DBEdit3", "31.02.2024"}, Spatne{"KURZ", "DBEdit17", "12345678901234567890"},
                            Spatne{"KURZ", "DBEdit17", "1,2x"}}) {
        SCOPED_TRACE(c.text);
        QLineEdit* e = o->findChild<QLineEdit*>(QLatin1String(c.edit));
        ASSERT_TRUE(e);
        const QString pole = QLatin1String(c.pole);
        const QString puvodni = o->pamet.S091.FieldByName(pole).AsString();
        o->value1 = o->pamet.S091.FieldByName(pole).AsVariant();
        // The text goes into the edit alone; the record is untouched until the exit converts it,
        // which is why the edit's name is passed along.
        e->setText(QLatin1String(c.text));
        p.odpovedi().clear();
        o->DBEditExit(pole, QLatin1String(c.edit));
        const QString zprava = pole == QLatin1String("DATUM")
                                   ? u("Chybné zadání datumu !")
                                   : u("'") + QLatin1String(c.text) + u("' není platné číslo !");
        EXPECT_EQ(p.odpovedi().texts(), QStringList{zprava});
        EXPECT_EQ(o->pamet.S091.FieldByName(pole).AsString(), puvodni);
        EXPECT_NE(e->text(), QLatin1String(c.text));
    }
}

} // namespace hlava_druh_test
