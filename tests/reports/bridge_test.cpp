#include <gtest/gtest.h>
#include "support/qtprint.h"
#include <QBuffer>
#include <QImage>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/format.h"
#include "reports/tbridge.h"
#include "zdrojdb.h"

namespace {

struct BridgeTest : ::testing::Test, reporttest::ZdrojDb {
    TBridge bridge;

    void SetUp() override
    {
        exec("CREATE TABLE RTEST (ID INTEGER NOT NULL PRIMARY KEY,"
             " NAZEV VARCHAR(30) CHARACTER SET WIN1250 COLLATE PXW_CSY, KOD CHAR(3) CHARACTER SET WIN1250,"
             " CASTKA NUMERIC(18,4), KURZ NUMERIC(18,6), MNOZ SMALLINT, POCET BIGINT, F DOUBLE PRECISION,"
             " D DATE, TS TIMESTAMP, CAS TIME, POZN BLOB SUB_TYPE TEXT CHARACTER SET WIN1250, OBR BLOB SUB_TYPE 0,"
             " B BOOLEAN)");
    }

    void insert(int id, const QString& nazev, std::optional<Currency> castka)
    {
        exec("insert into RTEST (ID, NAZEV, KOD, CASTKA, KURZ, MNOZ, POCET, F, D, TS, CAS, POZN, B)"
             " values (:ID, :NAZEV, 'AB', :CASTKA, 25.123456, 3, 12345678901, 0.5, '2023-03-15',"
             " '2023-03-15 18:00:00', '06:30:00', :POZN, TRUE)",
             [&](db::Query& x) {
                 x.ParamByName("ID").setInteger(id);
                 x.ParamByName("NAZEV").setString(nazev);
                 if (castka) x.ParamByName("CASTKA").setCurrency(*castka);
                 else x.ParamByName("CASTKA").setNull();
                 x.ParamByName("POZN").setString(QStringLiteral("Poznámka k řádku %1").arg(id));
             });
    }

    void select(const QString& where = {})
    {
        otevriRadky("select * from RTEST" + where + " order by ID");
        bridge.SetDataSource(&source);
    }

    int field(const QString& name)
    {
        QStringList names;
        bridge.AddFieldNames(names);
        return int(names.indexOf(name));
    }
    int id() { return int(bridge.GetAsFloat(field("ID"))); }
};

} // namespace

TEST_F(BridgeTest, EmptyResultIsAtBothEnds)
{
    select();
    EXPECT_FALSE(bridge.IsActive());
    bridge.Open();
    EXPECT_TRUE(bridge.IsActive());
    EXPECT_EQ(bridge.DataChange(sdFirst), srBoth);
    EXPECT_EQ(bridge.DataChange(sdNext), srBoth);
    EXPECT_EQ(bridge.DataChange(sdLast), srBoth);
    EXPECT_TRUE(bridge.GetIsNull(0));
    bridge.GetBookmark();
    bridge.GotoBookmark();
}

TEST_F(BridgeTest, SteppingReportsTheEnds)
{
    for (int i = 1; i <= 3; ++i) insert(i, QStringLiteral("Řádek %1").arg(i), Currency::fromInt(i));
    select();
    bridge.Open();
    struct Step {
        TStepDir dir;
        TStepResult result;
        int id;
    } steps[] = {
        {sdFirst, srBof, 1}, {sdNext, srOK, 2},   {sdNext, srOK, 3},   {sdNext, srEof, 3},  {sdNext, srEof, 3},
        {sdPrior, srOK, 2},  {sdPrior, srOK, 1},  {sdPrior, srBof, 1}, {sdPrior, srBof, 1}, {sdLast, srEof, 3},
        {sdFirst, srBof, 1}, {TStepDir(7), srBof, 1},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(bridge.DataChange(s.dir), s.result) << int(s.dir);
        EXPECT_EQ(id(), s.id) << int(s.dir);
    }
}

TEST_F(BridgeTest, OneRecordIsTheLastAtOnce)
{
    insert(1, "jediný", Currency::fromInt(1));
    select();
    bridge.Open();
    EXPECT_EQ(bridge.DataChange(sdFirst), srBof);
    EXPECT_EQ(bridge.DataChange(sdNext), srEof);
    EXPECT_EQ(bridge.DataChange(sdLast), srEof);
}

TEST_F(BridgeTest, BookmarkReturnsOnce)
{
    for (int i = 1; i <= 4; ++i) insert(i, "x", std::nullopt);
    select();
    bridge.Open();
    bridge.DataChange(sdFirst);
    bridge.DataChange(sdNext);
    bridge.GetBookmark();
    EXPECT_EQ(bridge.DataChange(sdLast), srEof);
    bridge.GotoBookmark();
    EXPECT_EQ(id(), 2);
    EXPECT_EQ(bridge.DataChange(sdNext), srOK);
    EXPECT_EQ(id(), 3);
    bridge.DataChange(sdLast);
    bridge.GotoBookmark();
    EXPECT_EQ(id(), 4);
}

TEST_F(BridgeTest, FieldTypesAndValues)
{
    insert(1, "Šroub M8", Currency::fromRaw(12345000));
    insert(2, "abc", std::nullopt);
    select();
    bridge.Open();
    bridge.DataChange(sdFirst);
    struct T {
        const char* name;
        TFieldTypeS type;
    } types[] = {{"ID", ftsInteger}, {"NAZEV", ftsString}, {"KOD", ftsString}, {"CASTKA", ftsCurrency},
                 {"KURZ", ftsFMTBcd}, {"MNOZ", ftsSmallint}, {"POCET", ftsLargeint}, {"F", ftsFloat},
                 {"D", ftsDate}, {"TS", ftsDateTime}, {"CAS", ftsTime}, {"POZN", ftsMemo}, {"OBR", ftsBlob},
                 {"B", ftsBoolean}};
    for (const T& t : types) EXPECT_EQ(bridge.GetItemType(field(t.name)), t.type) << t.name;

    const int castka = field("CASTKA");
    EXPECT_EQ(bridge.GetAsString(castka), "1234,5");
    EXPECT_EQ(bridge.GetAsCurrency(castka), Currency::fromRaw(12345000));
    EXPECT_DOUBLE_EQ(bridge.GetAsFloat(castka), 1234.5);
    EXPECT_EQ(bridge.GetItemAlignment(castka), Qt::AlignRight);
    EXPECT_EQ(bridge.GetItemAlignment(field("NAZEV")), Qt::AlignLeft);
    EXPECT_EQ(bridge.GetItemDisplayWidth(field("NAZEV")), 30);
    EXPECT_EQ(bridge.GetAsString(field("NAZEV")), "Šroub M8");
    EXPECT_EQ(bridge.GetAsString(field("KOD")), "AB");
    EXPECT_DOUBLE_EQ(bridge.GetAsFloat(field("KURZ")), 25.123456);
    EXPECT_EQ(bridge.GetAsFloat(field("POCET")), 12345678901.0);
    EXPECT_EQ(bridge.GetAsFloat(field("D")), 45000);
    EXPECT_EQ(bridge.GetAsFloat(field("TS")), 45000.75);
    EXPECT_EQ(bridge.GetAsString(field("D")), "15.03.2023");
    EXPECT_EQ(bridge.GetAsString(field("TS")), "15.03.2023 18:00:00");
    EXPECT_EQ(bridge.GetAsString(field("CAS")), "6:30:00");
    EXPECT_EQ(bridge.GetAsString(field("F")), "0,5");
    EXPECT_TRUE(bridge.GetAsBoolean(field("B")));
    EXPECT_EQ(bridge.GetAsFloat(field("B")), 1);
    // A memo prints through its plain text; its display text names its kind.
    EXPECT_EQ(bridge.GetAsText(field("POZN")), "(MEMO)");
    EXPECT_EQ(bridge.ItemAsEditor(field("POZN"), 0), "Poznámka k řádku 1");
    EXPECT_EQ(bridge.GetAsText(field("OBR")), "(blob)");
    EXPECT_TRUE(bridge.GetIsNull(field("OBR")));
    EXPECT_THROW(bridge.GetAsFloat(field("NAZEV")), BridgeConversionError);
    EXPECT_THROW(bridge.GetItemType(99), RowSourceIndexError);
    EXPECT_THROW(bridge.GetAsString(-1), RowSourceIndexError);

    rows->setDisplayFormat("CASTKA", "#,##0.00");
    rows->setDisplayFormat("TS", "dd.mm.yyyy hh:nn");
    rows->setDisplayLabel("CASTKA", "Částka");
    EXPECT_EQ(bridge.GetAsText(castka), QStringLiteral("1\u00A0234,50"));
    EXPECT_EQ(bridge.GetAsText(field("TS")), "15.03.2023 18:00");
    QStringList labels;
    bridge.AddDisplayLabels(labels);
    EXPECT_EQ(labels.value(castka), "Částka");
    EXPECT_EQ(labels.value(0), "ID");

    bridge.DataChange(sdNext);
    EXPECT_TRUE(bridge.GetIsNull(castka));
    EXPECT_EQ(bridge.GetAsString(castka), "");
    EXPECT_EQ(bridge.GetAsFloat(castka), 0);
    EXPECT_EQ(bridge.GetAsText(castka), "");
}

TEST_F(BridgeTest, PicturesFromBlobs)
{
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    exec("insert into RTEST (ID, OBR) values (1, :OBR)", [&](db::Query& x) { x.ParamByName("OBR").setBytes(png); });
    exec("insert into RTEST (ID, OBR) values (2, :OBR)",
         [&](db::Query& x) { x.ParamByName("OBR").setBytes(QByteArray("no picture")); });
    select();
    bridge.Open();
    bridge.DataChange(sdFirst);
    QImage got;
    ASSERT_TRUE(bridge.GetAsGraphic(field("OBR"), got));
    EXPECT_EQ(got.size(), QSize(3, 2));
    EXPECT_EQ(got.pixelColor(1, 1), QColor(Qt::blue));
    bridge.DataChange(sdNext);
    EXPECT_FALSE(bridge.GetAsGraphic(field("OBR"), got));
    EXPECT_TRUE(got.isNull());
}

TEST_F(BridgeTest, QueryOpenedByItsWindow)
{
    for (int i = 1; i <= 3; ++i) insert(i, "x", std::nullopt);
    tr = std::make_unique<db::Transaction>(*d, db::Transaction::ReadOnly);
    q = std::make_unique<db::Query>(*tr, "select ID from RTEST order by ID");
    q->ExecQuery();
    QueryRowSource opened(*q);
    source.setDataSet(&opened);
    bridge.SetDataSource(&source);
    EXPECT_TRUE(bridge.IsActive());
    EXPECT_EQ(bridge.DataChange(sdLast), srEof);
    EXPECT_EQ(bridge.GetAsFloat(0), 3);
    bridge.Close();
    EXPECT_FALSE(bridge.IsActive());
    bridge.Open();
    EXPECT_EQ(bridge.DataChange(sdFirst), srBof);
    EXPECT_EQ(bridge.GetAsFloat(0), 1);
}

TEST(Bridge, WithoutRows)
{
    TBridge bridge;
    EXPECT_FALSE(bridge.IsTable());
    EXPECT_FALSE(bridge.TableTypeOK());
    EXPECT_EQ(bridge.GetAliasPath("DATA"), "");
    try {
        bridge.DataChange(sdFirst);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Není definován zdroj dat.");
    }
    ReportDataSource empty;
    bridge.SetDataSource(&empty);
    EXPECT_EQ(bridge.GetDataSource(), &empty);
    EXPECT_FALSE(bridge.IsTable());
    EXPECT_THROW(bridge.Open(), std::logic_error);
}
