// The layout of one section of a report: its elements put out at their places,
// text and drawing areas that grow with their content and go on over the next
// pages, and the report end with the page count on every page.
#include "reports/rozvrh_p.h"
#include <QCoreApplication>

namespace rozvrh_detail {

// ---------------------------------------------------------------- sections and elements

void Rozvrh::tiskniOddil(TOddilSestavy* o, int& Ofs, int& OfsStr)
{
    const int idx = o->FIndexOdd;
    // Lets the progress window repaint and take clicks during a long run.
    QCoreApplication::processEvents();
    if (S.KonecTisku) return;
    if (idx == OdHlava) S.FNewPage = false;
    bool tisk = true;
    S.TiskOddilu(idx, tisk);
    // A section refused by the handler takes up no room either, as the position is not moved.
    if (!tisk) return;

    // The page head and foot are placed by the page break itself; testing them here could start
    // another break from within it.
    const bool kontrola = idx != OdHlava && idx != OdPata && (idx != OdZacatek || detail()) &&
                          (idx != OdKonec || !S.NePosledniPata);
    if (kontrola && (S.FNewPage || !vejdeSe(o->VyskaOddilu()))) {
        tiskniPatuStranky(false, 0);
        prepocitejPromenne();
        S.FNewPage = false;
        // Moves Ofs as well: the sections that reach this point are called with V.Ofs itself,
        // which novaStranka() sets below the new head.
        if (!S.KonecTisku) novaStranka(false, 0);
    }
    if (S.KonecTisku) return;

    std::vector<TSiReportElement*> vse;
    for (int j = 0; j < o->PocetPrvku(); ++j) vse.push_back(o->PrvekOddilu(j));

    const bool sloupce = idx == OdTelo && S.FiktPocetSloup > 1;
    TPosuvy posuvy(o->OHeight);
    // Picks the elements that can push down what lies below them: visible ones of variable height,
    // and detail reports in the body. In columns and in page heads and foots everything keeps its
    // place.
    auto posouva = [&](const TSiReportElement* e) {
        if (sloupce || idx == OdHlava || idx == OdPata) return false;
        return (e->VariableHeight() && e->FCanPrint) || (idx == OdTelo && e->Typ == 15);
    };
    for (auto it = vse.rbegin(); it != vse.rend(); ++it)
        if (posouva(*it)) posuvy.PridejPosuv(*it, (*it)->OTop, (*it)->OTop + (*it)->OHeight - 1);

    // Nothing grows, so the section goes out in one piece at its template positions.
    if (posuvy.Count() == 0) {
        tiskniPrvky(vse, Ofs, OfsStr);
    } else {
        // One pass more than there are growing groups: the last one places the fixed elements
        // below the final group and leaves at the break.
        for (int i = 0; i <= posuvy.Count(); ++i) {
            std::vector<TSiReportElement*> pevne;
            for (TSiReportElement* e : vse)
                if (!posouva(e) && posuvy.JeVeSkupine(e, i)) pevne.push_back(e);
            // the band does not fit: it starts right below the head of the next page
            if (!S.FAutoPageSize &&
                posuvy.HoSkupiny(i) + posuvy.VyskaSkupiny(i) > V.ZbytekStranky(Ofs, vyskaPatyStranky())) {
                // The foot goes out before OfsStr rises, because tiskniPatuStranky() works from
                // V.OfsStr, to which OfsStr refers here.
                tiskniPatuStranky(true, 0);
                OfsStr += 1;
                prepocitejPromenne();
                novaStranka(true, 0);
                // May become negative: with a head of 200 and a band whose top is 300, Ofs is -100
                // and the band lands at -100 + 300 = 200.
                Ofs = vyskaHlavyStranky() - posuvy.HoSkupiny(i);
            }
            tiskniPrvky(pevne, Ofs, OfsStr);
            if (i >= posuvy.Count()) break;
            // The furthest end among the elements side by side: the later page wins, and on the
            // same page the lower position.
            int maxQ = 0, maxP = 0;
            for (TSiReportElement* e : posuvy.Posuv(i).Prvky) {
                // Every element of the group starts from the same origin. The calls below hand
                // back in P the origin for what follows, not the element's bottom edge.
                int P = Ofs + e->OTop;
                int Q = OfsStr;
                if (e->Typ == 15) {
                    TSestavaTyp* d = e->Index >= 0 && e->Index < S.Detaily().Count() ? S.Detaily().Detail(e->Index)
                                                                                        : nullptr;
                    if (d) {
                        d->VytiskniDetail(e, P, Q, &V, true);
                    } else {
                        // Without a detail report the origin stays put, so nothing below is moved.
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
            // From offset 0 to 2 this prints the foot of page 0, the head of 1, the foot of 1 and
            // the head of 2. OfsStr must still be the old one, as both calls add their k to
            // V.OfsStr.
            for (int s = OfsStr; s < maxQ; ++s) {
                tiskniPatuStranky(true, s - zaklad);
                prepocitejPromenne();
                novaStranka(true, s + 1 - zaklad);
            }
            if (maxQ > OfsStr) {
                OfsStr = maxQ;
                Ofs = maxP;
            } else if (maxQ == OfsStr && maxP > Ofs) {
                // On the same page the origin only moves down; an element that did not grow gives
                // back Ofs unchanged.
                Ofs = maxP;
            }
        }
    }

    // In columns the height is added only when a row is full, which dalsiSloupec() sees to.
    if (sloupce) {
        dalsiSloupec();
    } else if (idx != OdPata) {
        // Ofs already holds the growth, so the template height is enough to reach the section's
        // end.
        Ofs += o->VyskaOddilu();
        // a character-grid template starts the next section on a text line
        if (S.JeZnakova() && S.FGRastrY > 0) Ofs = roundEven(roundEven(Ofs / double(S.FGRastrY)) * double(S.FGRastrY));
    }
}

void Rozvrh::naplnVystupniPrvek(TSiReportElement* e, TVystPrvek& o)
{
    if (e->Typ < 1 || e->Typ > 6 || (e->Typ == 2 && e->IsGraphic())) {
        // a barcode draws its value; lines, frames and pictures carry an empty text (a picture
        // item is left alone: asking its text would load its picture again)
        if (e->Typ != 2) o.setTextLine(e->Text());
        return;
    }
    const ReportFont f = pismo(e);
    const QString jmeno = f.font.family();
    const float roztec = VratSirkuZnaku(jmeno, float(e->ORoztecPisma));
    const float radek = VratVyskuRadku(jmeno, S.FGRastrY);
    // Turned text goes out as one text, without being broken into lines.
    if (e->FAngleT != 0) {
        o.setTextLine(e->Text());
        return;
    }
    TRadky r;
    RozvrhniText(GenRect{0, 0, e->OWidth, e->OHeight}, e->Text(), e->IsRTF(), f, e->FormAlignment(), roztec, radek,
                 e->IsMemo(), r);
    // Text that may grow passes on all its lines; the rest is cut to the lines that fit the
    // element's height.
    if ((e->VariableHeight() && S.FiktPocetSloup == 1) || r.Count() == 0) {
        o.SetRadky(&r);
        return;
    }
    int vyska = 0, doRa = 0;
    r.KolikRadku(0, e->OHeight, vyska, doRa);
    // The first line is kept even when it is taller than the element; an empty text has already
    // left above.
    o.SetRadkyOdDo(r, 0, std::max(0, doRa));
}

void Rozvrh::tiskniPrvky(const std::vector<TSiReportElement*>& prvky, int Ofs, int OfsStr)
{
    // Elements go out from the last in the template's list to the first.
    for (auto it = prvky.rbegin(); it != prvky.rend(); ++it) {
        TSiReportElement* e = *it;
        if (!e->FCanPrint) continue;
        auto o = std::make_unique<TVystPrvek>(e, V.OfsSl + e->OLeft, Ofs + e->OTop, e->OWidth, e->OHeight);
        naplnVystupniPrvek(e, *o);
        bool pocet = false;
        if (e->Typ == 2 && e->IsGraphic()) {
            // A file name comes before a picture held in memory.
            if (!e->ObrazFile().isEmpty()) o->setObrazFile(e->ObrazFile());
            else if (e->Picture()) o->setPicture(*e->Picture());
        } else if (e->Typ == 5 && e->Index == 4) {
            // This variable is the page count, unknown until the run ends; the placed item is
            // remembered for tiskniKonec() to fill in.
            pocet = true;
        } else if (e->Typ == 11) {
            o->setObrazFile(e->ObrazFile());
            if (e->Picture() && e->VariableImage()) o->setPicture(*e->Picture());
        } else if (e->Typ == 13) {
            e->DoPaintBox();
            if (e->Picture()) o->setPicture(*e->Picture());
        }
        // The output takes over the item, and SezStr only points to it, so it must stay alive
        // until tiskniKonec() has run.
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
        // The full text is passed on whole, a part of it as a range of lines.
        if (od == 0 && po >= r.Count() - 1) o->SetRadky(&r);
        else o->SetRadkyOdDo(r, od, po);
        V.PridejPrvek(std::move(o), V.Strana + strana);
    };
    const int left = V.OfsSl + e->OLeft;
    // Text shorter than its element keeps the template height, so what is below does not move up.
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
                // Rounds up past the line's height: with a unit of 100, a height of 250 gives 3.
                vyska = int((kLayoutUnit + qint64(r.OfsOd(od, od))) / kLayoutUnit);
            }
            pridej(e->OLeft, P, vyska, od, doRa, Q);
            od = doRa + 1;
            // After the loop H is the height of the last part alone, as P has started anew on each
            // page.
            H = vyska;
        }
    }
    // Back to a section origin: P 200, H 120, top 300 and height 50 give -30, so an element with
    // top 350 starts at 320, right below the text.
    P += H - e->OTop - e->OHeight;
}

void Rozvrh::tiskniPaintBoxPromenneVysky(TSiReportElement* e, int& P, int& Q)
{
    // The drawing is recorded z times larger than its place on the page, so sizes are multiplied
    // by z here and divided again at the end.
    const int z = std::clamp(e->FStylVypl, 1, 6);
    const int w = e->OWidth;
    int APos = 0, ANext = 0;
    // At least 1, so that a full page still gives the handler an area with some height.
    auto volno = [&] { return std::max(1, V.ZbytekStranky(P, vyskaPatyStranky())); };
    int R = volno();
    int casti = 0;
    for (;;) {
        TPicture obraz;
        obraz.JeMetafile = true;
        {
            // The painter must have ended before the recording is measured and copied; the inner
            // block sees to that.
            QPainter p(&obraz.Metafile);
            S.KresliPaintBoxVelikost(e->Index, z * w, z * R, APos, ANext, p);
        }
        // APos steers the loop: above 0 there is more to draw, 0 ends the drawing with its height
        // in ANext, below 0 ends it without this part.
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
            // Only a drawing on a single page is held to the template height; the last part of a
            // longer one takes just what it used. With z 3, an ANext of 900 is a height of 300.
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
    // With an automatic page size the height is known only now: what the records took, plus the
    // report end and the foot.
    if (Master && S.FAutoPageSize) V.VyskaTisku = V.Ofs + konec->VyskaOddilu() + pata->VyskaOddilu();
    // Asked anew at each use, because a page break in between can change the answer when only the
    // first page has a foot.
    auto posledniPata = [&] {
        return !S.NePosledniPata && pata->OVisible && (!S.PouzePrvniPata || V.Strana + V.OfsStr == 0);
    };
    if (konec->OVisible) {
        if (Master && S.KonecKPate) {
            // With a page of 2700, an end of 300 and a foot of 150, the end starts at 2250. If the
            // body already reaches 2400, it goes to the same height on a new page.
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
        // Page breaks print the foot of the page they leave, so the last page gets its foot here.
        if (posledniPata()) {
            V.Ofs = V.VyskaTisku - pata->VyskaOddilu();
            tiskniOddil(oddil(OdPata), V.Ofs, V.OfsStr);
        }
        // All pages exist by now, so the count is final and the items remembered by tiskniPrvky()
        // can be filled.
        const int n = V.PocetStran();
        for (TVystPrvek* o : SezStr) {
            // the template element belongs to the report: its value now holds the final count
            auto* e = const_cast<TSiReportElement*>(o->FPrv);
            e->Hodnota.setNumber(n);
            e->Hodnota.S = QString::number(n);
            // Lays the text out again, since the new number may differ in width from the one put
            // there during the run.
            naplnVystupniPrvek(e, *o);
        }
    }
    SezStr.clear();
}

} // namespace rozvrh_detail
