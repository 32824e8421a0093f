// The shipped charts of accounts and statement rows belong together: every
// account that can hold a balance is linked into rows that exist, on its own
// and through its synthetic account when the statements fold its analytics,
// every sum row adds into a row that exists without going round in a circle,
// and a balanced journal gives equal assets and liabilities with the profit
// and loss result in the balance sheet.
#include <gtest/gtest.h>
#include <functional>
#include <set>
#include "accounting/vykazy.h"
#include "platform/db/database.h"
#include "shared/codelists/vzoryciselniku.h"
#include "support/fixtures.h"
#include "support/pripojeni.h"
#include "platform/ui.h"

using namespace vykazy;

namespace {

struct VzoryVykazu : testsupport::PripojenaInstalace {};

struct Sablona {
    const char* rok;      // year of the file names
    const char* typOrg;
    int rokFirmy;         // the accounting year the computation runs in

    QString jmeno() const { return QStringLiteral("%1_vzor%2.sql").arg(QLatin1String(rok), QLatin1String(typOrg)); }
    // The template's chart (HC01) and statement links (UC10) read into the firm's code lists.
    void nacti() const
    {
        ASSERT_TRUE(NactiVzorCiselniku(QStringLiteral("HC01"), testsupport::templatePath(QStringLiteral("updatedb/HC01") + jmeno())));
        ASSERT_TRUE(NactiVzorCiselniku(QStringLiteral("UC10"), testsupport::templatePath(QStringLiteral("updatedb/UC10") + jmeno())));
    }
};

const Sablona sablony[] = {
    {"2016", "1", 2024}, {"2015", "1", 2015}, {"2016", "2", 2024}, {"2015", "2", 2015}, {"2016", "3", 2024},
};

Currency korun(const char* s) { return *Currency::parse(QString::fromLatin1(s)); }

// The synthetic accounts whose analytics a new firm's statements fold (UCVYKUCTY).
const char* const noveFirme = "343";

// The first account of the chart among the synthetic accounts named, in that order.
QString ucetOsnovy(const std::map<QString, Vazby>& vazby, std::initializer_list<const char*> synteticke)
{
    for (const char* s : synteticke)
        for (const auto& [ucet, v] : vazby)
            if (ucet.startsWith(QLatin1String(s))) return ucet;
    return {};
}

}  // namespace

TEST_F(VzoryVykazu, EveryAccountWithABalanceIsLinkedIntoRowsThatExistAndTheSumsEndInATotal)
{
    ui::Responder odpovedi;
    for (const Sablona& s : sablony) {
        SCOPED_TRACE(s.jmeno().toStdString());
        ASSERT_NO_FATAL_FAILURE(s.nacti());
        db::Transaction t(datDb(), db::Transaction::ReadOnly);
        const auto [typR, typV] = TypyVykazu(QLatin1String(s.typOrg));
        const std::vector<Radek> rozvaha = NactiRadky(t, typR), vysledovka = NactiRadky(t, typV);
        const std::map<QString, Vazby> vazby = NactiVazby(t);
        ASSERT_FALSE(vazby.empty());
        std::set<int> radkyR, radkyV;
        for (const Radek& r : rozvaha) radkyR.insert(r.radek);
        for (const Radek& r : vysledovka) radkyV.insert(r.radek);

        // The links: a balance kind (below 6) goes into the balance sheet, an
        // expense or revenue (below 5) also into the profit and loss.
        for (const auto& [ucet, v] : vazby) {
            if (v.typ >= 6) continue;
            EXPECT_TRUE(v.roak > 0 || v.ropa > 0) << ucet.toStdString() << " has no balance-sheet row";
            for (int r : {v.roak, v.ropa})
                if (r > 0) EXPECT_TRUE(radkyR.count(r)) << ucet.toStdString() << " -> missing row " << r;
            EXPECT_TRUE(v.roak == 0 || (v.ropak >= 1 && v.ropak <= 6)) << ucet.toStdString();
            EXPECT_TRUE(v.ropa == 0 || (v.roppa >= 1 && v.roppa <= 6)) << ucet.toStdString();
            EXPECT_TRUE(v.ros >= 1 && v.ros <= 3) << ucet.toStdString();
            if (v.typ < 5) {
                EXPECT_TRUE(radkyV.count(v.vy)) << ucet.toStdString() << " -> profit and loss row " << v.vy;
                EXPECT_TRUE(v.vyp == 1 || v.vyp == 2) << ucet.toStdString();
            }
        }

        // The sum steps: each target exists; following the targets never comes
        // back to the row it started from; a row adds in a step after the last
        // step that brought a value into it.
        for (const std::vector<Radek>* radky : {&rozvaha, &vysledovka}) {
            std::map<int, const Radek*> podle;
            for (const Radek& r : *radky) podle[r.radek] = &r;
            std::map<int, int> posledniPrichozi;
            for (const Radek& r : *radky)
                for (size_t k = 0; k < 5; ++k)
                    if (r.krok[k] > 0) {
                        EXPECT_TRUE(podle.count(r.krok[k])) << "row " << r.radek << " step " << k + 1 << " -> " << r.krok[k];
                        posledniPrichozi[r.krok[k]] = std::max(posledniPrichozi[r.krok[k]], int(k) + 1);
                    }
            for (const Radek& r : *radky)
                for (size_t k = 0; k < 5; ++k)
                    if (r.krok[k] > 0)
                        EXPECT_GT(int(k) + 1, posledniPrichozi[r.radek]) << "row " << r.radek << " adds before it is complete";
            std::function<bool(int, std::set<int>&)> kruh = [&](int radek, std::set<int>& cesta) {
                if (!cesta.insert(radek).second) return true;
                const auto it = podle.find(radek);
                if (it != podle.end())
                    for (int cil : it->second->krok)
                        if (cil > 0 && kruh(cil, cesta)) return true;
                cesta.erase(radek);
                return false;
            };
            for (const Radek& r : *radky) {
                std::set<int> cesta;
                EXPECT_FALSE(kruh(r.radek, cesta)) << "a circle from row " << r.radek;
            }
        }

        // A balanced journal: capital paid into the bank, a machine bought on
        // credit and depreciated, material, a sale paid and one not yet paid.
        const QString kapital = ucetOsnovy(vazby, {"411", "901", "401"});
        const QString banka = ucetOsnovy(vazby, {"221", "241"});
        const QString stroj = ucetOsnovy(vazby, {"022"}), opravky = ucetOsnovy(vazby, {"082"});
        const QString dodavatel = ucetOsnovy(vazby, {"321"}), odberatel = ucetOsnovy(vazby, {"311"});
        const QString material = ucetOsnovy(vazby, {"501"}), odpisy = ucetOsnovy(vazby, {"551"});
        const QString trzby = ucetOsnovy(vazby, {"602"}), dph = ucetOsnovy(vazby, {"343021"});
        for (const QString& u : {kapital, banka, stroj, opravky, dodavatel, odberatel, material, odpisy, trzby, dph})
            ASSERT_FALSE(u.isEmpty());
        struct Zapis { QString md, dal; const char* castka; };
        const Zapis denik[] = {
            {banka, kapital, "100000"}, {stroj, dodavatel, "60000"}, {dph, dodavatel, "12600"},
            {odpisy, opravky, "5000.50"}, {material, banka, "3000"}, {banka, trzby, "15000.40"},
            {odberatel, trzby, "2000"},
        };
        std::map<QString, UcetSoucty> obraty;
        for (const Zapis& z : denik) {
            obraty[z.md].ucet = z.md;
            obraty[z.md].obratMD = obraty[z.md].obratMD + korun(z.castka);
            obraty[z.dal].ucet = z.dal;
            obraty[z.dal].obratDAL = obraty[z.dal].obratDAL + korun(z.castka);
        }
        Vstup in;
        in.nastaveni.typOrg = QLatin1String(s.typOrg);
        in.nastaveni.rok = s.rokFirmy;
        in.nastaveni.vykUcty = QString::fromLatin1(noveFirme);
        in.radkyRozvahy = rozvaha;
        in.radkyVysledovky = vysledovka;
        std::vector<UcetSoucty> seznam;
        for (const auto& [u, o] : obraty) seznam.push_back(o);
        in.soucty = SoucetObratu(seznam, in.nastaveni);
        in.vazby = vazby;
        const Vysledek r = Spocti(in);
        ASSERT_TRUE(r.spocteno) << r.zprava.toStdString();
        EXPECT_FALSE(r.chybaVykazu) << r.prubeh.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(r.chyby.empty()) << (r.chyby.empty() ? "" : r.chyby.front().ucet.toStdString());
        // Revenue 17 000.40, expenses 8 000.50.
        EXPECT_EQ(r.souhrn.hvVysledovka, korun("8999.90"));
        EXPECT_EQ(r.souhrn.hvRozvaha, korun("8999.90"));
        // Bank 112 000.40, receivable 2 000, VAT 12 600, machine 60 000 less 5 000.50.
        EXPECT_EQ(r.souhrn.aktiva, korun("181599.90"));
        EXPECT_EQ(r.souhrn.pasiva, korun("181599.90"));
    }
    EXPECT_TRUE(odpovedi.messages().empty()) << odpovedi.texts().join('\n').toStdString();
}

// Every account of every chart walked through the statements on its own: a
// debit and then a credit balance, first under its own links, then folded into
// its synthetic account as a new firm folds the VAT analytics, then with every
// synthetic account folded (a firm may list any in its parameters). Each one
// reaches rows without a code-list error; the two sides of the balance sheet
// differ by exactly its debit balance and an expense or revenue also ends in
// both results; an account split by the side of its balance (rules 5 and 6,
// as 343) is an asset in debit and a liability in credit.
TEST_F(VzoryVykazu, EveryAccountReachesItsRowsOnItsOwnAndThroughItsSyntheticAccount)
{
    ui::Responder odpovedi;
    const Currency castka = korun("1000.10");
    for (const Sablona& s : sablony) {
        SCOPED_TRACE(s.jmeno().toStdString());
        ASSERT_NO_FATAL_FAILURE(s.nacti());
        db::Transaction t(datDb(), db::Transaction::ReadOnly);
        const auto [typR, typV] = TypyVykazu(QLatin1String(s.typOrg));
        Vstup in;
        in.nastaveni.typOrg = QLatin1String(s.typOrg);
        in.nastaveni.rok = s.rokFirmy;
        in.radkyRozvahy = NactiRadky(t, typR);
        in.radkyVysledovky = NactiRadky(t, typV);
        in.vazby = NactiVazby(t);
        ASSERT_FALSE(in.vazby.empty());
        QStringList synteticke;
        for (const auto& [ucet, v] : in.vazby)
            if (!synteticke.contains(ucet.left(3))) synteticke << ucet.left(3);
        const QString skladani[] = {QString(), QString::fromLatin1(noveFirme), synteticke.join(QLatin1Char(','))};
        for (const auto& [ucet, v] : in.vazby) {
            if (v.typ >= 6) continue;   // off the balance sheet
            for (const QString& vykUcty : skladani)
                for (const bool md : {true, false}) {
                    in.nastaveni.vykUcty = vykUcty;
                    UcetSoucty u;
                    u.ucet = ucet;
                    (md ? u.obratMD : u.obratDAL) = castka;
                    in.soucty = SoucetObratu({u}, in.nastaveni);
                    ASSERT_EQ(in.soucty.size(), 1u);
                    const QString cil = in.soucty.front().ucet;
                    const std::string kde = ucet.toStdString() + (cil != ucet ? " folded into " + cil.toStdString() : "") +
                                            (md ? " in debit" : " in credit");
                    const Vysledek r = Spocti(in);
                    ASSERT_TRUE(r.spocteno) << kde;
                    EXPECT_FALSE(r.chybaVykazu) << kde << ": " << r.prubeh.join(QLatin1Char(' ')).toStdString();
                    for (const ChybaCis& c : r.chyby)
                        ADD_FAILURE() << kde << ": " << c.ucet.toStdString() << " " << c.text.toStdString();
                    if (!r.chyby.empty()) continue;
                    const Currency zustatekMD = md ? castka : -castka;
                    EXPECT_EQ(r.souhrn.aktiva - r.souhrn.pasiva, zustatekMD) << kde;
                    if (v.typ < 5) {
                        EXPECT_EQ(r.souhrn.hvVysledovka, -zustatekMD) << kde;
                        EXPECT_EQ(r.souhrn.hvRozvaha, -zustatekMD) << kde;
                    }
                    const Vazby& z = in.vazby.at(cil);
                    if (z.ropak == 5 && z.roppa == 6) {
                        EXPECT_EQ(r.souhrn.aktiva, md ? castka : Currency()) << kde;
                        EXPECT_EQ(r.souhrn.pasiva, md ? Currency() : castka) << kde;
                    }
                }
        }
    }
    EXPECT_TRUE(odpovedi.messages().empty()) << odpovedi.texts().join('\n').toStdString();
}
