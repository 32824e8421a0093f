#pragma once
// What the tests of the report output share: template elements that outlive
// the pages referring to them (as the component's own do), a text element laid
// out and put on a page, and the process-wide page setup as a fresh A4 portrait
// page for each test, restored afterwards.
#include <gtest/gtest.h>
#include <QFont>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tsireportelement.h"

namespace reporttest {

struct Prvky {
    int velikost = 12;   // the point size of the elements' font
    std::vector<std::unique_ptr<TSiReportElement>> all;

    // An element of the type with its alignment and frame bits, in Arial of the
    // Central European character set.
    TSiReportElement* make(int typ, int zarovn = 0, int okraj = 0)
    {
        auto e = std::make_unique<TSiReportElement>(nullptr);
        e->Typ = typ;
        e->FZarovn = zarovn;
        e->FOkraj = okraj;
        e->OFnt.font = QFont(QStringLiteral("Arial"));
        e->OFnt.font.setPointSize(velikost);
        e->OFnt.charset = 238;
        all.push_back(std::move(e));
        return all.back().get();
    }
};

// A text element in the box, its text laid out flush left (wrapped or not), put on the page.
inline void pridejText(TSestVystup& v, const TSiReportElement* e, const QString& text, int page, const QRect& box,
                       bool zalomit)
{
    auto p = std::make_unique<TVystPrvek>(e, box.left(), box.top(), box.width(), box.height());
    TRadky lines;
    RozvrhniText(GenRect{0, 0, box.width(), box.height()}, text, false, e->OFnt, 0, 0, 0, zalomit, lines);
    p->SetRadky(&lines);
    v.PridejPrvek(std::move(p), page);
}

class StrankaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = NastaveniStrany;
        NastaveniStrany = TNastaveniStrany{};
    }
    void TearDown() override { NastaveniStrany = saved; }
    TNastaveniStrany saved;
};

} // namespace reporttest
