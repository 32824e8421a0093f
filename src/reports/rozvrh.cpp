// The layout run: walks a report's records and lays its template's sections
// out into the pages of its output. Page heads and foots, the body of each
// record, the groups' heads and foots at their changes, page breaks when a
// section does not fit, text and drawing areas that grow with their content
// and go on over the next pages, detail reports inside the master's body,
// columns of bodies, and at the end the page count on every page.
#include "reports/rozvrh_p.h"
#include <QApplication>
#include "platform/programtime.h"

namespace rozvrh_detail {

// ---------------------------------------------------------------- values

void Rozvrh::pripravPromenne()
{
    // Stays true until the first body is laid out; run() then skips dalsiZaznam(), as the first
    // record is already loaded.
    S.FPrvniTelo = true;
    // the date chosen in the print dialog with the time of the run
    const QDateTime ted = programtime::now();
    S.FHodnDT = TH002.DatumTisku.isValid() ? QDateTime(TH002.DatumTisku.date(), ted.time()) : ted;
    S.FRowNumber = 1;
    S.FPageNumber = 1;
    S.FVariableOffset = 0;
    SezStr.clear();
    S.KonecTisku = false;
    // The groups' starting values come from the record the data stand on now, so run() moves to
    // the first record before this; dalsiZaznam() compares the later records with them.
    for (int k = 0; k < S.Skupiny.Count(); ++k) {
        TPolSkup* g = S.Skupiny.Skupiny(k);
        g->GroupData = S.GetGroupData(g->IdPolT);
    }
}

void Rozvrh::nactiHodnotyPrvku(bool zacatek, bool konec)
{
    for (int i = 0; i < S.Oddily.Count(); ++i) {
        // The report start and end are loaded only on request, so a step to a new record leaves
        // their values alone.
        if ((i == OdZacatek && !zacatek) || (i == OdKonec && !konec)) continue;
        TOddilSestavy* o = oddil(i);
        for (int j = 0; j < o->PocetPrvku(); ++j) {
            TSiReportElement* e = o->PrvekOddilu(j);
            // The value is copied into the template element. A section laid out later shows what
            // was loaded last, which is why the order of loading and printing matters in
            // dalsiZaznam().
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
            // Set afresh each time, so that an element hidden for one record can come back for the
            // next.
            e->FCanPrint = true;
            // a condition that cannot be evaluated hides the element
            if (!e->FPrintCondition.isEmpty()) e->FCanPrint = VyrazPlati(e->FPrintCondition);
            // The handler runs after the condition and is given its result.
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
    // A detail prints no foot of its own; the master adds the foots of the pages the detail
    // crossed.
    if (detail()) return;
    TOddilSestavy* pata = oddil(OdPata);
    if (!pata->OVisible) return;
    // With PouzePrvniPata set, the foot goes only on the page whose zero-based number is 0.
    if (V.Strana + V.OfsStr + k == 0 || !S.PouzePrvniPata) {
        // Local copies, because tiskniOddil() takes both positions by reference and the foot must
        // not move the run's own. With a page of 2700 and a foot of 150 the foot starts at 2550.
        int o = V.VyskaTisku - pata->VyskaOddilu();
        int q = V.OfsStr + k;
        tiskniOddil(oddil(OdPata), o, q);
    }
}

void Rozvrh::prepocitejPromenne()
{
    // Called between the old page's foot and the new page's head, so the foot still shows the old
    // page number. A detail leaves the counting to its master.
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
    // Inside a section the caller keeps its own position and page offset, so V.Strana and V.Ofs
    // are left alone.
    if (!uvnitr) {
        V.Strana += 1;
        V.Ofs = 0;
    }
    int h = 0;
    if (detail()) {
        // A detail prints no head but leaves room for the one its master puts there.
        h = vyskaHlavyStranky();
    } else if (oddil(OdHlava)->OVisible && !S.NePosledniHlava) {
        int q = V.OfsStr + k;
        // The call moves h past the head: with a head of 200, h goes from 0 to 200 and the body
        // starts there.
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
    // A row of columns that has been begun has not yet been added to V.Ofs, so the position first
    // goes below it; otherwise the foots would print over its bodies.
    if (S.FiktPocetSloup > 1 && V.CSl != 1) {
        V.CSl = 1;
        V.OfsSl = 0;
        V.Ofs += oddil(OdTelo)->VyskaOddilu();
    }
    // Foots go from the innermost group outwards, the reverse of the heads.
    for (int k = S.Skupiny.Count() - 1; k >= 0; --k) {
        TOddilSestavy* o = S.Skupiny.Skupiny(k)->OddU;
        if (o && o->OVisible) tiskniOddil(o, V.Ofs, V.OfsStr);
    }
}

void Rozvrh::dalsiSloupec()
{
    if (V.CSl < S.FiktPocetSloup) {
        V.CSl += 1;
        // With a width of 1800, a gap of 60 and 3 columns the step is (1800 + 60) / 3 = 620, so
        // the columns start at 0, 620 and 1240.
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
    // The data already stand on the new record, but the elements still hold the previous one's
    // values. The group foots must therefore go out before nactiHodnotyPrvku() is called.
    int prvni = -1;
    for (int k = 0; k < S.Skupiny.Count(); ++k) {
        TPolSkup* g = S.Skupiny.Skupiny(k);
        // With three groups and a change in the second, prvni becomes 1 and BylaZm is false, true,
        // true; the third is not compared any more.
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
            // Reset only after the foot has shown the totals. Group 0 uses level 2, group 1 level
            // 3; level 1 is the one reset at a page break.
            S.Funkce.VynulujFunkce(k + 2);
            novaStr = novaStr || g->NsNs;
            // Heads of the changed groups are counted with the body, so that they do not stay
            // behind at the foot of a page without it.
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
        // The page's totals are cleared after its foot and before the functions take in the new
        // record, which thus counts towards the new page.
        S.Funkce.VynulujFunkce(1);
        spocitejFunkce();
        obnovObrazyAKody(false, false);
        vyhodnotPodminkyTisku();
        // Comes last, so that the new page's head shows the new record.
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
        // Heads follow the loading of the values and so show the new group, from the outermost
        // changed group inwards.
        for (int k = prvni; k < S.Skupiny.Count(); ++k) {
            TPolSkup* g = S.Skupiny.Skupiny(k);
            g->BylaZm = false;
            if (g->OddS && g->OddS->OVisible) tiskniOddil(g->OddS, V.Ofs, V.OfsStr);
        }
    }
    // V.Strana counts from 0: with an end page of 3 the run ends once V.Strana is 3, the fourth
    // page. tiskniOddil() then places nothing more.
    if (S.FEndPage < V.Strana + 1) S.KonecTisku = true;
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
    // The progress window belongs to the master run and needs a QApplication, since a program
    // without widgets cannot show one.
    if (Master && S.ShowInfo && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        info = std::make_unique<TFormInfo>();
        S.FInfo = info.get();
    }
    S.FNewPage = false;
    if (info) info->Pripravuji(1);

    // A detail writes into its master's output and goes on from the position VytiskniDetail() has
    // set, so it must not reset any of this.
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
        // The report start has a page of its own: foot, page count, fresh values and a new page,
        // in that order.
        if (!S.KonecTisku && !preruseno()) tiskniPatuStranky(false, 0);
        prepocitejPromenne();
        nactiHodnotyPrvku(true, false);
        if (!S.KonecTisku && !preruseno()) novaStranka(false, 0);
        if (!preruseno()) tiskniHlavySkupin();
    } else {
        // On a shared page the head comes below the report start, because V.Ofs has already moved
        // past it.
        if (!detail() && oddil(OdHlava)->OVisible && !S.NePrvniHlava) tiskniOddil(oddil(OdHlava), V.Ofs, V.OfsStr);
        if (!preruseno()) tiskniHlavySkupin();
    }

    // Leaves body places empty before the first record. With 3 columns and 4 empty places the
    // first body lands in the second row, column 2.
    for (int i = 0; i < S.FPocetPrazdnych; ++i) {
        if (S.FiktPocetSloup > 1) dalsiSloupec();
        else V.Ofs += oddil(OdTelo)->VyskaOddilu();
    }

    int n = 1;
    do {
        if (!S.FPrvniTelo) dalsiZaznam();
        // Later records have this test in dalsiZaznam(), where the group heads are counted in.
        if (S.FPrvniTelo && !vejdeSeTelo(0)) zalomStranku();
        if (oddil(OdTelo)->OVisible) tiskniOddil(oddil(OdTelo), V.Ofs, V.OfsStr);
        if (Master) {
            // Pages crossed inside the body become the master's base page; a detail keeps the
            // offset for VytiskniDetail() to work out.
            V.Strana += V.OfsStr;
            V.OfsStr = 0;
        }
        S.FPrvniTelo = false;
        S.FRecords += 1;
        // Ends before the data move on, so the group foots and the report end still belong to the
        // last record printed.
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

    // Read before the window goes: preruseno() could no longer learn of an abort from a window
    // that has been taken away.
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

} // namespace rozvrh_detail

// ---------------------------------------------------------------- the report's entry points

TSestVystup& TSestavaTyp::Vystup()
{
    // An output lent by a master or set from outside comes before the report's own, which is
    // created at its first use.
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
    // A detail has no progress window, so an abort is looked for in its masters too.
    for (const TSestavaTyp* s = this; s; s = s->FMasterSestava)
        if (s->FInfo && s->FInfo->bAbort) return true;
    return false;
}

TSestError TSestavaTyp::PripravPreview(bool Master)
{
    rozvrh_detail::Rozvrh r(*this, Master);
    return r.run();
}

void TSestavaTyp::VytiskniDetail(TSiReportElement* APr, int& AOfs, int& AOfsStr, TSestVystup* AVystup, bool)
{
    if (!AVystup) return;
    TSestVystup& M = *AVystup;
    const int ofs = M.Ofs, ofsStr = M.OfsStr, strana = M.Strana;
    TSestVystup* vlastni = FVystup;
    // While the detail runs, its Vystup() is the master's output; its former one is put back
    // afterwards.
    FVystup = &M;
    M.Ofs = AOfs;
    M.OfsStr = AOfsStr;
    PripravPreview(false);
    FVystup = vlastni;
    // Pages crossed since the start: from page 4, a detail ending at page 5 with offset 1 gives 5
    // + 1 - 4 = 2.
    AOfsStr = M.Strana + M.OfsStr - strana;
    // Turns the end position into a section origin. A detail ending at 900 in an element with top
    // 100 and height 50 gives 750, so what stood at 150 now starts at 900.
    AOfs = M.Ofs - APr->OHeight - APr->OTop;
    // The master learns the outcome through AOfs and AOfsStr; its own counters must be as they
    // were before the detail.
    M.Ofs = ofs;
    M.OfsStr = ofsStr;
    M.Strana = strana;
}
