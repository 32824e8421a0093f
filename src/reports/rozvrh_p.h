/*
 * Ties one report and its output together by reference for the length of one run, so both must
 * outlive the Rozvrh object. The inline members answer whether something still fits: vejdeSe
 * compares the room between the current offset V.Ofs and the page foot with the height asked for.
 * Head and foot heights come from the master report when the run lays out a detail, so master and
 * detail share the same page limits.
 */
#pragma once
// The layout run of a report, shared by the files that carry out its steps:
// the values and pages (rozvrh.cpp) and the sections and their elements
// (rozvrh_oddily.cpp).
#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include "reports/forminfo.h"
#include "reports/nastavenistrany.h"
#include "reports/rtflayout.h"
#include "reports/sestvystup.h"
#include "reports/tpicture.h"
#include "reports/tposuvy.h"
#include "reports/tsestavatyp.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"

namespace rozvrh_detail {

constexpr int kLayoutUnit = 72;   // text layout units per 1/100 inch

// OdHlava, OdTelo and OdPata are passed to Oddil() as section indexes, so the values must keep
// matching the stored order.
enum { OdZacatek = 0, OdHlava = 1, OdTelo = 2, OdKonec = 3, OdPata = 4 };

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2, 3.5 gives 4.
inline int roundEven(double v) { return int(std::nearbyint(v)); }

class Rozvrh {
public:
    Rozvrh(TSestavaTyp& s, bool master) : S(s), V(s.Vystup()), Master(master) {}
    TSestError run();

private:
    TOddilSestavy* oddil(int i) const { return S.Oddily.Oddil(i); }
    // A detail without a master falls back to itself, so the reference is always bound.
    const TSestavaTyp& hlavni() const { return S.JeDetail() && S.MasterSestava() ? *S.MasterSestava() : S; }
    bool detail() const { return S.JeDetail(); }
    bool preruseno() const { return S.Preruseno(); }

    int vyskaHlavyStranky() const { return hlavni().Oddily.Oddil(OdHlava)->VyskaOddilu(); }
    int vyskaPatyStranky() const
    {
        const TSestavaTyp& h = hlavni();
        // With PouzePrvniPata set, the foot takes room only where Strana + OfsStr is 0; on other
        // pages its height counts as free space.
        if (V.Strana + V.OfsStr != 0 && h.PouzePrvniPata) return 0;
        return h.Oddily.Oddil(OdPata)->VyskaOddilu();
    }
    bool vejdeSe(int vyska) const
    {
        // With VyskaTisku 1000, a foot of 60 and Ofs 900, 40 remain: a height of 40 fits, 41 does
        // not. An automatic page size accepts any height.
        return S.FAutoPageSize || V.VyskaTisku - vyskaPatyStranky() - V.Ofs >= vyska;
    }
    bool vejdeSeTelo(int navic) const { return vejdeSe(oddil(OdTelo)->VyskaOddilu() + navic); }

    void pripravPromenne();
    void nactiHodnotyPrvku(bool zacatek, bool konec);
    void obnovObrazyAKody(bool zacatek, bool konec);
    void vyhodnotPodminkyTisku();
    void spocitejFunkce();
    void dalsiZaznam();
    void tiskniOddil(TOddilSestavy* o, int& Ofs, int& OfsStr);
    void tiskniPrvky(const std::vector<TSiReportElement*>& prvky, int Ofs, int OfsStr);
    void naplnVystupniPrvek(TSiReportElement* e, TVystPrvek& o);
    void tiskniTextPromenneVysky(TSiReportElement* e, int& P, int& Q);
    void tiskniPaintBoxPromenneVysky(TSiReportElement* e, int& P, int& Q);
    void tiskniPatuStranky(bool uvnitr, int k);
    void prepocitejPromenne();
    void novaStranka(bool uvnitr, int k);
    void tiskniHlavySkupin();
    void tiskniPatySkupin();
    void dalsiSloupec();
    void tiskniKonec();
    void zalomStranku();
    ReportFont pismo(const TSiReportElement* e) const
    {
        ReportFont f = e->OFnt;
        NahradRomanPismo(f);
        return f;
    }

    TSestavaTyp& S;
    TSestVystup& V;
    bool Master;
    std::vector<TVystPrvek*> SezStr;
};

} // namespace rozvrh_detail
