// The data packet read back as written, and refused whole when its bytes are
// not a packet: a peer's packet is the one input of a site that nobody types.
#include <gtest/gtest.h>
#include <QDataStream>
#include <QIODevice>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "support/fixtures.h"
#include "support/prostredi.h"
#include "transfer/paket.h"

using T = db::Query::Type;

namespace paket_test {

// One column for each of eight types, given as name, type, size and scale; texts carry a size and
// the numeric column a scale of 4.
TPaketDat vzor()
{
    TPaketDat p;
    p.sloupce = {{QStringLiteral("DOKLAD"), T::BigInt, 0, 0},       {QStringLiteral("NAZEV"), T::VarChar, 40, 0},
                 {QStringLiteral("KC"), T::Numeric, 0, 4},          {QStringLiteral("DATUM"), T::Date, 0, 0},
                 {QStringLiteral("DATZAPIS"), T::Timestamp, 0, 0},  {QStringLiteral("OBRAZEK"), T::Blob, 0, 0},
                 {QStringLiteral("POZNAMKA"), T::TextBlob, 0, 0},   {QStringLiteral("ZNAK"), T::Char, 1, 0}};
    // The first row holds values that are easily spoilt: 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, and the binary value needs its length of 3 given because it begins with
    // a zero byte. POZNAMKA is empty here and NULL in the second row, so the two must stay apart.
    p.radky = {{QByteArray("9007199254740993"), QByteArray("Žluťoučký kůň"), QByteArray("-1234.5600"), QByteArray("2026-02-28"),
                QByteArray("2026-02-28T23:59:59.999"), QByteArray("\0\xff\x01", 3), QByteArray(""), QByteArray("A")},
               {QByteArray("2"), std::nullopt, QByteArray("0.0000"), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                std::nullopt}};
    return p;
}

// The rows compare as whole vectors, where a missing value differs from an empty one; the columns
// are compared field by field. The sizes are checked first, which keeps the index into `b` within
// range.
bool stejne(const TPaketDat& a, const TPaketDat& b)
{
    if (a.sloupce.size() != b.sloupce.size() || a.radky != b.radky) return false;
    for (size_t i = 0; i < a.sloupce.size(); ++i)
        if (a.sloupce[i].jmeno != b.sloupce[i].jmeno || a.sloupce[i].typ != b.sloupce[i].typ ||
            a.sloupce[i].velikost != b.sloupce[i].velikost || a.sloupce[i].meritko != b.sloupce[i].meritko)
            return false;
    return true;
}

// Names, types, sizes, NULL against an empty text, binary bytes: all come back.
TEST(PaketDat, ReadsBackWhatWasWritten)
{
    const TPaketDat p = vzor();
    TPaketDat z;
    QString chyba;
    ASSERT_TRUE(TPaketDat::nacti(p.zapis(), z, &chyba)) << chyba.toStdString();
    EXPECT_TRUE(stejne(p, z));
    EXPECT_FALSE(z.radky[1][1].has_value());
    // Checked with ASSERT, as the next line reads through the optional.
    ASSERT_TRUE(z.radky[0][6].has_value());
    EXPECT_TRUE(z.radky[0][6]->isEmpty()) << "an empty text is no NULL";
}

// Rows read from a firm database travel with their columns' descriptions and
// bind back into the same statement.
TEST(PaketDat, RowsOfAFirmTableGoRoundThroughTheDatabase)
{
    testsupport::TempDatabase data(QStringLiteral("DATA.FDB"));
    auto d = data.connect();
    // The doubled quotes are SQL's way to write one, so the name holds 's.r.o.' in quotes. DIC is
    // left out, to have a NULL to carry.
    testsupport::proved(*d, QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, KCBD2) values (42, 'Řeka ''s.r.o.''', '2026-05-31', 1234.5678)"));
    TPaketDat p;
    {
        // The reading transaction lives only in this block and is gone before the packet is put
        // back into the table below.
        db::Transaction tr(*d, db::Transaction::ReadOnly);
        db::TransactionGuard g(tr);
        db::Query q(tr, QStringLiteral("select FAKTURA, NAZEV, DATVYST, KCBD2, DIC from H023"));
        q.ExecQuery();
        // The columns are described in the order of the select, and each row's values follow the
        // same order; `navaz` below relies on the index being common to both.
        for (int i = 0; i < q.fieldCount(); ++i) p.sloupce.push_back({q.fieldName(i), q.fieldType(i), q.fieldSize(i), q.fieldScale(i)});
        for (; !q.Eof(); q.Next()) {
            std::vector<THodnotaPaketu> r;
            for (int i = 0; i < q.fieldCount(); ++i) r.push_back(TPaketDat::hodnotaPole(q, i));
            p.radky.push_back(r);
        }
    }
    TPaketDat z;
    ASSERT_TRUE(TPaketDat::nacti(p.zapis(), z, nullptr));
    EXPECT_EQ(z.sloupce[1].velikost, 40);
    EXPECT_EQ(z.sloupce[3].meritko, 4);
    // The value keeps the four decimals of its column's scale, as text.
    EXPECT_EQ(z.radky[0][3], THodnotaPaketu(QByteArray("1234.5678")));
    EXPECT_FALSE(z.radky[0][4].has_value());
    db::Transaction tr(*d);
    db::TransactionGuard g(tr);
    db::Query u(tr, QStringLiteral("insert into H023 (FAKTURA, NAZEV, DATVYST, KCBD2, DIC) values (:P0, :P1, :P2, :P3, :P4)"));
    // A new number sets the copy apart from the original: ordered by FAKTURA, 42 comes before 43,
    // and two equal lines in the result show that the other columns came through unchanged.
    z.radky[0][0] = QByteArray("43");
    // P0 to P4 stand in the order of the packet's columns. DIC is bound without a value and must
    // come back as '-', the sign coalesce puts for NULL.
    for (int i = 0; i < 5; ++i) TPaketDat::navaz(u.ParamByName(QStringLiteral("P%1").arg(i)), z.sloupce[size_t(i)], z.radky[0][size_t(i)]);
    u.ExecQuery();
    // Committed before the rows are read back, so that the reading does not depend on this
    // transaction.
    g.commit();
    EXPECT_EQ(testsupport::orezaneRadky(*d, QStringLiteral("select NAZEV, DATVYST, KCBD2, coalesce(DIC, '-') from H023 order by FAKTURA")),
              (QStringList{QStringLiteral("Řeka 's.r.o.'|31.05.2026|1234.5678|-"), QStringLiteral("Řeka 's.r.o.'|31.05.2026|1234.5678|-")}));
}

// A packet is refused whole, with its reason, for any of these.
TEST(PaketDat, BytesThatAreNoWholePacketAreRefused)
{
    const QByteArray dobry = vzor().zapis();
    // Writes the head of a packet by hand, so that each field can be given a wrong value. One
    // column is described whatever `sloupcu` says, so a count of 0 or 100000 disagrees with what
    // follows it.
    const auto hlavicka = [](quint32 sloupcu, const QByteArray& jmeno, quint8 typ, qint32 velikost, quint32 radku) {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        s.setVersion(QDataStream::Qt_6_0);
        s << quint32(0x4B565044) << quint16(1) << sloupcu << jmeno << typ << velikost << qint16(0) << radku;
        return b;
    };
    QByteArray dlouhaHodnota = hlavicka(1, "POZNAMKA", quint8(T::TextBlob), 0, 1);
    {
        // Append keeps the head already in the array; WriteOnly would start over it. The value is
        // one byte longer than kMaxHodnota allows.
        QDataStream s(&dlouhaHodnota, QIODevice::Append);
        s.setVersion(QDataStream::Qt_6_0);
        s << quint8(1) << QByteArray(TPaketDat::kMaxHodnota + 1, 'x');
    }
    QByteArray pismenaVCisle = hlavicka(1, "DOKLAD", quint8(T::BigInt), 0, 1);
    {
        QDataStream s(&pismenaVCisle, QIODevice::Append);
        s.setVersion(QDataStream::Qt_6_0);
        s << quint8(1) << QByteArray("12abc");
    }
    // Five characters take at most 20 bytes in UTF-8, so 21 bytes cannot fit the column whatever
    // letters they hold.
    QByteArray dlouhyText = hlavicka(1, "NAZEV", quint8(T::VarChar), 5, 1);
    {
        QDataStream s(&dlouhyText, QIODevice::Append);
        s.setVersion(QDataStream::Qt_6_0);
        s << quint8(1) << QByteArray(21, 'y');
    }
    // Digits only, unlike the case above, but far beyond 9223372036854775807, the largest BIGINT.
    QByteArray absurdniCislo = hlavicka(1, "DOKLAD", quint8(T::BigInt), 0, 1);
    {
        QDataStream s(&absurdniCislo, QIODevice::Append);
        s.setVersion(QDataStream::Qt_6_0);
        s << quint8(1) << QByteArray("99999999999999999999999999");
    }
    // Each case names a piece of the message expected, so a packet refused for some other reason
    // fails the test. The cut at 40 bytes falls inside the second column: the mark, version and
    // count take 10 bytes, DOKLAD's description 17 more, and at 40 NAZEV's size has only three of
    // its four bytes.
    const struct { const char* nazev; QByteArray data; const char* duvod; } pripady[] = {
        {"nothing", QByteArray(), "neznámý tvar"},
        {"the client dataset's XML", QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"/>"), "neznámý tvar"},
        {"another version", [] { QByteArray b; QDataStream s(&b, QIODevice::WriteOnly); s << quint32(0x4B565044) << quint16(7) << quint32(1); return b; }(), "verze 7"},
        {"cut in the columns", dobry.left(40), "neúplný popis sloupců"},
        {"cut in the rows", dobry.left(dobry.size() - 3), "neúplný řádek"},
        {"bytes after the end", dobry + QByteArray("x"), "za koncem"},
        {"no columns", hlavicka(0, "X", 1, 0, 0), "počet sloupců 0"},
        {"too many columns", hlavicka(100000, "X", 1, 0, 0), "počet sloupců 100000"},
        {"a column name with a statement in it", hlavicka(1, "A\"; DROP TABLE H011; --", quint8(T::Integer), 0, 0), "jméno sloupce"},
        {"an unknown type", hlavicka(1, "DOKLAD", 99, 0, 0), "typ sloupce"},
        {"an absurd size", hlavicka(1, "NAZEV", quint8(T::VarChar), -5, 0), "velikost sloupce"},
        {"more rows than bytes", hlavicka(1, "DOKLAD", quint8(T::Integer), 0, 4000000000u), "počet řádků"},
        {"a value of more than 4 MB", dlouhaHodnota, "bajtů"},
        {"letters in a number", pismenaVCisle, "není typu BIGINT"},
        {"an absurd number", absurdniCislo, "není typu BIGINT"},
        {"a text longer than its column", dlouhyText, "není typu VARCHAR"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Starts filled with the sample, so finding it empty afterwards proves that a refusal
        // clears what the target held before.
        TPaketDat z = vzor();
        QString chyba;
        EXPECT_FALSE(TPaketDat::nacti(c.data, z, &chyba));
        EXPECT_TRUE(chyba.startsWith(QStringLiteral("Chybný paket dat: "))) << chyba.toStdString();
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(c.duvod))) << chyba.toStdString();
        EXPECT_TRUE(z.sloupce.empty() && z.radky.empty()) << "nothing of it is kept";
    }
}

} // namespace paket_test
