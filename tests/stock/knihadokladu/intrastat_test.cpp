// The Intrastat file of the overview's rows byte for byte against the
// layout of the Czech Intrastat import: the header, the twenty fields each
// closed by ";", the country's code from the code list, the direction, the
// transaction of a negative group with its values made positive, the
// roundings of weight, quantity and value, UTF-8 with its mark and CR LF.
#include <gtest/gtest.h>
#include <QFile>
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "stock/knihadokladu/firmadokladu.h"
#include "stock/knihadokladu/intrastatcsv.h"

namespace intrastat_test {

namespace ic = stock::intrastatcsv;

QByteArray vzor(const char* jmeno)
{
    QFile f(QStringLiteral(KORVAN_SOURCE_DIR "/tests/stock/knihadokladu/soubory/") + QLatin1String(jmeno));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << jmeno;
    return f.readAll();
}

struct Radek {
    const char *zeme, *dic, *nazevIS, *mnoz, *vaha, *kc, *pkc;
};

// The overview's rows by country, VAT number and group as the overview gives them.
void napln(MemTable& t, std::initializer_list<Radek> radky, bool sDic = true)
{
    t.addField(QStringLiteral("ZEME"), MemFieldType::String, 32);
    if (sDic) t.addField(QStringLiteral("DIC"), MemFieldType::String, 15);
    t.addField(QStringLiteral("NAZEVIS"), MemFieldType::String, 30);
    for (const char* p : {"MNOZ", "CELKVAHA", "KCCELK", "PKC"}) t.addField(QLatin1String(p), MemFieldType::Currency);
    t.Open();
    for (const Radek& r : radky) {
        t.Append();
        t.FieldByName(QStringLiteral("ZEME")).setAsString(QString::fromUtf8(r.zeme));
        if (sDic) t.FieldByName(QStringLiteral("DIC")).setAsString(QString::fromUtf8(r.dic));
        t.FieldByName(QStringLiteral("NAZEVIS")).setAsString(QString::fromUtf8(r.nazevIS));
        t.FieldByName(QStringLiteral("MNOZ")).setAsCurrency(*Currency::parse(QLatin1String(r.mnoz)));
        t.FieldByName(QStringLiteral("CELKVAHA")).setAsCurrency(*Currency::parse(QLatin1String(r.vaha)));
        t.FieldByName(QStringLiteral("KCCELK")).setAsCurrency(*Currency::parse(QLatin1String(r.kc)));
        t.FieldByName(QStringLiteral("PKC")).setAsCurrency(*Currency::parse(QLatin1String(r.pkc)));
        t.Post();
    }
}

struct IntrastatCsv : knihadokladutest::FirmaDokladu {
    QMap<QString, QString> kody()
    {
        db::Transaction tr(dm.pFIBDBData);
        tr.start();
        auto k = ic::KodyZemi(tr);
        tr.rollbackQuietly();
        return k;
    }
};

// The dispatches of March: Německo and Francie by the code list, a
// returned group as transaction 21 with positive values, 0.4 kg as "0,4",
// 12.6 kg as 13, 1 234.5 CZK as 1235, a goods code without supplementary
// units, a group name without its description.
TEST_F(IntrastatCsv, TheDispatchesAsTheImportReadsThem)
{
    MemTable t;
    napln(t, {{"Německo", "DE811234567", "84713000-Počítače", "2", "0.4", "900", "1234.5"},
              {"FRANCIE", "FR40303265045", "87087010-Kola", "-3", "-12.6", "-300", "-500.49"},
              {"slovensko", "SK2020123456", "73181500", "0.25", "1.5", "1", "0.5"}});
    QString chyba;
    const QByteArray s = ic::SouborIntrastat(t, QStringLiteral("PR"), QDate(2026, 3, 1), QStringLiteral("CZ12345678"), kody(), chyba);
    EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
    EXPECT_EQ(s, vzor("intrastat_odeslani.csv"));
}

// The arrivals are direction 1 valued at their purchase; no rows, the header alone.
TEST_F(IntrastatCsv, TheArrivalsAndAnEmptyOverview)
{
    MemTable t;
    napln(t, {{"Rakousko", "ATU12345678", "84713000-Počítače", "1", "2.5", "1234.5", "0"}});
    QString chyba;
    const QByteArray s = ic::SouborIntrastat(t, QStringLiteral("NA"), QDate(2026, 11, 30), QStringLiteral("CZ1"), kody(), chyba);
    EXPECT_TRUE(s.endsWith("\r\n11;2026;CZ1;1;ATU12345678;AT;;QU;11;3;K;ST;84713000;;;3;1;1235;;;\r\n")) << s.toStdString();
    MemTable prazdna;
    napln(prazdna, {});
    EXPECT_EQ(ic::SouborIntrastat(prazdna, QStringLiteral("PR"), QDate(2026, 3, 1), QStringLiteral("CZ1"), kody(), chyba),
              vzor("intrastat_prazdny.csv"));
}

// A country the code list does not know, or rows of a grouping without the
// partner's VAT number: the user's message and nothing to write.
TEST_F(IntrastatCsv, AnUnknownCountryOrAMissingColumnWritesNothing)
{
    MemTable t;
    napln(t, {{"Německo", "DE1", "84713000", "1", "1", "1", "1"}, {"Atlantida", "AT1", "84713000", "1", "1", "1", "1"}});
    QString chyba;
    EXPECT_TRUE(ic::SouborIntrastat(t, QStringLiteral("PR"), QDate(2026, 3, 1), QStringLiteral("CZ1"), kody(), chyba).isEmpty());
    EXPECT_EQ(chyba, QString::fromUtf8("Země „Atlantida“ není v číselníku zemí, soubor nebyl zapsán !"));
    MemTable bezDic;
    napln(bezDic, {{"Německo", "", "84713000", "1", "1", "1", "1"}}, false);
    EXPECT_TRUE(ic::SouborIntrastat(bezDic, QStringLiteral("PR"), QDate(2026, 3, 1), QStringLiteral("CZ1"), kody(), chyba).isEmpty());
    EXPECT_EQ(chyba, QString::fromUtf8("Export do CSV souboru je jen z vyhodnocení podle země, DIČ a skupin !"));
}

TEST(IntrastatMnozstvi, WholeUnitsFromOneElseThousandths)
{
    for (const auto& [vstup, vystup] : {std::pair{"0.4", "0,4"}, {"12.6", "13"}, {"12.5", "13"}, {"-0.0005", "0,001"},
                                       {"0.0004", "0"}, {"1", "1"}, {"0.999", "0,999"}, {"1234567.5", "1234568"}}) {
        SCOPED_TRACE(vstup);
        EXPECT_EQ(ic::Mnozstvi(*Currency::parse(QLatin1String(vstup))), QString::fromLatin1(vystup));
    }
}

} // namespace intrastat_test
