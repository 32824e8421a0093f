// The rulers around the design sheet and the page background behind its
// sections: the side rulers list the visible sections in page order, the top
// and bottom ones the paper's width, all four follow the scrolling and mark
// where the mouse is; the background is laid behind the sections as it lies
// on the printed page, the page foot's aligned to the bottom of the paper.
#include <QGridLayout>
#include <QScrollBar>
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/pravitko.h"
#include "reports/navrh/tformseste.h"
#include "reports/tsestavatyp.h"

QWidget* TFormSestE::vytvorPoleEditace(QWidget* rodic)
{
    auto* pole = new QWidget(rodic);
    pole->setObjectName(QStringLiteral("PanelPoleEditace"));
    auto* g = new QGridLayout(pole);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    const struct {
        const char* jmeno;
        TPravitko::Strana strana;
        int radek, sloupec;
    } pravitka[] = {{"RulerL", TPravitko::Vlevo, 1, 0},
                    {"RulerR", TPravitko::Vpravo, 1, 2},
                    {"RulerT", TPravitko::Nahore, 0, 1},
                    {"RulerB", TPravitko::Dole, 2, 1}};
    for (size_t i = 0; i < 4; ++i) {
        auto* r = new TPravitko(pole);
        r->setObjectName(QString::fromLatin1(pravitka[i].jmeno));
        r->SetParam(pole, pravitka[i].strana);
        g->addWidget(r, pravitka[i].radek, pravitka[i].sloupec);
        FPravitka[i] = r;
    }
    g->addWidget(FScroll, 1, 1);
    FScroll->OnScrollH = [this](TScrollBoxVelor*, int, int& pozice) {
        FPravitka[2]->setScroll(pozice);
        FPravitka[3]->setScroll(pozice);
    };
    FScroll->OnScrollV = [this](TScrollBoxVelor*, int, int& pozice) {
        FPravitka[0]->setScroll(pozice);
        FPravitka[1]->setScroll(pozice);
    };
    return pole;
}

void TFormSestE::nastavPozadi()
{
    // the template's own picture, else the report's; without a name none
    FSestava.NactiPozadi();
    const TPicture* obraz = FSestava.FBackgroundPicture.get();
    const int sirka = VratSirkuPapiru(), vyska = VratVyskuPapiru();
    const QRect obdelnik = FSestava.FStretchBackground
                               ? QRect(FSestava.FBackgroundX, FSestava.FBackgroundY,
                                       FSestava.FBackgroundW > 0 ? FSestava.FBackgroundW : sirka,
                                       FSestava.FBackgroundH > 0 ? FSestava.FBackgroundH : vyska)
                               : QRect(0, 0, sirka, vyska);
    QPoint pocatek(-NastaveniStrany.OkrajLevy, -NastaveniStrany.OkrajHorni);
    for (int i : FPapir->PoradiOddilu()) {
        TOddil* o = FPapir->GetOddil(i);
        if (o->isHidden()) {
            o->SetBackground(nullptr, {}, {});
            continue;
        }
        if (o->IndexOdd() == 4) {
            o->SetBackground(obraz, obdelnik, QPoint(-NastaveniStrany.OkrajLevy, o->OHeight + NastaveniStrany.OkrajDolni - vyska));
            continue;
        }
        o->SetBackground(obraz, obdelnik, pocatek);
        pocatek.ry() -= o->OHeight;
    }
}

void TFormSestE::nastavPravitka()
{
    if (!FPravitka[0]) return;
    const TKonfigurace& k = Konfigurace();
    for (TPravitko* r : FPravitka) {
        r->SetVisible(k.ShowRulLR, k.ShowRulTB);
        r->setJednotky(FSestava.FJednotky);
        r->ClearOdd();
    }
    for (int i : FPapir->PoradiOddilu()) {
        const TOddil* o = FPapir->GetOddil(i);
        if (o->isHidden() || !k.ShowRulLR) continue;
        FPravitka[0]->AddOdd(o->IndexOdd(), o->OHeight);
        FPravitka[1]->AddOdd(o->IndexOdd(), o->OHeight);
    }
    for (TPravitko* r : FPravitka) {
        r->setMeritko(FPapir->Meritko());
        if (!r->Svisle()) r->SetPaperWidth(FPapir->OWidth);
    }
    // the rulers start where the sheet is scrolled to
    FPravitka[0]->setScroll(FScroll->verticalScrollBar()->value());
    FPravitka[1]->setScroll(FScroll->verticalScrollBar()->value());
    FPravitka[2]->setScroll(FScroll->horizontalScrollBar()->value());
    FPravitka[3]->setScroll(FScroll->horizontalScrollBar()->value());
}

void TFormSestE::oznacPravitka(int x, int y)
{
    for (TPravitko* r : FPravitka) r->DrawLine(FInfoIndexOdd, x, y);
}

const std::array<TPravitko*, 4>& TFormSestE::Pravitka() const { return FPravitka; }
