// The layout run: walks a report's records and lays its template's sections
// out into the pages of its output. Page heads and foots, the body of each
// record, the groups' heads and foots at their changes, page breaks when a
// section does not fit, text and drawing areas that grow with their content
// and go on over the next pages, detail reports inside the master's body,
// columns of bodies, and at the end the page count on every page.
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

namespace {

constexpr int kLayoutUnit = 72;   // text layout units per 1/100 inch

enum { OdZacatek = 0, OdHlava = 1, OdTelo = 2, OdKonec = 3, OdPata = 4 };

int roundEven(double v) { return int(std::nearbyint(v)); }

class Rozvrh {
public:
    Rozvrh(TSestavaTyp& s, bool master) : S(s), V(s.Vystup()), Master(master) {}
    TSestError run();

private:
    TOddilSestavy* oddil(int i) const { return S.Oddily.Oddil(i); }
    const TSestavaTyp& hlavni() const { return S.JeDetail() && S.MasterSestava() ? *S.MasterSestava() : S; }
    bool detail() const { return S.JeDetail(); }
    bool preruseno() const { return S.Preruseno(); }

    int vyskaHlavyStranky() const { return hlavni().Oddily.Oddil(OdHlava)->VyskaOddilu(); }
    int vyskaPatyStranky() const
    {
        const TSestavaTyp& h = hlavni();
        if (V.Strana + V.OfsStr != 0 && h.PouzePrvniPata) return 0;
        return h.Oddily.Oddil(OdPata)->VyskaOddilu();
    }
    bool vejdeSe(int vyska) const
    {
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

// ---------------------------------------------------------------- values

void Rozvrh::pripravPromenne()
{
    S.FPrvniTelo = true;
    // the date chosen in the print dialog with the time of the run
    const QDateTime ted = QDateTime::currentDateTime();
    S.FHodnDT = TH002.DatumTisku.isValid() ? QDateTime(TH002.DatumTisku.date(), ted.time()) : ted;
    S.FRowNumber = 1;
    S.FPageNumber = 1;
    S.FVariableOffset = 0;
    SezStr.clear();
    S.KonecTisku = false;
    for (int k = 0; k < S.Skupiny.Count(); ++k) {
        TPolSkup* g = S.Skupiny.Skupiny(k);
        g->GroupData = S.GetGroupData(g->IdPolT);
    }
}

void Rozvrh::nactiHodnotyPrvku(bool zacatek, bool konec)
{
    for (int i = 0; i < S.Oddily.Count(); ++i) {
        if ((i == OdZacatek && !zacatek) || (i == OdKonec && !konec)) continue;
        TOddilSestavy* o = oddil(i);
        for (int j = 0; j < o->PocetPrvku(); ++j) {
            TSiReportElement* e = o->PrvekOddilu(j);
            if (e->Typ == 2) {
                e->Hodnota = S.PolozkaAsCalc(e->Index);
                const TFieldTypeS t = S.DataTypePolozky(e->Index);
                if (t == ftsBlob || t == ftsGraphic || t == ftsTypedBinary) e->setPicture(S.PolozkaAsGraphic(e->Index));
            } else if (e->Typ == 5) {
                e->Hodnota = S.VariableAsCalc(e->Index);
            }
        }
    }
}

void Rozvrh::obnovObrazyAKody(bool zacatek, bool konec)
{
    for (int i = 0; i < S.Oddily.Count(); ++i) {
        if ((i == OdZacatek && !zacatek) || (i == OdKonec && !konec)) continue;
        TOddilSestavy* o = oddil(i);
        for (int j = 0; j < o->PocetPrvku(); ++j) {
            TSiReportElement* e = o->PrvekOddilu(j);
            if (e->Typ == 11 && !e->Format().isEmpty()) e->setObrazFile(e->Format());
            else if (e->Typ == 12) e->setBarCodeExpresion(e->Format());
        }
    }
}

void Rozvrh::vyhodnotPodminkyTisku()
{
    for (int i = 0; i < S.Oddily.Count(); ++i) {
        TOddilSestavy* o = oddil(i);
        for (int j = 0; j < o->PocetPrvku(); ++j) {
            TSiReportElement* e = o->PrvekOddilu(j);
            e->FCanPrint = true;
            // a condition that cannot be evaluated hides the element
            if (!e->FPrintCondition.isEmpty()) e->FCanPrint = VyrazPlati(e->FPrintCondition);
            if (e->FPrintHandler == 1) S.TiskPrvku(e, e->FCanPrint);
        }
    }
}

void Rozvrh::spocitejFunkce()
{
    S.Funkce.VypoctiVsechnyFunkce();
    S.VypoctiFunkce();
}

// ---------------------------------------------------------------- pages

void Rozvrh::tiskniPatuStranky(bool, int k)
{
    if (detail()) return;
    TOddilSestavy* pata = oddil(OdPata);
    if (!pata->OVisible) return;
    if (V.Strana + V.OfsStr + k == 0 || !S.PouzePrvniPata) {
        int o = V.VyskaTisku - pata->VyskaOddilu();
        int q = V.OfsStr + k;
        tiskniOddil(oddil(OdPata), o, q);
    }
}

void Rozvrh::prepocitejPromenne()
{
    if (detail()) return;
    S.FPageNumber += 1;
    for (int i = 0; i < S.Oddily.Count(); ++i) {
        TOddilSestavy* o = oddil(i);
        for (int j = 0; j < o->PocetPrvku(); ++j) {
            TSiReportElement* e = o->PrvekOddilu(j);
            if (e->Typ == 5) e->Hodnota = S.VariableAsCalc(e->Index);
        }
    }
}

void Rozvrh::novaStranka(bool uvnitr, int k)
{
    if (!uvnitr) {
        V.Strana += 1;
        V.Ofs = 0;
    }
    int h = 0;
    if (detail()) {
        h = vyskaHlavyStranky();
    } else if (oddil(OdHlava)->OVisible && !S.NePosledniHlava) {
        int q = V.OfsStr + k;
        tiskniOddil(oddil(OdHlava), h, q);
    }
    if (!uvnitr) V.Ofs = h;
}

// The page foot, the page counted and a new page, each unless the run is past its last page or aborted.
void Rozvrh::zalomStranku()
{
    if (!S.KonecTisku && !preruseno()) tiskniPatuStranky(false, 0);
    prepocitejPromenne();
    if (!S.KonecTisku && !preruseno()) novaStranka(false, 0);
}

void Rozvrh::tiskniHlavySkupin()
{
    for (int k = 0; k < S.Skupiny.Count(); ++k) {
        TOddilSestavy* o = S.Skupiny.Skupiny(k)->OddS;
        if (o && o->OVisible) tiskniOddil(o, V.Ofs, V.OfsStr);
    }
}

void Rozvrh::tiskniPatySkupin()
{
    if (S.FiktPocetSloup > 1 && V.CSl != 1) {
        V.CSl = 1;
        V.OfsSl = 0;
        V.Ofs += oddil(OdTelo)->VyskaOddilu();
    }
    for (int k = S.Skupiny.Count() - 1; k >= 0; --k) {
        TOddilSestavy* o = S.Skupiny.Skupiny(k)->OddU;
        if (o && o->OVisible) tiskniOddil(o, V.Ofs, V.OfsStr);
    }
}

void Rozvrh::dalsiSloupec()
{
    if (V.CSl < S.FiktPocetSloup) {
        V.CSl += 1;
        V.OfsSl += (VratSirkuTisku() + S.FiktMeziSloupci) / S.FiktPocetSloup;
    } else {
        V.CSl = 1;
        V.OfsSl = 0;
        V.Ofs += oddil(OdTelo)->VyskaOddilu();
    }
}

// ---------------------------------------------------------------- the step to a new record

void Rozvrh::dalsiZaznam()
{
    S.registerProvider();
    // which groups change: the first that differs and every group inside it
    S.FVariableOffset = 1;
    int prvni = -1;
    for (int k = 0; k < S.Skupiny.Count(); ++k) {
        TPolSkup* g = S.Skupiny.Skupiny(k);
        if (prvni < 0 && S.GetGroupData(g->IdPolT) != g->GroupData) prvni = k;
        g->BylaZm = prvni >= 0;
    }
    S.FVariableOffset = 0;

    bool novaStr = false;
    int suma = 0;
    if (prvni >= 0) {
        if (S.FiktPocetSloup > 1 && V.CSl != 1) {
            V.CSl = 1;
            V.OfsSl = 0;
            V.Ofs += oddil(OdTelo)->VyskaOddilu();
        }
        for (int k = S.Skupiny.Count() - 1; k >= prvni; --k) {
            TPolSkup* g = S.Skupiny.Skupiny(k);
            if (g->OddU && g->OddU->OVisible) tiskniOddil(g->OddU, V.Ofs, V.OfsStr);
            S.Funkce.VynulujFunkce(k + 2);
            novaStr = novaStr || g->NsNs;
            if (g->OddS) suma += g->OddS->VyskaOddilu();
        }
    }

    auto ulozSkupiny = [&] {
        for (int k = 0; k < S.Skupiny.Count(); ++k) {
            TPolSkup* g = S.Skupiny.Skupiny(k);
            g->GroupData = S.GetGroupData(g->IdPolT);
        }
        S.Skupiny.PosunSkupiny();
    };
    if (novaStr || S.NoveTeloNovaStr || !vejdeSeTelo(suma)) {
        // the foot still shows the previous record and the page's totals
        tiskniPatuStranky(false, 0);
        S.FRowNumber += 1;
        prepocitejPromenne();
        ulozSkupiny();
        nactiHodnotyPrvku(false, false);
        S.Funkce.VynulujFunkce(1);
        spocitejFunkce();
        obnovObrazyAKody(false, false);
        vyhodnotPodminkyTisku();
        novaStranka(false, 0);
    } else {
        S.FRowNumber += 1;
        ulozSkupiny();
        nactiHodnotyPrvku(false, false);
        spocitejFunkce();
        obnovObrazyAKody(false, false);
        vyhodnotPodminkyTisku();
    }
    if (prvni >= 0) {
        for (int k = prvni; k < S.Skupiny.Count(); ++k) {
            TPolSkup* g = S.Skupiny.Skupiny(k);
            g->BylaZm = false;
            if (g->OddS && g->OddS->OVisible) tiskniOddil(g->OddS, V.Ofs, V.OfsStr);
        }
    }
    if (S.FEndPage < V.Strana + 1) S.KonecTisku = true;
}

// ---------------------------------------------------------------- sections and elements

void Rozvrh::tiskniOddil(TOddilSestavy* o, int& Ofs, int& OfsStr)
{
    const int idx = o->FIndexOdd;
    QCoreApplication::processEvents();
    if (S.KonecTisku) return;
    if (idx == OdHlava) S.FNewPage = false;
    bool tisk = true;
    S.TiskOddilu(idx, tisk);
    if (!tisk) return;

    const bool kontrola = idx != OdHlava && idx != OdPata && (idx != OdZacatek || detail()) &&
                          (idx != OdKonec || !S.NePosledniPata);
    if (kontrola && (S.FNewPage || !vejdeSe(o->VyskaOddilu()))) {
        tiskniPatuStranky(false, 0);
        prepocitejPromenne();
        S.FNewPage = false;
        if (!S.KonecTisku) novaStranka(false, 0);
    }
    if (S.KonecTisku) return;

    std::vector<TSiReportElement*> vse;
    for (int j = 0; j < o->PocetPrvku(); ++j) vse.push_back(o->PrvekOddilu(j));

    const bool sloupce = idx == OdTelo && S.FiktPocetSloup > 1;
    TPosuvy posuvy(o->OHeight);
    auto posouva = [&](const TSiReportElement* e) {
        if (sloupce || idx == OdHlava || idx == OdPata) return false;
        return (e->VariableHeight() && e->FCanPrint) || (idx == OdTelo && e->Typ == 15);
    };
    for (auto it = vse.rbegin(); it != vse.rend(); ++it)
        if (posouva(*it)) posuvy.PridejPosuv(*it, (*it)->OTop, (*it)->OTop + (*it)->OHeight - 1);

    if (posuvy.Count() == 0) {
        tiskniPrvky(vse, Ofs, OfsStr);
    } else {
        for (int i = 0; i <= posuvy.Count(); ++i) {
            std::vector<TSiReportElement*> pevne;
            for (TSiReportElement* e : vse)
                if (!posouva(e) && posuvy.JeVeSkupine(e, i)) pevne.push_back(e);
            // the band does not fit: it starts right below the head of the next page
            if (!S.FAutoPageSize &&
                posuvy.HoSkupiny(i) + posuvy.VyskaSkupiny(i) > V.ZbytekStranky(Ofs, vyskaPatyStranky())) {
                tiskniPatuStranky(true, 0);
                OfsStr += 1;
                prepocitejPromenne();
                novaStranka(true, 0);
                Ofs = vyskaHlavyStranky() - posuvy.HoSkupiny(i);
            }
            tiskniPrvky(pevne, Ofs, OfsStr);
            if (i >= posuvy.Count()) break;
            int maxQ = 0, maxP = 0;
            for (TSiReportElement* e : posuvy.Posuv(i).Prvky) {
                int P = Ofs + e->OTop;
                int Q = OfsStr;
                if (e->Typ == 15) {
                    TSestavaTyp* d = e->Index >= 0 && e->Index < S.Detaily().Count() ? S.Detaily().Detail(e->Index)
                                                                                        : nullptr;
                    if (d) {
                        d->VytiskniDetail(e, P, Q, &V, true);
                    } else {
                        P = Ofs;
                        Q = OfsStr;
                    }
                } else if (e->Typ == 13) {
                    tiskniPaintBoxPromenneVysky(e, P, Q);
                } else if (e->Typ >= 1 && e->Typ <= 6) {
                    tiskniTextPromenneVysky(e, P, Q);
                }
                if (Q > maxQ || (Q == maxQ && P > maxP)) {
                    maxQ = Q;
                    maxP = P;
                }
            }
            // foots and heads of the pages the tallest element crossed
            const int zaklad = V.OfsStr;
            for (int s = OfsStr; s < maxQ; ++s) {
                tiskniPatuStranky(true, s - zaklad);
                prepocitejPromenne();
                novaStranka(true, s + 1 - zaklad);
            }
            if (maxQ > OfsStr) {
                OfsStr = maxQ;
                Ofs = maxP;
            } else if (maxQ == OfsStr && maxP > Ofs) {
                Ofs = maxP;
            }
        }
    }

    if (sloupce) {
        dalsiSloupec();
    } else if (idx != OdPata) {
        Ofs += o->VyskaOddilu();
        // a character-grid template starts the next section on a text line
        if (S.JeZnakova() && S.FGRastrY > 0) Ofs = roundEven(roundEven(Ofs / double(S.FGRastrY)) * double(S.FGRastrY));
    }
}

void Rozvrh::naplnVystupniPrvek(TSiReportElement* e, TVystPrvek& o)
{
    if (e->Typ < 1 || e->Typ > 6 || (e->Typ == 2 && e->IsGraphic())) return;
    const ReportFont f = pismo(e);
    const QString jmeno = f.font.family();
    const float roztec = VratSirkuZnaku(jmeno, float(e->ORoztecPisma));
    const float radek = VratVyskuRadku(jmeno, S.FGRastrY);
    if (e->FAngleT != 0) {
        o.setTextLine(e->Text());
        return;
    }
    TRadky r;
    RozvrhniText(GenRect{0, 0, e->OWidth, e->OHeight}, e->Text(), e->IsRTF(), f, e->FormAlignment(), roztec, radek,
                 e->IsMemo(), r);
    if ((e->VariableHeight() && S.FiktPocetSloup == 1) || r.Count() == 0) {
        o.SetRadky(&r);
        return;
    }
    int vyska = 0, doRa = 0;
    r.KolikRadku(0, e->OHeight, vyska, doRa);
    o.SetRadkyOdDo(r, 0, std::max(0, doRa));
}

void Rozvrh::tiskniPrvky(const std::vector<TSiReportElement*>& prvky, int Ofs, int OfsStr)
{
    for (auto it = prvky.rbegin(); it != prvky.rend(); ++it) {
        TSiReportElement* e = *it;
        if (!e->FCanPrint) continue;
        auto o = std::make_unique<TVystPrvek>(e, V.OfsSl + e->OLeft, Ofs + e->OTop, e->OWidth, e->OHeight);
        naplnVystupniPrvek(e, *o);
        bool pocet = false;
        if (e->Typ == 2 && e->IsGraphic()) {
            if (!e->ObrazFile().isEmpty()) o->setObrazFile(e->ObrazFile());
            else if (e->Picture()) o->setPicture(*e->Picture());
        } else if (e->Typ == 5 && e->Index == 4) {
            pocet = true;
        } else if (e->Typ == 11) {
            o->setObrazFile(e->ObrazFile());
            if (e->Picture() && e->VariableImage()) o->setPicture(*e->Picture());
        } else if (e->Typ == 13) {
            e->DoPaintBox();
            if (e->Picture()) o->setPicture(*e->Picture());
        }
        TVystPrvek* placed = V.PridejPrvek(std::move(o), V.Strana + OfsStr);
        if (pocet && placed) SezStr.push_back(placed);
    }
}

void Rozvrh::tiskniTextPromenneVysky(TSiReportElement* e, int& P, int& Q)
{
    const ReportFont f = pismo(e);
    const QString jmeno = f.font.family();
    TRadky r;
    RozvrhniText(GenRect{0, 0, e->OWidth, e->OHeight}, e->Text(), e->IsRTF(), f, e->FormAlignment(),
                 VratSirkuZnaku(jmeno, float(e->ORoztecPisma)), VratVyskuRadku(jmeno, 0), true, r);
    int H = r.CelkemVyska(0);
    auto pridej = [&](int left, int top, int vyska, int od, int po, int strana) {
        auto o = std::make_unique<TVystPrvek>(e, left, top, e->OWidth, vyska);
        if (od == 0 && po >= r.Count() - 1) o->SetRadky(&r);
        else o->SetRadkyOdDo(r, od, po);
        V.PridejPrvek(std::move(o), V.Strana + strana);
    };
    const int left = V.OfsSl + e->OLeft;
    if (H <= e->OHeight) {
        pridej(left, P, e->OHeight, 0, r.Count() - 1, Q);
        H = e->OHeight;
    } else if (S.FAutoPageSize || H <= V.ZbytekStranky(P, vyskaPatyStranky())) {
        pridej(left, P, H, 0, r.Count() - 1, Q);
    } else {
        int vyska = 0, doRa = -1;
        r.KolikRadku(0, V.ZbytekStranky(P, vyskaPatyStranky()), vyska, doRa);
        pridej(left, P, vyska, 0, doRa, Q);
        int od = doRa + 1;
        while (od < r.Count()) {
            Q += 1;
            P = vyskaHlavyStranky();
            r.KolikRadku(od, V.ZbytekStranky(P, vyskaPatyStranky()), vyska, doRa);
            if (doRa < od) {
                // a line taller than an empty page: it is placed anyway so that the run goes on
                doRa = od;
                vyska = int((kLayoutUnit + qint64(r.OfsOd(od, od))) / kLayoutUnit);
            }
            pridej(e->OLeft, P, vyska, od, doRa, Q);
            od = doRa + 1;
            H = vyska;
        }
    }
    P += H - e->OTop - e->OHeight;
}

void Rozvrh::tiskniPaintBoxPromenneVysky(TSiReportElement* e, int& P, int& Q)
{
    const int z = std::clamp(e->FStylVypl, 1, 6);
    const int w = e->OWidth;
    int APos = 0, ANext = 0;
    auto volno = [&] { return std::max(1, V.ZbytekStranky(P, vyskaPatyStranky())); };
    int R = volno();
    int casti = 0;
    for (;;) {
        TPicture obraz;
        obraz.JeMetafile = true;
        {
            QPainter p(&obraz.Metafile);
            S.KresliPaintBoxVelikost(e->Index, z * w, z * R, APos, ANext, p);
        }
        if (APos > 0) {
            // the drawing continues on the next page
            obraz.Metafile.setBoundingRect(QRect(0, 0, std::max(0, z * w - 1), z * R));
            auto o = std::make_unique<TVystPrvek>(e, V.OfsSl + e->OLeft, P, w, R);
            o->setPicture(obraz);
            V.PridejPrvek(std::move(o), V.Strana + Q);
            Q += 1;
            P = vyskaHlavyStranky();
            R = volno();
            ++casti;
            continue;
        }
        if (APos == 0) {
            int h = ANext / z;
            if (casti == 0) h = std::max(h, e->OHeight);
            obraz.Metafile.setBoundingRect(QRect(0, 0, std::max(0, z * w - 1), z * h));
            auto o = std::make_unique<TVystPrvek>(e, V.OfsSl + e->OLeft, P, w, h);
            o->setPicture(obraz);
            V.PridejPrvek(std::move(o), V.Strana + Q);
            P += h - e->OTop - e->OHeight;
        }
        return;   // a negative position drops the last part and leaves P as it was
    }
}

// ---------------------------------------------------------------- the report end

void Rozvrh::tiskniKonec()
{
    TOddilSestavy* konec = oddil(OdKonec);
    TOddilSestavy* pata = oddil(OdPata);
    if (Master && S.FAutoPageSize) V.VyskaTisku = V.Ofs + konec->VyskaOddilu() + pata->VyskaOddilu();
    auto posledniPata = [&] {
        return !S.NePosledniPata && pata->OVisible && (!S.PouzePrvniPata || V.Strana + V.OfsStr == 0);
    };
    if (konec->OVisible) {
        if (Master && S.KonecKPate) {
            const int B = V.VyskaTisku - konec->VyskaOddilu() - (posledniPata() ? pata->VyskaOddilu() : 0);
            if (B < V.Ofs) {
                tiskniPatuStranky(false, 0);
                prepocitejPromenne();
                if (!S.KonecTisku) novaStranka(false, 0);
            }
            V.Ofs = B;
        }
        tiskniOddil(oddil(OdKonec), V.Ofs, V.OfsStr);
    }
    if (Master) {
        if (posledniPata()) {
            V.Ofs = V.VyskaTisku - pata->VyskaOddilu();
            tiskniOddil(oddil(OdPata), V.Ofs, V.OfsStr);
        }
        const int n = V.PocetStran();
        for (TVystPrvek* o : SezStr) {
            // the template element belongs to the report: its value now holds the final count
            auto* e = const_cast<TSiReportElement*>(o->FPrv);
            e->Hodnota.setNumber(n);
            e->Hodnota.S = QString::number(n);
            naplnVystupniPrvek(e, *o);
        }
    }
    SezStr.clear();
}

// ---------------------------------------------------------------- the run

TSestError Rozvrh::run()
{
    S.registerProvider();
    S.FPrvniTelo = true;
    S.FRecords = 0;
    TStepResult krok = srOK;
    if (S.FTiskJedenZaznam) S.NactiData();
    else krok = S.ZmenaDat(sdFirst);
    if (!Master && (krok == srEof || krok == srBoth)) return seOK;   // a detail without records adds nothing

    std::unique_ptr<TFormInfo> info;
    if (Master && S.ShowInfo && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        info = std::make_unique<TFormInfo>();
        S.FInfo = info.get();
    }
    S.FNewPage = false;
    if (info) info->Pripravuji(1);

    if (Master) {
        V.VymazStrany();
        V.Strana = 0;
        V.VyskaTisku = VratVyskuTisku();
        V.Ofs = 0;
        V.OfsStr = 0;
        V.OfsSl = 0;
        V.CSl = 1;
        V.NastavRadkovani(S.FRadkovani);
    }
    pripravPromenne();

    S.Funkce.SetAllowNullValues(S.FAllowNullValues);
    S.Funkce.VynulujFunkce(-1);
    nactiHodnotyPrvku(true, false);
    S.registerProvider();
    spocitejFunkce();
    obnovObrazyAKody(true, true);
    vyhodnotPodminkyTisku();

    // the report start
    tiskniOddil(oddil(OdZacatek), V.Ofs, V.OfsStr);
    if (Master && oddil(OdZacatek)->OVisible && S.NovaStrZacatek) {
        if (!S.KonecTisku && !preruseno()) tiskniPatuStranky(false, 0);
        prepocitejPromenne();
        nactiHodnotyPrvku(true, false);
        if (!S.KonecTisku && !preruseno()) novaStranka(false, 0);
        if (!preruseno()) tiskniHlavySkupin();
    } else {
        if (!detail() && oddil(OdHlava)->OVisible && !S.NePrvniHlava) tiskniOddil(oddil(OdHlava), V.Ofs, V.OfsStr);
        if (!preruseno()) tiskniHlavySkupin();
    }

    for (int i = 0; i < S.FPocetPrazdnych; ++i) {
        if (S.FiktPocetSloup > 1) dalsiSloupec();
        else V.Ofs += oddil(OdTelo)->VyskaOddilu();
    }

    int n = 1;
    do {
        if (!S.FPrvniTelo) dalsiZaznam();
        if (S.FPrvniTelo && !vejdeSeTelo(0)) zalomStranku();
        if (oddil(OdTelo)->OVisible) tiskniOddil(oddil(OdTelo), V.Ofs, V.OfsStr);
        if (Master) {
            V.Strana += V.OfsStr;
            V.OfsStr = 0;
        }
        S.FPrvniTelo = false;
        S.FRecords += 1;
        if (S.FTiskJedenZaznam || (S.FMaxRecords > 0 && S.FRecords >= S.FMaxRecords)) break;
        krok = S.ZmenaDat(sdNext);
        ++n;
        if (info) info->Pripravuji(n);
        if (S.KonecTisku || preruseno()) break;
    } while (krok == srOK);

    if (!preruseno()) tiskniPatySkupin();
    if (Master && oddil(OdKonec)->OVisible && S.NovaStrKonec) zalomStranku();
    nactiHodnotyPrvku(false, true);
    vyhodnotPodminkyTisku();
    if (!preruseno()) tiskniKonec();

    const bool prerus = preruseno();
    if (info) {
        info->hide();
        S.FInfo = nullptr;
        info.reset();
    }
    if (Master) {
        V.NastavRozsah(S.FStartPage, S.FEndPage, S.FNumCopies, S.FExportLanguage, S.Popis());
        if (V.PocetStran() > 0) V.setVybranaStrana(0);
    }
    return prerus ? sePreruseno : seOK;
}

} // namespace

// ---------------------------------------------------------------- the report's entry points

TSestVystup& TSestavaTyp::Vystup()
{
    if (FVystup) return *FVystup;
    if (!FVlastniVystup) FVlastniVystup = std::make_shared<TSestVystup>();
    return *FVlastniVystup;
}

int TSestavaTyp::PagesCount() const { return FVystup ? FVystup->PocetStran() : (FVlastniVystup ? FVlastniVystup->PocetStran() : 0); }

int TSestavaTyp::ActualPage() const
{
    const TSestVystup* v = FVystup ? FVystup : FVlastniVystup.get();
    return v ? v->Strana + 1 : 1;
}

int TSestavaTyp::ActualPosition() const
{
    const TSestVystup* v = FVystup ? FVystup : FVlastniVystup.get();
    return v ? v->Ofs : 0;
}

void TSestavaTyp::setActualPosition(int v) { Vystup().Ofs = v; }

bool TSestavaTyp::Preruseno() const
{
    for (const TSestavaTyp* s = this; s; s = s->FMasterSestava)
        if (s->FInfo && s->FInfo->bAbort) return true;
    return false;
}

TSestError TSestavaTyp::PripravPreview(bool Master)
{
    Rozvrh r(*this, Master);
    return r.run();
}

void TSestavaTyp::VytiskniDetail(TSiReportElement* APr, int& AOfs, int& AOfsStr, TSestVystup* AVystup, bool)
{
    if (!AVystup) return;
    TSestVystup& M = *AVystup;
    const int ofs = M.Ofs, ofsStr = M.OfsStr, strana = M.Strana;
    TSestVystup* vlastni = FVystup;
    FVystup = &M;
    M.Ofs = AOfs;
    M.OfsStr = AOfsStr;
    PripravPreview(false);
    FVystup = vlastni;
    AOfsStr = M.Strana + M.OfsStr - strana;
    AOfs = M.Ofs - APr->OHeight - APr->OTop;
    M.Ofs = ofs;
    M.OfsStr = ofsStr;
    M.Strana = strana;
}
