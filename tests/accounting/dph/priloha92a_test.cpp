// The domestic reverse charge on a firm database from the template: the
// recipient's rows of received invoices (converted, the firm's rate, the
// tax) and cash expenditures (the partner's VAT number from the address
// book by name), the supplier's rows of issued invoices and cash receipts;
// the code and quantity of a line's description; merging and its rounding;
// the statement DPHEVD field by field.
#include <gtest/gtest.h>
#include "accounting/dph/priloha92a.h"
#include "accounting/dph/priznanixml.h"
#include "dokladydph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "platform/xml.h"
#include "shared/firmatest.h"
#include "support/castky.h"

namespace priloha92a_test {
namespace {

using testsupport::kc;

QVariant m(const char* t) { return QVariant::fromValue(kc(t)); }
QVariant t(const char* s) { return QString::fromUtf8(s); }

class Priloha92a : public firmatest::FirmaTest {
protected:
    MemTable prijemce{QStringLiteral("U076")}, poskytovatel{QStringLiteral("U077")};
    db::Database& d() { return dm.pFIBDBData; }
    void spocti()
    {
        dph::VolbyPrilohy92a v;
        v.obdobi1 = v.obdobi2 = 202612;
        v.snizena = kc("12");
        v.zakladni = kc("21");
        db::Transaction tr(d(), db::Transaction::ReadOnly);
        tr.start();
        dph::VypocetPrilohy92a(tr, v, prijemce, poskytovatel);
    }
    static std::string radky(MemTable& u)
    {
        QStringList r;
        for (u.First(); !u.Eof(); u.Next()) {
            QStringList s;
            for (const char* p : {"Zdroj", "Doklad", "DIC", "TypDPH", "KodPlneni", "KodMJ"}) s << u.TextPole(QLatin1String(p));
            for (const char* p : {"Mnoz", "KcBD", "SazbaDPH", "KcDPH"}) s << u.CastkaPole(QLatin1String(p)).toString(2);
            r << s.join(u'|');
        }
        return r.join(u'\n').toStdString();
    }
    static std::string seznam(std::initializer_list<const char*> r)
    {
        QStringList l;
        for (const char* x : r) l << QString::fromUtf8(x);
        return l.join(u'\n').toStdString();
    }
    void prijata(int64_t f, const char* kurz, std::initializer_list<std::tuple<const char*, const char*, int, const char*>> l)
    {
        dphtest::vlozRadek(d(), "H021", {{"FAKTURA", qlonglong(f)}, {"DATVYST", QDate(2026, 12, 4)}, {"DATDPH", QDate(2026, 12, 4)},
                             {"OBDOBIDPH", 202612}, {"DIC", t("CZ12345678")}, {"NAZEV", t("Stavby s.r.o.")},
                             {"MENA", t("EUR")}, {"KURZ", m(kurz)}, {"KOEFKURZU", m("1")}});
        int i = 0;
        for (const auto& [typ, zaklad, kodPP, popis] : l)
            dphtest::vlozRadek(d(), "H022", {{"FAKTURA", qlonglong(f)}, {"RADEK", ++i}, {"TYPDPH", t(typ)}, {"KCBD", m(zaklad)},
                                 {"KODPP", kodPP}, {"POPIS", t(popis)}});
    }
    void pokladni(const char* znak, int64_t doklad, const char* partner,
                  std::initializer_list<std::tuple<const char*, const char*, int, const char*>> l)
    {
        dphtest::vlozRadek(d(), "H025", {{"KNIHA", 1}, {"ZNAK", t(znak)}, {"DOKLAD", qlonglong(doklad)}, {"DATUM", QDate(2026, 12, 9)},
                             {"DATDPH", QDate(2026, 12, 9)}, {"OBDOBIDPH", 202612}, {"NAZEVDO", t(partner)}});
        int i = 0;
        for (const auto& [typ, zaklad, kodPP, popis] : l)
            dphtest::vlozRadek(d(), "H026", {{"KNIHA", 1}, {"ZNAK", t(znak)}, {"DOKLAD", qlonglong(doklad)}, {"RADEK", ++i},
                                 {"TYPDPH", t(typ)}, {"KCBD", m(zaklad)}, {"KODPP", kodPP}, {"POPIS", t(popis)}});
    }
};

TEST(KodPlneni92a, ZPopisuRadku)
{
    const struct {
        int kodPP;
        const char* popis;
        bool sMnozstvim;
        int kod;
        const char* mnoz;   // nullptr: no quantity
    } pripady[] = {
        {0, "5-120.4-Scrap copper", true, 5, "120"}, {0, "1-15.5-gold", true, 1, "16"},
        {0, "1-15,5-gold", true, 1, "16"},           {0, "4-15-stavba", true, 4, nullptr},
        {0, "5-abc-šrot", true, 5, "0"},             {0, "x-12-šrot", true, 0, "12"},
        {0, "Zednické práce", true, 0, nullptr},     {3, "Zednické práce", true, 3, nullptr},
        {0, "5-120-šrot", false, 5, nullptr},        {0, " 7 -šrot", true, 7, nullptr},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        const dph::KodPlneni92a k = dph::KodZPopisu(p.kodPP, QString::fromUtf8(p.popis), p.sMnozstvim);
        EXPECT_EQ(k.kod, p.kod);
        EXPECT_EQ(k.mnoz.has_value(), p.mnoz != nullptr);
        if (k.mnoz && p.mnoz) EXPECT_EQ(*k.mnoz, kc(p.mnoz));
    }
    const std::pair<int, const char*> jednotky[] = {{1, "gram"}, {2, "ks"}, {4, "Kč"}, {5, "kilogram"}, {11, "ks"},
                                                    {12, "tuna"}, {13, "kilogram"}, {20, "ks"}};
    for (const auto& [kod, mj] : jednotky) EXPECT_EQ(dph::JednotkaKodu(kod), QString::fromUtf8(mj)) << kod;
}

TEST_F(Priloha92a, PrijemceADodavatel)
{
    // EUR at 25.00, type "360", code 4: the base in CZK at the basic rate, no quantity
    prijata(11, "25", {{"360", "1000", 4, "Stavební práce"}});
    // the reduced rate from type 365, a code and quantity from the text
    prijata(12, "1", {{"365", "300", 0, "5-120.4-Scrap copper"}});
    // a partner named with a quote: its VAT number from the address book
    dphtest::vlozRadek(d(), "H031", {{"CISLO", 501}, {"NAZEV", t("Sběrna O'Neill")}, {"DIC", t("CZ87654321")}});
    pokladni("V", 21, "Sběrna O'Neill", {{"361", "500", 7, "Šrot"}});
    // a cash expenditure of a partner not in the book: no VAT number
    pokladni("V", 22, "Neznámý", {{"360", "100", 1, "Zlato"}});
    // supplies made: an issued invoice and a cash receipt
    dphtest::vlozRadek(d(), "H023", {{"FAKTURA", 31}, {"DATVYST", QDate(2026, 12, 5)}, {"DATDPH", QDate(2026, 12, 5)},
                         {"OBDOBIDPH", 202612}, {"DIC", t("CZ11112222")}, {"KURZ", m("1")}, {"KOEFKURZU", m("1")}});
    dphtest::vlozRadek(d(), "H024", {{"FAKTURA", 31}, {"RADEK", 1}, {"TYPDPH", t("420")}, {"KCBD", m("800")}, {"SAZBADPH", m("21")},
                         {"KODPP", 5}, {"MNOZ", m("40")}, {"MJ", t("kg")}});
    pokladni("P", 41, "Sběrna O'Neill", {{"420", "90", 0, "1-15.5-gold"}});
    // other types and other periods are not the annex's
    prijata(13, "1", {{"310", "1000", 0, "Materiál"}});
    spocti();
    EXPECT_EQ(radky(prijemce), seznam({"FP|11|CZ12345678|360|4|Kč|0.00|25000.00|21.00|5250.00",
                                            "FP|12|CZ12345678|365|5|kilogram|120.00|300.00|12.00|36.00",
                                            "PV|21|CZ87654321|361|7|ks|0.00|500.00|21.00|105.00",
                                            "PV|22||360|1|gram|0.00|100.00|21.00|21.00"}));
    EXPECT_EQ(radky(poskytovatel), seznam({"FV|31|CZ11112222|420|5|kg|40.00|800.00|21.00|0.00",
                                                "PP|41|CZ87654321|420|1|gram|16.00|90.00|0.00|0.00"}));
    // the partner without a VAT number is named before a statement
    EXPECT_EQ(dph::KontrolaPrilohy(prijemce).toStdString(), "Doklad PV 22 nemá DIČ partnera - doplňte ho !");
    EXPECT_EQ(dph::KontrolaPrilohy(poskytovatel).toStdString(), "");
}

TEST_F(Priloha92a, SumarizaceZaokrouhluje)
{
    prijata(11, "1", {{"360", "1000.25", 5, "5-1.25-šrot"}, {"360", "234.25", 5, "5-1.25-šrot"},
                      {"365", "10", 5, "5-1-šrot"}, {"362", "20", 7, "Šrot"}});
    spocti();
    ASSERT_EQ(prijemce.RecordCount(), 4);
    dph::SumarizujPrilohu(prijemce);
    // one code and rate: one row, 1 234.50 → 1 235 and the quantity 1 + 1 → 2; the tax of
    // each line summed (210.05 + 49.19), not rounded
    EXPECT_EQ(radky(prijemce), seznam({"FP|11|CZ12345678|360|5|kilogram|2.00|1235.00|21.00|259.24",
                                            "FP|11|CZ12345678|365|5|kilogram|1.00|10.00|12.00|1.20",
                                            "FP|11|CZ12345678|362|7|ks|0.00|20.00|21.00|4.20"}));
    // a second merge changes nothing
    dph::SumarizujPrilohu(prijemce);
    EXPECT_EQ(prijemce.RecordCount(), 3);
    // a quantity of 2.5 typed by hand is rounded to 3
    prijemce.First();
    prijemce.Edit();
    prijemce.FieldByName(QStringLiteral("Mnoz")).setAsCurrency(kc("2.5"));
    prijemce.Post();
    dph::ZaokrouhliPrilohu(prijemce);
    EXPECT_EQ(prijemce.CastkaPole(QStringLiteral("Mnoz")), kc("3"));
}

TEST_F(Priloha92a, VypisDPHEVDPolePoPoli)
{
    prijata(11, "25", {{"360", "1000", 4, "Stavební práce"}});
    prijata(12, "1", {{"365", "300", 0, "5-120.4-Scrap copper"}});
    spocti();
    MemTable u004{QStringLiteral("U004")};
    dph::VytvorU004(u004);
    for (const auto& [pole, h] : std::initializer_list<std::pair<const char*, const char*>>{
             {"KodFU", "451"}, {"DIC", "CZ28154410"}, {"NazevPO1", "Korvan Test s.r.o."}, {"Misto", "Praha"},
             {"ZOrok", "2026"}})
        u004.NastavPole(QString::fromLatin1(pole), QString::fromUtf8(h));
    u004.NastavPole(QStringLiteral("ObdobiDPH"), 202612);
    dph::ZdrojPrilohy z;
    z.u004 = &u004;
    z.radky = &prijemce;
    z.druh = u'O';
    z.dnes = QDate(2027, 1, 20);
    QString chyba;
    const xml::Document x = xml::parse(dph::ZapisDPHEVD(z).bajty(), &chyba);
    ASSERT_FALSE(x.isNull()) << chyba.toStdString();
    _xmlNode* dok = xml::child(x.root(), "DPHEVD");
    ASSERT_TRUE(dok);
    EXPECT_EQ(xml::attribute(dok, "verzePis"), QStringLiteral("01.01"));
    _xmlNode* d = xml::child(dok, "VetaD");
    const std::pair<const char*, const char*> vetaD[] = {{"k_uladis", "DPH"}, {"dokument", "EVD"}, {"typ_vypisu", "O"},
                                                         {"vypis_forma", "B"}, {"mesic", "12"},    {"rok", "2026"},
                                                         {"d_poddp", "20.01.2027"}};
    for (const auto& [a, v] : vetaD) EXPECT_EQ(xml::attribute(d, a), QLatin1String(v)) << a;
    EXPECT_FALSE(xml::hasAttribute(d, "ctvrt"));
    _xmlNode* p = xml::child(dok, "VetaP");
    EXPECT_EQ(xml::attribute(p, "dic"), QStringLiteral("28154410"));
    EXPECT_EQ(xml::attribute(p, "c_ufo"), QStringLiteral("451"));
    QStringList vetyE;
    for (_xmlNode* e : xml::children(dok, "VetaE")) {
        QStringList s;
        for (const char* a : {"d_uskut_pl", "kod_pred_pl", "roz_pl_j", "roz_pl", "zakl_dane", "dic_dod", "c_radku"})
            s << (xml::hasAttribute(e, a) ? xml::attribute(e, a) : QStringLiteral("-"));
        vetyE << s.join(u'|');
    }
    // code 4 carries no quantity; the statement's rows are the merged, whole ones
    EXPECT_EQ(vetyE, (QStringList{"04.12.2026|4|-|-|25000|12345678|1", "04.12.2026|5|kilogram|120|300|12345678|2"}));
}

} // namespace
} // namespace priloha92a_test
