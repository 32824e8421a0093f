// The layout run over rows of a Firebird table: sections and groups in
// their order, page breaks, splitting of a tall text, the page count and the
// page range.
#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>
#include "support/qtprint.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "reports/forminfo.h"
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsestava.h"
#include "shared/context/globaly.h"
#include "zdrojdb.h"

namespace {

// An element line of a text (1), data item (2) or print variable (5).
QString prvek(const QString& oddil, int typ, const QString& ident, int left, int top, int width, int height,
              const QString& text = {}, int zarovn = 0)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7,Arial,10,0,0,%8,0,238,\"%9\",0,0,0,\"\",0,\"\"")
        .arg(oddil)
        .arg(typ)
        .arg(ident)
        .arg(left)
        .arg(top)
        .arg(width)
        .arg(height)
        .arg(zarovn)
        .arg(text);
}

struct Rozvrh : ::testing::Test, reporttest::ZdrojDb {
    TNastaveniStrany puvodni = NastaveniStrany;
    TSestava s;
    std::vector<int> oddily;   // the sections in the order they were printed

    void SetUp() override
    {
        NastaveniStrany.SirkaPapiru = 826;
        NastaveniStrany.VyskaPapiru = 1169;
        NastaveniStrany.Orientace = 0;
        NastaveniStrany.OkrajLevy = NastaveniStrany.OkrajPravy = 50;
        NastaveniStrany.OkrajHorni = NastaveniStrany.OkrajDolni = 70;   // printable height 1029
        exec("CREATE TABLE RROZ (ID INTEGER NOT NULL PRIMARY KEY, A INTEGER, B INTEGER,"
             " NAZEV VARCHAR(30) CHARACTER SET WIN1250 COLLATE PXW_CSY)");
        s.OnTiskOddilu = [this](TSestava&, int i, bool&) { oddily.push_back(i); };
    }
    void TearDown() override { NastaveniStrany = puvodni; }

    void radky(const std::vector<std::array<int, 3>>& r)
    {
        for (const auto& x : r)
            exec(QStringLiteral("insert into RROZ values (%1, %2, %3, 'Řádek %1')").arg(x[0]).arg(x[1]).arg(x[2]));
    }
    void deset()
    {
        for (int i = 1; i <= 10; ++i) radky({{i, i <= 5 ? 1 : 2, i}});
    }

    void otevri(const QStringList& predloha)
    {
        otevriRadky("select * from RROZ order by ID");
        s.setDataSource(&source);
        s.Bridge().Open();
        ASSERT_TRUE(s.NastavSestavu());
        s.setPredloha(predloha);
    }

    // The usual sections: start 50, head 40, body 20, end 30, foot 30, one element each.
    QStringList zaklad() const
    {
        return {"I,3,0,1,50,0",
                "I,3,1,1,40,0",
                "I,3,2,1,20,0",
                "I,3,3,1,30,0",
                "I,3,4,1,30,0",
                prvek("Z", 1, "0", 0, 0, 300, 20, "Začátek"),
                prvek("H", 1, "0", 0, 0, 300, 20, "Hlava"),
                prvek("T", 2, "NAZEV", 0, 0, 300, 20),
                prvek("K", 1, "0", 0, 0, 300, 20, "Konec"),
                prvek("P", 5, "4", 0, 0, 100, 20)};
    }

    TSestVystup& v() { return s.Vystup(); }
    // The texts of a template element's output elements over all pages, "page:top:text",
    // by page, top and left.
    QStringList vyskyty(const TSiReportElement* e)
    {
        std::vector<std::tuple<int, int, int, QString>> all;
        for (int p = 0; p < v().PocetStran(); ++p)
            for (int i = 0; i < v().GetStrana(p)->PocetPrvku(); ++i) {
                const TVystPrvek* o = v().GetStrana(p)->GetPrvek(i);
                if (o->FPrv == e) all.emplace_back(p, o->FTop, o->FLeft, o->Text());
            }
        std::sort(all.begin(), all.end());
        QStringList out;
        for (const auto& [p, top, left, text] : all) out << QStringLiteral("%1:%2:%3").arg(p).arg(top).arg(text);
        return out;
    }
    TSiReportElement* element(int oddil, int i = 0) { return s.Oddily.Oddil(oddil)->PrvekOddilu(i); }
};

} // namespace

TEST_F(Rozvrh, MaxRecordsEmptyDatasetAndNestedGroups)
{
    // three of ten records, then the group foot, the report end and the page foot
    deset();
    QStringList t = zaklad();
    t << "I,4,0,\"#A\",1,25,1,25,0";
    otevri(t);
    s.FMaxRecords = 3;
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(oddily, (std::vector<int>{0, 1, 5, 2, 2, 2, 6, 3, 4}));
    EXPECT_EQ(s.FRecords, 3);
    ASSERT_EQ(v().PocetStran(), 1);
    EXPECT_EQ(vyskyty(element(2)), (QStringList{"0:115:Řádek 1", "0:135:Řádek 2", "0:155:Řádek 3"}))
        << "start 50, head 40, group head 25, then the bodies 20 apart";
    EXPECT_EQ(vyskyty(element(3)), QStringList{"0:200:Konec"});
    EXPECT_EQ(vyskyty(element(4)), QStringList{"0:999:1"}) << "the foot sits on the bottom of the printable area";
}

TEST_F(Rozvrh, EmptyDatasetGivesOnePageWithOneEmptyBody)
{
    QStringList t = zaklad();
    t << "I,4,0,\"#A\",1,25,1,25,0";
    otevri(t);
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(oddily, (std::vector<int>{0, 1, 5, 2, 6, 3, 4}));
    ASSERT_EQ(v().PocetStran(), 1);
    EXPECT_EQ(vyskyty(element(2)), QStringList{"0:115:"});
}

TEST_F(Rozvrh, NestedGroupsPrintInnerFootOuterFootOuterHeadInnerHead)
{
    radky({{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {4, 2, 2}});
    QStringList t = zaklad();
    t << "I,4,0,\"#A\",1,10,1,10,0" << "I,4,1,\"#B\",1,10,1,10,0";
    otevri(t);
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(oddily, (std::vector<int>{0, 1, 5, 7, 2,   // first record
                                        2,                 // no change
                                        8, 7, 2,           // inner change only
                                        8, 6, 5, 7, 2,     // outer change
                                        8, 6, 3, 4}));
}

TEST_F(Rozvrh, TallTextSplitsOverPagesWithFootsHeadsAndTheFinalPageCount)
{
    radky({{1, 1, 1}});
    QStringList t = zaklad();
    t[0] = "I,3,0,1,900,0";   // the report start pushes the first body near the bottom
    t[2] = "I,3,2,1,40,0";    // the body ends with the text element
    t << prvek("T", 1, "0", 0, 20, 300, 20, "x", 16 + 64);
    otevri(t);
    QStringList lines;
    for (int i = 1; i <= 100; ++i) lines << QStringLiteral("Řádek číslo %1").arg(i);
    TSiReportElement* text = element(2, 1);
    text->setFormat(lines.join("\r\n"));
    ASSERT_TRUE(text->VariableHeight());

    ASSERT_EQ(s.PripravPreview(true), seOK);
    const int n = v().PocetStran();
    ASSERT_GE(n, 3);
    const int paty = 30, hlava = 40, tisk = 1029;
    int radku = 0;
    int konec = 0;
    for (int p = 0; p < n; ++p) {
        SCOPED_TRACE(p);
        int casti = 0, pat = 0, hlav = 0;
        QStringList pocty;
        for (int i = 0; i < v().GetStrana(p)->PocetPrvku(); ++i) {
            const TVystPrvek* o = v().GetStrana(p)->GetPrvek(i);
            if (o->FPrv == text) {
                ++casti;
                radku += o->Radky()->Count();
                EXPECT_LE(o->FTop + o->FHeight, tisk - paty) << "a part stays above the page foot";
                if (p > 0) EXPECT_EQ(o->FTop, hlava) << "a part continues right below the page head";
                konec = o->FTop + o->FHeight;
            }
            if (o->FPrv == element(4)) {
                ++pat;
                pocty << o->Text();
                EXPECT_EQ(o->FTop, tisk - paty);
            }
            if (o->FPrv == element(1)) ++hlav;
        }
        EXPECT_EQ(casti, 1);
        EXPECT_EQ(pat, 1) << "every page has its foot";
        EXPECT_EQ(hlav, 1) << "every page has its head";
        EXPECT_EQ(pocty, QStringList{QString::number(n)}) << "the page count is the final one on every page";
    }
    EXPECT_EQ(radku, 100) << "every line is placed once";
    // the report end starts below the text's last line
    EXPECT_EQ(vyskyty(element(3)), QStringList{QStringLiteral("%1:%2:Konec").arg(n - 1).arg(konec)});
}

TEST_F(Rozvrh, LineTallerThanAnEmptyPageStillMakesProgress)
{
    radky({{1, 1, 1}});
    QStringList t = zaklad();
    t << prvek("T", 1, "0", 0, 0, 300, 20, "x", 16 + 64);
    otevri(t);
    // a font so large that one line is taller than the room below the page head
    TSiReportElement* text = element(2, 1);
    text->OFnt.font.setPointSize(800);
    text->setFormat("A\r\nB\r\nC");
    ASSERT_EQ(s.PripravPreview(true), seOK);
    int radku = 0;
    for (int p = 0; p < v().PocetStran(); ++p)
        for (int i = 0; i < v().GetStrana(p)->PocetPrvku(); ++i)
            if (v().GetStrana(p)->GetPrvek(i)->FPrv == text) radku += v().GetStrana(p)->GetPrvek(i)->Radky()->Count();
    EXPECT_EQ(radku, 3);
    EXPECT_LE(v().PocetStran(), 5);
}

TEST_F(Rozvrh, EndPageStopsTheRunAndThePageCountShowsThePagesLaidOut)
{
    deset();
    QStringList t = zaklad();
    t[2] = "I,3,2,1,300,0";   // three bodies a page
    otevri(t);
    s.FEndPage = 2;
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(v().PocetStran(), 2);
    EXPECT_EQ(std::count(oddily.begin(), oddily.end(), 3), 0) << "no report end";
    const QStringList pocty = vyskyty(element(4));
    EXPECT_EQ(pocty, (QStringList{"0:999:3", "1:999:3"}));
    EXPECT_TRUE(s.KonecTisku);
}

TEST_F(Rozvrh, NewPageFromTheSectionEventAndColumns)
{
    deset();
    QStringList t = zaklad();
    t << "I,2,0,826,1169,50,50,70,70,3,26";   // three columns, 26 apart
    otevri(t);
    ASSERT_EQ(s.FiktPocetSloup, 3);
    s.FMaxRecords = 4;
    ASSERT_EQ(s.PripravPreview(true), seOK);
    const int krok = (726 + 26) / 3;
    QStringList ocekavane;
    ocekavane << "0:90:Řádek 1" << "0:90:Řádek 2" << "0:90:Řádek 3" << "0:110:Řádek 4";
    EXPECT_EQ(vyskyty(element(2)), ocekavane);
    QList<int> levy;
    for (int i = 0; i < v().GetStrana(0)->PocetPrvku(); ++i)
        if (v().GetStrana(0)->GetPrvek(i)->FPrv == element(2)) levy << v().GetStrana(0)->GetPrvek(i)->FLeft;
    std::sort(levy.begin(), levy.end());
    EXPECT_EQ(levy, (QList<int>{0, 0, krok, 2 * krok}));

    // a page break asked for from the section event starts the group head on a new page
    oddily.clear();
    s.FMaxRecords = 0;
    s.setPredloha(zaklad() << "I,4,0,\"#A\",1,25,1,25,0");
    s.OnTiskOddilu = [this](TSestava& r, int i, bool&) {
        oddily.push_back(i);
        if (i == 6) r.NewPage();
    };
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(v().PocetStran(), 3) << "after each group foot the next section opens a page";
}

TEST_F(Rozvrh, DetailInTheBodyIsLaidOutBelowItsElementAndMovesTheBody)
{
    radky({{1, 1, 1}, {2, 1, 2}});
    TSestDetail d;
    d.NastavNazvyPolozek({"POPIS"});
    d.setMasterSestava(&s);
    int k = 0, konec = 3;
    d.OnStepData = [&](TSestavaD&, TStepDir smer) {
        if (smer == sdFirst) k = 1;
        else ++k;
        if (k > konec) return konec == 0 ? srBoth : srEof;
        return k == 1 ? srBof : srOK;
    };
    d.OnGetData = [&](TSestavaD& r) { r.setObsahyPolozek({QStringLiteral("Detail %1").arg(k)}); };
    QStringList t = zaklad();
    t[2] = "I,3,2,1,40,0";
    t << "T,15,0,10,20,500,20"
      << "D0,I,3,2,1,20,0" << R"~(D0,T,2,POPIS,0,0,200,20,Arial,9,0,0,0,0,238,"",0,0,0,"",0,"")~";
    otevri(t);
    ASSERT_EQ(s.Detaily().Count(), 1);
    const TSiReportElement* popis = d.Oddily.Oddil(2)->PrvekOddilu(0);
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(vyskyty(element(2)), (QStringList{"0:90:Řádek 1", "0:170:Řádek 2"}))
        << "the second body starts below the first one's detail";
    EXPECT_EQ(vyskyty(popis), (QStringList{"0:110:Detail 1", "0:130:Detail 2", "0:150:Detail 3", "0:190:Detail 1",
                                           "0:210:Detail 2", "0:230:Detail 3"}));
    EXPECT_EQ(vyskyty(element(3)), QStringList{"0:250:Konec"});

    // a detail without records adds nothing and leaves the position
    konec = 0;
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_TRUE(vyskyty(popis).isEmpty());
    EXPECT_EQ(vyskyty(element(2)), (QStringList{"0:90:Řádek 1", "0:130:Řádek 2"}));
}

TEST_F(Rozvrh, AbortInTheProgressWindowStopsTheRun)
{
    deset();
    QStringList t = zaklad();
    t << "I,4,0,\"#A\",1,25,1,25,0";
    otevri(t);
    s.ShowInfo = true;
    int tel = 0;
    s.OnTiskOddilu = [&](TSestava& r, int i, bool&) {
        oddily.push_back(i);
        if (i == 2 && ++tel == 3) {
            ASSERT_NE(r.FInfo, nullptr);
            EXPECT_TRUE(r.FInfo->isVisible());
            EXPECT_EQ(r.FInfo->windowTitle(), "Informace");
            EXPECT_EQ(r.FInfo->LabelText->text(), "Připravuji tisk položky číslo: 3");
            r.FInfo->Button1->click();
        }
    };
    EXPECT_EQ(s.PripravPreview(true), sePreruseno);
    EXPECT_EQ(oddily, (std::vector<int>{0, 1, 5, 2, 2, 2})) << "no group foot, no report end";
    EXPECT_EQ(s.FInfo, nullptr) << "the window lives for the run only";
    EXPECT_EQ(v().PocetStran(), 1) << "the pages laid out so far stay";
}

TEST_F(Rozvrh, PageFlagsOfTheTemplate)
{
    deset();
    struct Pripad {
        const char* co;
        QStringList nastaveni;
        std::function<void(Rozvrh&)> over;
    } pripady[] = {
        {"report start alone on page 1", {"I,3,0,1,50,1"},
         [](Rozvrh& f) {
             EXPECT_EQ(f.vyskyty(f.element(0)), QStringList{"0:0:Začátek"});
             EXPECT_EQ(f.vyskyty(f.element(1)).first(), "1:0:Hlava") << "page 2 begins with the page head";
             EXPECT_EQ(f.vyskyty(f.element(2)).first(), "1:40:Řádek 1");
         }},
        {"page foot on the first page only", {"I,3,2,1,300,0", "I,3,4,1,30,2"},
         [](Rozvrh& f) {
             ASSERT_GE(f.v().PocetStran(), 3);
             EXPECT_EQ(f.vyskyty(f.element(4)), QStringList{QStringLiteral("0:999:%1").arg(f.v().PocetStran())});
         }},
        {"no foot on the last page", {"I,3,2,1,300,0", "I,3,4,1,30,1"},
         [](Rozvrh& f) {
             const int n = f.v().PocetStran();
             ASSERT_GE(n, 3);
             EXPECT_EQ(f.vyskyty(f.element(4)).size(), n - 1);
             EXPECT_FALSE(f.vyskyty(f.element(4)).last().startsWith(QString::number(n - 1) + ":"));
         }},
        {"report end on the page foot", {"I,3,3,1,30,2"},
         [](Rozvrh& f) { EXPECT_EQ(f.vyskyty(f.element(3)), QStringList{"0:969:Konec"}); }},
        {"every body on a new page", {"I,3,2,1,20,1"},
         [](Rozvrh& f) {
             EXPECT_EQ(f.v().PocetStran(), 10);
             EXPECT_EQ(f.vyskyty(f.element(2))[1], "1:40:Řádek 2");
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        QStringList t = zaklad();
        t << p.nastaveni;
        s.setPredloha(t);
        if (!q) otevri(t);
        ASSERT_EQ(s.PripravPreview(true), seOK);
        p.over(*this);
    }
}

TEST_F(Rozvrh, DrawingAreaOfVariableHeight)
{
    radky({{1, 1, 1}});
    QStringList t = zaklad();
    t[2] = "I,3,2,1,70,0";
    t << R"~(T,13,0,0,20,300,50,,1,0,0,0,0,0,"",0,0,0,"",0,"")~";
    otevri(t);
    TSiReportElement* kresba = element(2, 1);
    ASSERT_EQ(kresba->Typ, 13);
    kresba->setVariableHeight(true);

    // an owner that only draws: one part at the element's own height
    int kresleni = 0;
    s.OnPaintBox = [&](TSestavaD&, int, int, int, QPainter&) { ++kresleni; };
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(kresleni, 1);
    EXPECT_EQ(vyskyty(kresba), QStringList{"0:110:"});
    EXPECT_EQ(vyskyty(element(3)), QStringList{"0:160:Konec"});

    // an owner that needs 1500 units: the room of page 1, then 600 on page 2
    std::vector<int> vysky;
    s.OnPaintBoxSize = [&](TSestavaD&, int, int, int h, int& pos, int& next, QPainter&) {
        vysky.push_back(h);
        if (pos == 0 && vysky.size() == 1) {
            pos = 1;   // continues on the next page
            return;
        }
        pos = 0;
        next = 600;
    };
    ASSERT_EQ(s.PripravPreview(true), seOK);
    EXPECT_EQ(vysky, (std::vector<int>{1029 - 30 - 110, 1029 - 30 - 40}));
    EXPECT_EQ(vyskyty(kresba), (QStringList{"0:110:", "1:40:"}));
    const TVystPrvek* druha = v().GetStrana(1)->GetPrvek(0);
    for (int i = 0; i < v().GetStrana(1)->PocetPrvku(); ++i)
        if (v().GetStrana(1)->GetPrvek(i)->FPrv == kresba) druha = v().GetStrana(1)->GetPrvek(i);
    EXPECT_EQ(druha->FHeight, 600);
    EXPECT_EQ(vyskyty(element(3)), QStringList{"1:640:Konec"}) << "the report end follows the drawing";
    EXPECT_EQ(vyskyty(element(4)).size(), 2) << "a page foot on both pages";
}
