// The designer's sections and groups (read from and written into the report's
// model), their heights, the zoom shared by every designer, the grid of the
// bands, and the exchange with the report settings dialog.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tformseste.h"
#include "reports/navrh/tsestdlg.h"
#include "reports/navrh/tsestkonfigdlg.h"
#include "reports/tlistformatu.h"
#include "reports/toddilsestavy.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"

namespace navrh_oddily {

// The zoom steps of the zoom box, "32 %" to "300 %".
constexpr float kMeritka[] = {0.32f, 0.40f, 0.50f, 0.64f, 0.75f, 0.83f, 1.00f, 1.20f, 1.50f, 2.00f, 3.00f};
// Derived from the array, so a new zoom step needs no change here: eleven floats of four bytes
// give 44 / 4 = 11. IndexMeritka, however, names its fallback by position.
constexpr int kPocetMeritek = int(sizeof(kMeritka) / sizeof(kMeritka[0]));
// The position of a letter is the index of its fixed band: Z is 0, H 1, T 2, K 3, P 4. Reading and
// writing of element lines both rely on this order.
const QString kKodyOddilu = QStringLiteral("ZHTKP");
constexpr int kPevneOddily = 5;
constexpr int ZmenaVysky = 5;
constexpr int ZmenaOddilu = 4;

// The section code of an element line ("T", "S0" …); empty for the other lines.
QString kodPrvku(const QString& radek)
{
    const qsizetype carka = radek.indexOf(QLatin1Char(','));
    // The code is what stands before the first comma: "T,…" gives "T" and "S12,…" gives "S12". A
    // missing comma, a leading one, or one beyond position 5 means it is not an element line.
    if (carka <= 0 || carka > 5) return {};
    const QChar c = radek[0];
    return c == QLatin1Char('I') || c == QLatin1Char('F') || c == QLatin1Char('D') ? QString() : radek.left(carka);
}

// The lines the report's model reads while the sheet holds the elements.
TPredloha bezPrvku(const TPredloha& radky)
{
    TPredloha r;
    for (const QString& l : radky)
        if (kodPrvku(l).isEmpty()) r << l;
    return r;
}

// Surrounding spaces are ignored. Empty, non-numeric or overflowing text yields dflt, so a
// mistyped field keeps the caller's old value.
int cisloZPole(const QString& text, int dflt)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : dflt;
}

} // namespace navrh_oddily

using namespace navrh_oddily;

// Copies the band settings from the model to the sheet, recreates the groups, and then makes a
// control for each element line. The model must already have read the same lines and the old
// groups must be gone, as nactiRadky arranges.
void TFormSestE::nactiPrvky(const TPredloha& radky)
{
    // the zoom in force before the elements take it
    if (qAbs(FPapir->Meritko() - MeritkoNavrhu()) > 0.001f) FPapir->NastavMeritko(MeritkoNavrhu());
    // Maps a section code to its band. Lines whose code is not in it, such as those of a detail's
    // bands 1 and 4, find no band and get no control.
    QHash<QString, TOddil*> oddily;
    for (int i = 0; i < kPevneOddily && i < FSestava.Oddily.Count(); ++i) {
        const TOddilSestavy* zdroj = FSestava.Oddily.Oddil(i);
        TOddil* odd = FPapir->GetOddil(i);
        odd->OHeight = zdroj->OHeight;
        odd->OPocetSloup = zdroj->OPocetSloup;
        odd->OMeziSloupci = zdroj->OMeziSloupci;
        odd->setVisible(zdroj->OVisible);
        odd->NastavMeritko(FPapir->Meritko());
        // a detail's page head and foot are its master's
        if (!FSestava.JeDetail() || (i != 1 && i != 4)) oddily.insert(kKodyOddilu.mid(i, 1), odd);
    }
    // the groups as the designer edits them: their ids are their positions, as the element lines number them
    for (int k = 0; k < FSestava.Skupiny.Count(); ++k) {
        const TPolSkup* g = FSestava.Skupiny.Skupiny(k);
        auto sk = std::make_unique<TPolSkupE>();
        sk->IdSku = k;
        sk->IdPolT = g->IdPolT;
        sk->JeS = g->OddS->OVisible;
        sk->VyskaS = g->OddS->OHeight;
        sk->JeU = g->OddU->OVisible;
        sk->VyskaU = g->OddU->OHeight;
        sk->NsNs = g->NsNs;
        // The plain pointer is taken before the move, after which sk is empty. The bands are read
        // through it only once PridejSkupinu has handed the group to the sheet.
        TPolSkupE* p = sk.get();
        PridejSkupinu(std::move(sk));
        oddily.insert(QStringLiteral("S") + QString::number(k), p->OddS);
        oddily.insert(QStringLiteral("U") + QString::number(k), p->OddU);
    }
    // each element line read once, by its own control; the details' lines stay the engine's
    for (const QString& radek : radky)
        if (TOddil* odd = oddily.value(kodPrvku(radek))) VytvorPrvek(odd, radek);
    FPapir->Presun();
    NastavRastry();
}

// Rebuilds the whole designer from template lines. The selection is dropped first, because it may
// hold controls that are reused or deleted below, and the old groups go before nactiPrvky adds the
// new ones.
void TFormSestE::nactiRadky(const TPredloha& radky)
{
    ZrusVsechnyVybery();
    zrusSkupiny();
    // the model reads the settings, functions and details; the sheet the elements
    FSestava.setPredloha(bezPrvku(radky));
    // the fixed bands' controls take the lines anew in their order: an undo
    // rebuilds the sheet without making every control again
    FPouzito.clear();
    // FZnovu is raised only around nactiPrvky, so that only this rebuild takes over existing
    // controls.
    FZnovu = true;
    nactiPrvky(radky);
    FZnovu = false;
    for (int i = 0; i < kPevneOddily && i < FPapir->PocetOddilu(); ++i) {
        TOddil* odd = FPapir->GetOddil(i);
        // FPouzito holds how many controls of the band were taken over; the surplus behind them is
        // deleted from the end, so the remaining indexes stay valid. With five controls and three
        // lines, those at 4 and 3 go. A band missing from FPouzito counts as 0 and loses all.
        for (int k = odd->PocetPrvku() - 1; k >= FPouzito.value(odd); --k) {
            TSesPrvek* p = odd->GetPrvek(k);
            // The control leaves the sheet's own records before it is deleted, so that the sheet
            // keeps no pointer to it.
            FPapir->VynechPrvek(p);
            delete p;
        }
    }
    FPouzito.clear();
    NaplnStromPrvku();
    // The combo's selection survives the rebuild where possible; NaplnSeznamFunkci clamps it if
    // there are now fewer functions.
    NaplnSeznamFunkci(FCbVyberFunkce->currentIndex());
}

// The reverse of nactiRadky. It also changes the model: band heights and visibility are copied
// into it and its groups are replaced before the template is written.
TPredloha TFormSestE::NavrhDoRadku()
{
    // the report's model keeps the settings, functions and details; the elements are the sheet's
    for (int i = 0; i < kPevneOddily && i < FSestava.Oddily.Count(); ++i) {
        TOddilSestavy* cil = FSestava.Oddily.Oddil(i);
        const TOddil* odd = FPapir->GetOddil(i);
        cil->OHeight = odd->OHeight;
        // isHidden tells whether the band itself was switched off. isVisible would also be false
        // whenever the designer's window is not shown, and every band would then be saved as off.
        cil->OVisible = !odd->isHidden();
        // The model's bands are emptied so that the elements come only from the sheet's lines
        // added below.
        cil->VyprazdniOddil();
    }
    // the report's groups made anew from the designer's, in their order
    for (int k = FSestava.Skupiny.Count() - 1; k >= 0; --k) FSestava.ZrusSkupinu(k);
    for (int k = 0; k < FSkupiny.Count(); ++k) {
        const TPolSkupE* sk = FSkupiny.GetPolSkupE(k);
        // The position k becomes the group's number, matching the codes S0, U0, S1, U1 and so on
        // used for its element lines below. IdPolT is not among the arguments and is set
        // afterwards.
        TPolSkup* g = FSestava.PridejSkupinu(k, QString(), sk->NsNs, sk->VyskaS, sk->JeS, sk->VyskaU, sk->JeU);
        g->IdPolT = sk->IdPolT;
    }
    TPredloha out = FSestava.writeTemplate();
    // Counts the leading "I," and "F," lines, behind which the element lines are inserted. For I,
    // F, F, D it ends at 3, so the elements come between the functions and the detail.
    qsizetype kam = 0;
    while (kam < out.size() && (out[kam].startsWith(QLatin1String("I,")) || out[kam].startsWith(QLatin1String("F,")))) ++kam;
    QStringList prvky;
    auto zapis = [&prvky](const TOddil* odd, const QString& kod) {
        for (int k = 0; k < odd->PocetPrvku(); ++k) {
            const QString radek = odd->GetPrvek(k)->Ps()->GetPTS(kod);
            // An element that produces no line is left out rather than written as an empty one.
            if (!radek.isEmpty()) prvky << radek;
        }
    };
    // Elements go out band by band, the fixed ones first and then the groups in order, each band
    // in the order of its controls. The rebuild takes controls over in that same order.
    for (int i = 0; i < kPevneOddily && i < FPapir->PocetOddilu(); ++i) zapis(FPapir->GetOddil(i), kKodyOddilu.mid(i, 1));
    for (int k = 0; k < FSkupiny.Count(); ++k) {
        zapis(FSkupiny.GetPolSkupE(k)->OddS, QStringLiteral("S") + QString::number(k));
        zapis(FSkupiny.GetPolSkupE(k)->OddU, QStringLiteral("U") + QString::number(k));
    }
    return out.mid(0, kam) + prvky + out.mid(kam);
}

void TFormSestE::zrusSkupiny()
{
    // Going from the last group keeps index k valid in both FSkupiny and the dialog's list, which
    // must shrink together.
    for (int k = FSkupiny.Count() - 1; k >= 0; --k) {
        TPolSkupE* sk = FSkupiny.GetPolSkupE(k);
        // The bands are taken out of the sheet while the group still exists; Delete comes last.
        FPapir->VynechOddilySkupiny(*sk);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        if (QListWidgetItem* i = FSestDlg->LBSkupPol->takeItem(k)) delete i;
        FSkupiny.Delete(k);
    }
    nastavSkupiny();
}

// Takes ownership of the group and keeps three places in step: the sheet's bands, FSkupiny and the
// dialog's list. The name is built from IdSku + 1, so the group with id 0 shows as "Skupina 1".
void TFormSestE::PridejSkupinu(std::unique_ptr<TPolSkupE> Sku)
{
    const QString nazev = QStringLiteral("Skupina ") + QString::number(Sku->IdSku + 1);
    // This comes before the visibility calls, which need OddS and OddU, and before the move into
    // FSkupiny, after which Sku is empty.
    FPapir->PridejOddilySkupiny(*Sku);
    Sku->OddS->setVisible(Sku->JeS);
    Sku->OddU->setVisible(Sku->JeU);
    FSkupiny.Add(nazev, std::move(Sku));
    FSestDlg->LBSkupPol->addItem(nazev);
    FPapir->Presun();
    nastavSkupiny();
}

// The selection is cleared before the bands leave the sheet, as it may contain elements lying on
// them. When no group is found for the index, nothing changes.
void TFormSestE::VynechSkupinu(int IdxSku)
{
    TPolSkupE* sk = FSkupiny.GetPolSkupE(IdxSku);
    if (!sk) return;
    ZrusVsechnyVybery();
    FPapir->VynechOddilySkupiny(*sk);
    if (QListWidgetItem* i = FSestDlg->LBSkupPol->takeItem(IdxSku)) delete i;
    FSkupiny.Delete(IdxSku);
    FPapir->Presun();
    nastavSkupiny();
}

TPolSkupE* TFormSestE::skupinaOddilu(int IndexOdd) const
{
    // Each group has two neighbouring bands after the five fixed ones: indexes 5 and 6 belong to
    // group 0, 7 and 8 to group 1. Fixed bands give nullptr.
    return IndexOdd >= kPevneOddily ? FSkupiny.GetPolSkupE((IndexOdd - kPevneOddily) / 2) : nullptr;
}

// Copies a changed band height into the group's own data, from which prevezmiNastaveni later sets
// the band again; without this the old height would return. Index 8 gives (8 - 5) % 2 = 1, so it
// is VyskaU of group 1.
void TFormSestE::zmenaVyskyOddilu(int IndexOdd, int Vyska)
{
    if (TPolSkupE* sk = skupinaOddilu(IndexOdd)) {
        if ((IndexOdd - kPevneOddily) % 2 == 0) sk->VyskaS = Vyska;
        else sk->VyskaU = Vyska;
    }
    FPapir->Presun();
    ZaznamenejZmenu(ZmenaVysky);
    NastavRastry();
}

// ---------------------------------------------------------------- zoom and grid

int TFormSestE::IndexMeritka() const
{
    // The shared zoom is compared with a tolerance because it is a float. A value that is no step
    // of the table falls back to index 6, which is 100 %.
    const float m = MeritkoNavrhu();
    for (int i = 0; i < kPocetMeritek; ++i)
        if (qAbs(kMeritka[i] - m) < 0.001f) return i;
    return 6;
}

// Index values outside the table are ignored. Vzdy forces the work even when the zoom is
// unchanged, which EditujParametrySestavy needs after setting a new paper width.
void TFormSestE::NastavMeritko(int IdMeritko, bool Vzdy)
{
    if (IdMeritko < 0 || IdMeritko >= kPocetMeritek) return;
    {
        // The combo is only being brought in line with the zoom, so its signals are held back.
        const QSignalBlocker b(FCBMeritka);
        FCBMeritka->setCurrentIndex(IdMeritko);
    }
    const float m = kMeritka[IdMeritko];
    // Both values are checked because the zoom is shared: another designer may already have
    // changed it while this sheet still has the old one.
    if (!Vzdy && qAbs(MeritkoNavrhu() - m) < 0.001f && qAbs(FPapir->Meritko() - m) < 0.001f) return;
    NastavMeritkoNavrhu(m);
    FPapir->NastavMeritko(m);
    // The elements are rescaled after the sheet and before Presun lays the bands out again.
    for (int i = 0; i < FPapir->PocetPrvku(); ++i) FPapir->GetPrvek(i)->NastavMeritko(m);
    FPapir->Presun();
    nastavPravitka();
}

void TFormSestE::NastavRastry()
{
    // A step of zero or less falls back to 8, so the bands never get an empty grid.
    const float rx = FRastrX > 0 ? FRastrX : 8.0f, ry = FRastrY > 0 ? FRastrY : 8.0f;
    for (int i = 0; i < FPapir->PocetOddilu(); ++i)
        FPapir->GetOddil(i)->NastavRastr(FSestava.FJednotky, rx, ry, FRastrZob, FRastrZar, FSestava.FTypRastru != 0);
    nastavPozadi();
    nastavPravitka();
}

void TFormSestE::nastavOddilSkupiny(int IndexOdd)
{
    // a group's band opens its group on the groups page, a fixed one the sections page
    if (TPolSkupE* sk = skupinaOddilu(IndexOdd)) {
        (void)sk;
        // Both bands of a group select the same row: 7 and 8 each give 1. The row is set with
        // signals blocked, and VyberSkupinu is then called explicitly.
        const int k = (IndexOdd - kPevneOddily) / 2;
        {
            const QSignalBlocker b(FSestDlg->LBSkupPol);
            FSestDlg->LBSkupPol->setCurrentRow(k);
        }
        FSestDlg->VyberSkupinu(k);
        EditujParametrySestavy(4);
        return;
    }
    EditujParametrySestavy(3);
}

// ---------------------------------------------------------------- report settings

void TFormSestE::naplnNastaveni(int AStrana)
{
    TSestDlg& d = *FSestDlg;
    // The dialog is held at unit 0 while the stored numbers are put in, and only near the end is
    // it switched to the report's unit. Switching earlier would put unconverted numbers into
    // fields already marked with another unit.
    d.SetJednotky(0);
    d.NastavDetail(FSestava.MasterSestava() != nullptr);
    for (int i = 0; i < kPevneOddily; ++i) {
        const TOddil* odd = FPapir->GetOddil(i);
        d.CBOdd[size_t(i)]->setChecked(!odd->isHidden());
        d.EditH[size_t(i)]->setText(QString::number(odd->OHeight));
    }
    d.CbNtNs->setChecked(FSestava.NoveTeloNovaStr);
    d.CbNsZac->setChecked(FSestava.NovaStrZacatek);
    d.CbNsKon->setChecked(FSestava.NovaStrKonec);
    d.CbNePrvniHlava->setChecked(FSestava.NePrvniHlava);
    d.CbNePosledniPata->setChecked(FSestava.NePosledniPata);
    d.CbKonecKPate->setChecked(FSestava.KonecKPate);
    d.CbPouzePrvniPata->setChecked(FSestava.PouzePrvniPata);
    d.CbNePosledniHlava->setChecked(FSestava.NePosledniHlava);
    d.EReportName->setText(FSestava.ReportName());
    d.ENumCopies->setText(QString::number(FSestava.FNumCopies));
    d.EStartPage->setText(QString::number(FSestava.FStartPage));
    d.EEndPage->setText(QString::number(FSestava.FEndPage));
    d.EMaxRecords->setText(QString::number(FSestava.FMaxRecords));
    d.ENazev->setText(FSestava.Popis());
    d.NaplnFormaty();
    const TNastaveniStrany& p = NastaveniStrany;
    d.LFiktOrientace = p.Orientace;
    d.LZmenaOrientace = p.ZmenaOrientace;
    d.LFiktSirkaPapiru = p.SirkaPapiru;
    d.LFiktVyskaPapiru = p.VyskaPapiru;
    d.CBFormaty->setCurrentIndex(FSestava.Formaty.NajdiFormat(p.SirkaPapiru, p.VyskaPapiru));
    d.LFiktOkrajLevy = p.OkrajLevy;
    d.LFiktOkrajHorni = p.OkrajHorni;
    d.LFiktOkrajPravy = p.OkrajPravy;
    d.LFiktOkrajDolni = p.OkrajDolni;
    d.LFiktPocetSloup = FSestava.FiktPocetSloup;
    d.LFiktMeziSloupci = FSestava.FiktMeziSloupci;
    d.NaplnPapir();
    d.setTypRastru(FSestava.FTypRastru);
    d.setRoztecZn(FSestava.FRoztecZn);
    d.CBZobrRastr->setChecked(FRastrZob);
    d.CBZarovRastr->setChecked(FRastrZar);
    d.EditRastrX->setText(QString::number(FSestava.FRastrX));
    d.EditRastrY->setText(QString::number(FSestava.FRastrY));
    d.UkazStranky(AStrana);
    d.SetJednotky(FSestava.FJednotky);
    d.ObnovZavislosti();
}

// The counterpart of naplnNastaveni. It expects the dialog back at unit 0, since the height fields
// are read as plain numbers into OHeight.
void TFormSestE::prevezmiNastaveni()
{
    TSestDlg& d = *FSestDlg;
    TNastaveniStrany& p = NastaveniStrany;
    p.Orientace = std::max(0, d.LFiktOrientace);
    p.ZmenaOrientace = d.LZmenaOrientace;
    p.SirkaPapiru = d.LGetFiktSirkaPapiru();
    p.VyskaPapiru = d.LGetFiktVyskaPapiru();
    p.OkrajLevy = d.LFiktOkrajLevy;
    p.OkrajHorni = d.LFiktOkrajHorni;
    p.OkrajPravy = d.LFiktOkrajPravy;
    p.OkrajDolni = d.LFiktOkrajDolni;
    FSestava.FiktPocetSloup = d.LFiktPocetSloup;
    FSestava.FiktMeziSloupci = d.LFiktMeziSloupci;
    FSestava.FJednotky = d.Jednotky();
    FSestava.FTypRastru = d.TypRastru();
    FSestava.FRoztecZn = d.RoztecZn();
    FSestava.showGrid = d.CBZobrRastr->isChecked();
    FSestava.snapToGrid = d.CBZarovRastr->isChecked();
    // The grid fields count only for grid type 0; with another type the earlier steps stay as they
    // were.
    if (FSestava.FTypRastru == 0) {
        // Unreadable text keeps the old step, while a number out of range is clamped: "0" becomes
        // 1.
        FSestava.FRastrX = std::clamp(cisloZPole(d.EditRastrX->text(), FSestava.FRastrX), 1, MaxRastr);
        FSestava.FRastrY = std::clamp(cisloZPole(d.EditRastrY->text(), FSestava.FRastrY), 1, MaxRastr);
        FSestava.FGRastrX = float(PrevedZJednotek(FSestava.FRastrX, FSestava.FJednotky));
        FSestava.FGRastrY = float(PrevedZJednotek(FSestava.FRastrY, FSestava.FJednotky));
    }
    // The converted step is preferred, and the whole-number one is used when there is none.
    // NastavRastry later works with these two members.
    FRastrX = FSestava.FGRastrX > 0 ? FSestava.FGRastrX : float(FSestava.FRastrX);
    FRastrY = FSestava.FGRastrY > 0 ? FSestava.FGRastrY : float(FSestava.FRastrY);
    FRastrZob = FSestava.showGrid;
    FRastrZar = FSestava.snapToGrid;
    FSestava.setPopis(d.ENazev->text());
    FSestava.NoveTeloNovaStr = d.CbNtNs->isChecked();
    FSestava.NovaStrZacatek = d.CbNsZac->isChecked();
    FSestava.NovaStrKonec = d.CbNsKon->isChecked();
    FSestava.NePrvniHlava = d.CbNePrvniHlava->isChecked();
    FSestava.NePosledniPata = d.CbNePosledniPata->isChecked();
    FSestava.KonecKPate = d.CbKonecKPate->isChecked();
    FSestava.PouzePrvniPata = d.CbPouzePrvniPata->isChecked();
    FSestava.NePosledniHlava = d.CbNePosledniHlava->isChecked();
    for (int i = 0; i < kPevneOddily; ++i) {
        TOddil* odd = FPapir->GetOddil(i);
        odd->setVisible(d.CBOdd[size_t(i)]->isChecked());
        const int h = cisloZPole(d.EditH[size_t(i)]->text(), odd->OHeight);
        // Unlike the grid step, a height out of range is not clamped but ignored, so the band
        // keeps the one it had. Zero is accepted.
        if (h >= 0 && h <= MaxRozmerPrvku) odd->OHeight = h;
    }
    // Band 2 is the "T" band, the only one given the column settings from the dialog.
    FPapir->GetOddil(2)->OPocetSloup = FSestava.FiktPocetSloup;
    FPapir->GetOddil(2)->OMeziSloupci = FSestava.FiktMeziSloupci;
    // The dialog edits the groups' data, not their bands, so visibility and heights are carried
    // over to both bands here.
    for (int k = 0; k < FSkupiny.Count(); ++k) {
        TPolSkupE* sk = FSkupiny.GetPolSkupE(k);
        sk->OddS->setVisible(sk->JeS);
        sk->OddU->setVisible(sk->JeU);
        sk->OddS->OHeight = sk->VyskaS;
        sk->OddU->OHeight = sk->VyskaU;
    }
}

void TFormSestE::EditujParametrySestavy(int AStrana)
{
    naplnNastaveni(AStrana);
    const bool ok = SpustDialog(*FSestDlg) == QDialog::Accepted;
    // Done for either result and before prevezmiNastaveni, which reads the fields as unit 0
    // values.
    FSestDlg->SetJednotky(0);
    FVarianty.setMaxVariant(Konfigurace().PocUndo);
    if (!ok) {
        // the groups the dialog added or removed stay, as the dialog made them at once
        FPapir->Presun();
        return;
    }
    prevezmiNastaveni();
    // The width comes from the paper and margins just taken over, so this has to follow
    // prevezmiNastaveni; the forced zoom call then lays everything out for it.
    FPapir->NastavSirku(VratSirkuTisku());
    NastavMeritko(IndexMeritka(), true);
    nastavTitulek();
    // Recorded only after the new settings are in the model and on the sheet, so the step covers
    // them. A cancelled dialog records nothing.
    ZaznamenejZmenu(ZmenaOddilu);
    NastavRastry();
}

void TFormSestE::EditujProstredi()
{
    TSestKonfigDlg d(this);
    d.SetSestava(&FSestava);
    SpustDialog(d);
    // The dialog's result is not examined: the tree, the history limit, the actions and the grid
    // are refreshed from the configuration however it was closed.
    FStrom->setVisible(Konfigurace().ShowTree);
    NaplnStromPrvku();
    FVarianty.setMaxVariant(Konfigurace().PocUndo);
    obnovAkce();
    NastavRastry();
}
