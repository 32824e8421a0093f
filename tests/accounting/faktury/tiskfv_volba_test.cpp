// Which job the issued-invoice book's print starts for a template name, and
// the document language of an invoice decided from its country and its
// customer's language.
#include <gtest/gtest.h>
#include "accounting/faktury/tiskfv.h"

using fv::TiskKnihyFV;

TEST(TiskFVVolba, TemplateNamesChooseTheirJobs)
{
    const struct {
        const char* nazev;
        TiskKnihyFV varianta;
    } pripady[] = {
        {"TKNPOH01", TiskKnihyFV::Faktura},
        {"TKNPOH01#EN", TiskKnihyFV::Kniha},   // a variant name is no invoice print of the book
        {"TKNPOH11", TiskKnihyFV::Pohledavky},
        {"TKNPOH13", TiskKnihyFV::Pohledavky},
        {"TKNPOH1", TiskKnihyFV::Pohledavky},
        {"TKNPOH35", TiskKnihyFV::InventuraDopisy},
        {"TKNPOH41", TiskKnihyFV::Preceneni},
        {"TKNPOH92", TiskKnihyFV::KontrolaRad},
        {"TUPOMIN1", TiskKnihyFV::Upominky},
        {"TSKPPL11", TiskKnihyFV::PruvodniSeznam},
        {"TZAP", TiskKnihyFV::NavrhZapoctu},
        {"TZAP01", TiskKnihyFV::NavrhZapoctu},
        {"TSKPOKD2", TiskKnihyFV::PokladniDoklad},
        {"TSKPOKD2X", TiskKnihyFV::PokladniDoklad},
        {"TSKPOKD9", TiskKnihyFV::Kniha},
        {"TKNPOH02", TiskKnihyFV::Kniha},
        {"tknpoh01", TiskKnihyFV::Kniha},
        {"MOJESESTAVA", TiskKnihyFV::Kniha},
        {"", TiskKnihyFV::Kniha},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(int(fv::VariantaTisku(QString::fromUtf8(p.nazev))), int(p.varianta)) << p.nazev;
}

TEST(TiskFVVolba, LanguageOfferedByCountryAndCustomer)
{
    const struct {
        bool vychozi;
        const char* zeme;
        const char* jazyk;
        bool zeptat;
        const char* vysledek;     // without asking
        const char* nabidka;      // asked: the list, comma-joined
        const char* predvybrany;
    } pripady[] = {
        {false, "SK", "", true, "", "CZ,EN,SK", "SK"},
        {false, "SK ", "  ", true, "", "CZ,EN,SK", "SK"},
        {false, "DE", "EN", true, "", "CZ,EN", "EN"},
        {false, "", "", false, "", "", ""},
        {false, "CZ", "", false, "", "", ""},
        {false, "CZ", "DE", true, "", "CZ,EN,DE", "DE"},
        {false, "", "CZ", true, "", "CZ,EN", "CZ"},
        // whole codes: a one-letter language is no part of "CZ" or "EN"
        {false, "AT", "N", true, "", "CZ,EN,N", "N"},
        // the installation keeps the default language: nothing is asked
        {true, "SK", "", false, "?", "", ""},
        {true, "", "", false, "?", "", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.zeme) + "/" + p.jazyk);
        const fv::VolbaJazyka v = fv::NabidkaJazyka(p.vychozi, QString::fromUtf8(p.zeme), QString::fromUtf8(p.jazyk));
        EXPECT_EQ(v.zeptat, p.zeptat);
        EXPECT_EQ(v.vysledek, QString::fromUtf8(p.vysledek));
        EXPECT_EQ(v.nabidka.join(QLatin1Char(',')), QString::fromUtf8(p.nabidka));
        EXPECT_EQ(v.predvybrany, QString::fromUtf8(p.predvybrany));
    }
}

TEST(TiskFVVolba, TheChoiceGivesTheTemplateVariant)
{
    EXPECT_EQ(fv::JazykZVolby(QStringLiteral("CZ"), false), QStringLiteral("?"));
    EXPECT_EQ(fv::JazykZVolby(QStringLiteral("SK"), false), QStringLiteral("SK"));
    EXPECT_EQ(fv::JazykZVolby(QStringLiteral("EN"), false), QStringLiteral("EN"));
    EXPECT_EQ(fv::JazykZVolby(QStringLiteral("SK"), true), QStringLiteral("?"));
    EXPECT_EQ(fv::JazykZVolby(QString(), false), QStringLiteral("?"));
}
