// The report settings dialog: the paper and its preview, the formats, the
// unit, the dependent controls, the groups page and the margin check.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <cmath>
#include <memory>
#include <vector>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/navrharsestavy.h"
#include "reports/navrh/platno.h"
#include "reports/navrh/tsestdlg.h"
#include "reports/navrh/tsestfneditvyraz.h"
#include "reports/tlistformatu.h"
#include "reports/tsestavatyp.h"

namespace navrh_sestdlg_akce {

// A whole number typed, else the default.
int celeCislo(const QString& text, int dflt)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : dflt;
}

// A section height typed in the unit: a whole number of a sensible size, else the default.
int vyska(const QString& text, int jednotky, int dflt)
{
    // The default comes back unconverted, so callers give it in the stored unit, not in the one
    // shown. Empty or unreadable text, a negative length and one above MaxRozmerPrvku all end in
    // it.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok) return dflt;
    const int d = PrevedZJednotek(v, jednotky);
    return d >= 0 && d <= MaxRozmerPrvku ? d : dflt;
}

} // namespace navrh_sestdlg_akce

// 0 stands for the graphic grid, 1 for the character one; with neither button checked the result
// is 0 too.
int TSestDlg::TypRastru() const { return RbZnakovy->isChecked() ? 1 : 0; }
void TSestDlg::setTypRastru(int t) { (t == 1 ? RbZnakovy : RbGraficky)->setChecked(true); }

int TSestDlg::RoztecZn() const
{
    for (int i = 0; i < 3; ++i)
        if (RgRoztecZn[size_t(i)]->isChecked()) return i;
    return 0;
}

// A value outside 0 to 2 selects the first pitch, so setRoztecZn(7) acts like setRoztecZn(0).
// RoztecZn() falls back to the same 0 when no button is checked.
void TSestDlg::setRoztecZn(int r) { RgRoztecZn[size_t(r >= 0 && r < 3 ? r : 0)]->setChecked(true); }

// Works in one direction: false leaves the controls as they are and does not enable them again.
void TSestDlg::NastavDetail(bool JeDetail)
{
    if (!JeDetail) return;
    // The list type is spelled out because the pointers are of different widget classes and no
    // common type could be deduced. Indices 1 and 4 of CBOdd and EditH are the page head and the
    // page foot.
    for (QWidget* w : std::initializer_list<QWidget*>{GBFormat, CBFormaty, ButtonEditFormat, ButtonInsertFormat, GBOrientace,
                                                      GBOkraje, SEOkrajLevy, SEOkrajPravy, SEOkrajHorni, SEOkrajDolni,
                                                      CBOdd[1], EditH[1], CBOdd[4], EditH[4], CbNePrvniHlava,
                                                      CbNePosledniPata})
        w->setEnabled(false);
}

// Rows are added in the order of Formaty, so a row of the combo box is also the index given to
// GetFormat. Clearing loses the chosen row; the callers below select one again and run
// CBFormatyChange.
void TSestDlg::NaplnFormaty()
{
    CBFormaty->clear();
    TSestavaTyp* s = FNavrhar.Sestava();
    if (!s) return;
    for (int i = 0; i < s->Formaty.Count(); ++i) CBFormaty->addItem(s->Formaty.Strings(i));
}

// Sets the upper limits of the length boxes in the unit shown. Lowering a maximum may cut a value
// and signal a change, so fMenim keeps ZmenaPapiru out meanwhile. The former flag is put back
// rather than cleared, because NaplnPapir and SetJednotky call this with the flag already up.
void TSestDlg::nastavMaximaOkraju()
{
    const bool menim = fMenim;
    fMenim = true;
    auto jedn = [this](int v) { return PrevedNaJednotky(v, FUnits); };
    // Half the largest paper, but at least 410 across and 500 down: a width of 826 gives 413, a
    // width of 600 would give 300 and so stays at 410.
    SEOkrajLevy->setMaximum(jedn(std::max(410, FMaxSirka / 2)));
    SEOkrajPravy->setMaximum(jedn(std::max(410, FMaxSirka / 2)));
    SEOkrajHorni->setMaximum(jedn(std::max(500, FMaxVyska / 2)));
    SEOkrajDolni->setMaximum(jedn(std::max(500, FMaxVyska / 2)));
    SEMeziSloup->setMaximum(jedn(999));
    for (QSpinBox* s : {SpinEditUmL, SpinEditUmT, SpinEditUmW, SpinEditUmH}) s->setMaximum(jedn(99999));
    fMenim = menim;
}

// Carries the LFikt fields into the controls, the reverse of ZmenaPapiru. The maxima come first,
// since a spin box cuts a value that exceeds its current range.
void TSestDlg::NaplnPapir()
{
    fMenim = true;
    nastavMaximaOkraju();
    SEOkrajLevy->setValue(PrevedNaJednotky(LFiktOkrajLevy, FUnits));
    SEOkrajPravy->setValue(PrevedNaJednotky(LFiktOkrajPravy, FUnits));
    SEOkrajHorni->setValue(PrevedNaJednotky(LFiktOkrajHorni, FUnits));
    SEOkrajDolni->setValue(PrevedNaJednotky(LFiktOkrajDolni, FUnits));
    SEMeziSloup->setValue(PrevedNaJednotky(LFiktMeziSloupci, FUnits));
    SEPocSloup->setValue(std::max(1, LFiktPocetSloup));
    (LFiktOrientace == 1 ? RbOrientationL : RbOrientationP)->setChecked(true);
    CbAllowChangeOrientation->setChecked(LZmenaOrientace);
    // The flag has to be down before the call, or ZmenaPapiru would return at once. That call
    // reads the controls back, so the fields end up with what the spin boxes accepted.
    fMenim = false;
    ZmenaPapiru();
}

// Takes the format's sizes as they are; the orientation is applied in LGetFiktSirkaPapiru and
// LGetFiktVyskaPapiru. The labels and the preview follow at the next ZmenaPapiru.
void TSestDlg::SetFiktFotmat(const TFormatPapiru& AForm)
{
    LFiktSirkaPapiru = AForm.Sirka;
    LFiktVyskaPapiru = AForm.Vyska;
}

// Takes stored lengths and shows them in the current unit. The maxima are not touched here, so a
// value above the present one is cut by the spin box.
void TSestDlg::SetBackgroundRect(int AL, int AT, int AW, int AH)
{
    const bool menim = fMenim;
    fMenim = true;
    SpinEditUmL->setValue(PrevedNaJednotky(AL, FUnits));
    SpinEditUmT->setValue(PrevedNaJednotky(AT, FUnits));
    SpinEditUmW->setValue(PrevedNaJednotky(AW, FUnits));
    SpinEditUmH->setValue(PrevedNaJednotky(AH, FUnits));
    fMenim = menim;
}

// The stored sizes are not swapped on a change of orientation, only these results are: 826 x 1169
// with LFiktOrientace 1 reads as 1169 wide and 826 high.
int TSestDlg::LGetFiktSirkaPapiru() const { return LFiktOrientace == 1 ? LFiktVyskaPapiru : LFiktSirkaPapiru; }
int TSestDlg::LGetFiktVyskaPapiru() const { return LFiktOrientace == 1 ? LFiktSirkaPapiru : LFiktVyskaPapiru; }

// Carries the controls into the LFikt fields, converted to the stored unit, then refreshes the
// size labels and the preview. While fMenim is up the controls are only partly filled, and reading
// them would overwrite good fields.
void TSestDlg::ZmenaPapiru()
{
    if (fMenim) return;
    LFiktOrientace = RbOrientationL->isChecked() ? 1 : 0;
    LZmenaOrientace = CbAllowChangeOrientation->isChecked();
    LFiktOkrajLevy = PrevedZJednotek(SEOkrajLevy->value(), FUnits);
    LFiktOkrajPravy = PrevedZJednotek(SEOkrajPravy->value(), FUnits);
    LFiktOkrajHorni = PrevedZJednotek(SEOkrajHorni->value(), FUnits);
    LFiktOkrajDolni = PrevedZJednotek(SEOkrajDolni->value(), FUnits);
    LFiktMeziSloupci = PrevedZJednotek(SEMeziSloup->value(), FUnits);
    // At least one column, because the label width below and the preview both divide by this
    // number.
    LFiktPocetSloup = std::max(1, SEPocSloup->value());
    const int W = LGetFiktSirkaPapiru(), H = LGetFiktVyskaPapiru();
    InfoRozmer->setText(QStringLiteral("%1 x %2").arg(W).arg(H));
    InfoRozmerT->setText(
        QStringLiteral("%1 x %2").arg(W - LFiktOkrajLevy - LFiktOkrajPravy).arg(H - LFiktOkrajHorni - LFiktOkrajDolni));
    bool ok = false;
    const int vyskaTela = EditH[2]->text().trimmed().toInt(&ok);
    // Width of one label: the printable width less the gaps between columns, shared out in whole
    // units. With W 826, margins of 40, three columns and a gap of 13 it is (826 - 80 - 26) / 3 =
    // 240.
    const int stitek = (W - LFiktOkrajLevy - LFiktOkrajPravy - (LFiktPocetSloup - 1) * LFiktMeziSloupci) / LFiktPocetSloup;
    InfoRozmerS->setText(QStringLiteral("%1 x %2").arg(stitek).arg(ok ? QString::number(vyskaTela) : QStringLiteral("?")));
    PaintBoxPapiru->update();
}

void TSestDlg::kresliPapir(QPainter& p)
{
    const double W = LGetFiktSirkaPapiru(), H = LGetFiktVyskaPapiru();
    const int bw = PaintBoxPapiru->width(), bh = PaintBoxPapiru->height();
    if (W <= 0 || H <= 0) return;
    // The longer side of the paper decides the scale, and 3 pixels are kept for the shadow. An
    // upright paper 1169 high in a box of 237 pixels gets 234 / 1169, about 0.2.
    const double s = H < W ? (bw - 3) / W : (bh - 3) / H;
    const int x0 = int(std::lround((bw - W * s - 3) / 2)), y0 = int(std::lround((bh - H * s - 3) / 2));
    const int x1 = int(std::lround(W * s + x0)), y1 = int(std::lround(H * s + y0));
    p.setPen(Qt::gray);
    p.setBrush(Qt::gray);
    p.drawRect(QRect(QPoint(x0 + 3, y0 + 3), QPoint(x1 + 3, y1 + 3)));
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    // The extra pixel keeps the printable area off the paper's outline even when a margin is 0.
    auto m = [s](int v) { return int(std::lround(v * s + 1)); };
    const int l = x0 + m(LFiktOkrajLevy), t = y0 + m(LFiktOkrajHorni);
    const int r = x1 - m(LFiktOkrajPravy), b = y1 - m(LFiktOkrajDolni);
    // Several columns mean labels, shown as four sample rows; a single column is drawn as one
    // area.
    const int radku = LFiktPocetSloup == 1 ? 1 : 4;
    const int vyskaRadku = (b - t) / radku;
    // Distance between the left edges of neighbouring labels. The gap is added to the width
    // because the last column has none behind it: 290 pixels and a gap of 11 in three columns give
    // 301 / 3 = 100.
    const int roztec = (r - l + m(LFiktMeziSloupci)) / LFiktPocetSloup;
    const int mezera = int(std::lround(LFiktMeziSloupci * s - 1));
    p.setPen(Qt::blue);
    p.setBrush(QBrush(Pattern));
    for (int ra = 0; ra < radku; ++ra)
        for (int c = 0; c < LFiktPocetSloup; ++c)
            p.drawRect(QRect(QPoint(l + c * roztec, t + ra * vyskaRadku),
                             QPoint(l + (c + 1) * roztec - mezera, t + (ra + 1) * vyskaRadku)));
}

void TSestDlg::SetJednotky(int AUnits)
{
    // Nothing to do for the unit already shown, and an index outside the known units is ignored.
    if (AUnits == FUnits || AUnits < 0 || AUnits >= MeasuringUnitCount) return;
    fMenim = true;
    const int stare = FUnits;
    // The lengths are taken out in the old unit before FUnits and the maxima change. Otherwise a
    // coarser unit with smaller maxima would cut the old numbers before they were converted.
    std::vector<std::pair<QSpinBox*, int>> hodnoty;
    for (QSpinBox* s : {SEMeziSloup, SEOkrajLevy, SEOkrajPravy, SEOkrajHorni, SEOkrajDolni, SpinEditUmL, SpinEditUmT,
                        SpinEditUmW, SpinEditUmH})
        hodnoty.emplace_back(s, PrevedZJednotek(s->value(), stare));
    FUnits = AUnits;
    nastavMaximaOkraju();
    for (auto [s, v] : hodnoty) s->setValue(PrevedNaJednotky(v, AUnits));
    for (QLineEdit* e : EditH) e->setText(PrevedDelkuNaText(PrevedTextNaDelku(e->text(), 0, stare), AUnits));
    ComboBoxUnits->setCurrentIndex(AUnits);
    InfoRozmerUnit->setText(QStringLiteral("(") + measuringUnitLabel(AUnits) + QStringLiteral(")"));
    fMenim = false;
    // the group shown is shown again in the new unit: a height left in the old
    // one would be read in the new one at the next change of the group
    if (FSk) VyberSkupinu(LBSkupPol->currentRow());
}

void TSestDlg::UkazStranky(int AStrana)
{
    if (AStrana < 0) {
        for (int i = 0; i < Stranky->count(); ++i) Stranky->setTabVisible(i, true);
        return;
    }
    const int s = AStrana >= 1 && AStrana <= 4 ? AStrana : 0;
    // Pages are hidden, not removed, so their indices stay fixed and a later call with a negative
    // number can show them all again.
    for (int i = 0; i < Stranky->count(); ++i) Stranky->setTabVisible(i, i == s);
    Stranky->setCurrentIndex(s);
}

// Derives the dependent states from the check marks as they stand, so it belongs after the
// controls have been filled.
void TSestDlg::ObnovZavislosti()
{
    RgTypRastruClick();
    pozadiClick();
    CbNsKonClick();
}

void TSestDlg::RgTypRastruClick()
{
    const bool graficky = TypRastru() == 0;
    GBVelikostRastru->setVisible(graficky);
    GBRoztecZn->setVisible(!graficky);
}

// The default background switches off every other background control. Otherwise the file and the
// two options are open, and the position and size only when the picture does not cover the whole
// paper.
void TSestDlg::pozadiClick()
{
    const bool vychozi = CheckBoxPozadi->isChecked();
    CBBackgroundFile->setEnabled(!vychozi);
    CheckBoxTiskPozadi->setEnabled(!vychozi);
    CheckBoxCelyPapir->setEnabled(!vychozi);
    const bool umisteni = !vychozi && !CheckBoxCelyPapir->isChecked();
    for (QSpinBox* s : {SpinEditUmL, SpinEditUmT, SpinEditUmW, SpinEditUmH}) s->setEnabled(umisteni);
}

void TSestDlg::CbNsKonClick()
{
    CbNePosledniHlava->setEnabled(CbNsKon->isChecked());
    // The option is cleared as well as disabled, so a greyed tick is not read back as set.
    // Checking CbNsKon again does not bring it back.
    if (!CbNsKon->isChecked()) CbNePosledniHlava->setChecked(false);
}

// ---------------------------------------------------------------- paper formats

void TSestDlg::CBFormatyChange()
{
    TSestavaTyp* s = FNavrhar.Sestava();
    const int i = CBFormaty->currentIndex();
    const TFormatPapiru* f = s ? s->Formaty.GetFormat(i) : nullptr;
    if (!f) return;
    SetFiktFotmat(*f);
    FMaxSirka = VratSirkuPapiru();
    FMaxVyska = VratVyskuPapiru();
    nastavMaximaOkraju();
    // Built-in formats take the first PocetVestavenych rows. They can be viewed but not deleted,
    // and the edit button changes its caption accordingly.
    const bool vestaveny = i < TListFormatu::PocetVestavenych;
    ButtonDeleteFormat->setEnabled(!vestaveny);
    ButtonEditFormat->setText(vestaveny ? QStringLiteral("Ukaž") : QStringLiteral("Oprav"));
    ZmenaPapiru();
}

// Writes the formats to the report's ini file straight after each change, so Storno of this dialog
// does not undo them.
void TSestDlg::ulozFormaty()
{
    if (TSestavaTyp* s = FNavrhar.Sestava()) s->Formaty.UlozFormaty(s->IniFileName());
}

void TSestDlg::ukazFormat()
{
    TSestavaTyp* s = FNavrhar.Sestava();
    const int i = CBFormaty->currentIndex();
    if (!s || !s->Formaty.GetFormat(i)) return;
    s->Formaty.EditujFormat(i, i >= TListFormatu::PocetVestavenych, FUnits, measuringUnitLabel(FUnits), this);
    ulozFormaty();
    // The name may have changed, so the combo box is filled anew and the same row chosen again.
    NaplnFormaty();
    CBFormaty->setCurrentIndex(i);
    CBFormatyChange();
}

void TSestDlg::pridejFormat()
{
    TSestavaTyp* s = FNavrhar.Sestava();
    const TFormatPapiru* f = s ? s->Formaty.GetFormat(CBFormaty->currentIndex()) : nullptr;
    if (!f) return;
    // The new format starts with the sizes of the selected one and joins the list only after OK.
    TFormatPapiru novy(QStringLiteral("uživ. formát"), f->Sirka, f->Vyska);
    if (novy.EditujFormat(true, FUnits, measuringUnitLabel(FUnits), this) != ui::Ok) return;
    s->Formaty.Add(novy.Nazev, novy.Sirka, novy.Vyska);
    ulozFormaty();
    NaplnFormaty();
    CBFormaty->setCurrentIndex(CBFormaty->count() - 1);
    CBFormatyChange();
}

void TSestDlg::vynechFormat()
{
    TSestavaTyp* s = FNavrhar.Sestava();
    const int i = CBFormaty->currentIndex();
    // Also covers the -1 of an empty combo box, besides the built-in formats.
    if (!s || i < TListFormatu::PocetVestavenych) return;
    if (!ui::Question(QStringLiteral("Zrušit vybraný uživatelský formát?"), QStringLiteral("Potvrzení"))) return;
    s->Formaty.Delete(i);
    ulozFormaty();
    NaplnFormaty();
    CBFormaty->setCurrentIndex(0);
    CBFormatyChange();
}

// ---------------------------------------------------------------- groups

void TSestDlg::VyberSkupinu(int Index)
{
    // No group is current while the controls are being filled. zmenaSkupiny returns on a null FSk;
    // with the old pointer it could write half of the new values into the previous group. An
    // invalid index leaves FSk null and the controls unchanged.
    FSk = nullptr;
    TListSkupinE& skupiny = FNavrhar.Skupiny();
    if (TPolSkupE* g = skupiny.GetPolSkupE(Index)) {
        EditFnVyr->setText(g->IdPolT);
        CBOddS->setChecked(g->JeS);
        CBOddU->setChecked(g->JeU);
        EditHS->setText(PrevedDelkuNaText(g->VyskaS, FUnits));
        EditHU->setText(PrevedDelkuNaText(g->VyskaU, FUnits));
        CBNsNs->setChecked(g->NsNs);
        // Ticked when the expression starts with something other than a digit: "12" leaves it
        // clear, "ABC" ticks it, and empty text leaves it clear.
        CBSkPodle->setChecked(!g->IdPolT.isEmpty() && !g->IdPolT[0].isDigit());
        FSk = g;
    }
    // Groups are removed from the end only: with three of them the button is open for index 2
    // alone.
    SBDelSk->setEnabled(Index >= 0 && Index == skupiny.Count() - 1);
}

void TSestDlg::zmenaSkupiny()
{
    if (!FSk) return;
    FSk->IdPolT = EditFnVyr->text();
    FSk->JeS = CBOddS->isChecked();
    FSk->JeU = CBOddU->isChecked();
    // An unusable height falls back to 24 in the stored unit, the same height a new group gets.
    FSk->VyskaS = navrh_sestdlg_akce::vyska(EditHS->text(), FUnits, 24);
    FSk->VyskaU = navrh_sestdlg_akce::vyska(EditHU->text(), FUnits, 24);
    FSk->NsNs = CBNsNs->isChecked();
}

void TSestDlg::vlozSkupinu()
{
    auto g = std::make_unique<TPolSkupE>();
    // The count before the insertion is the new group's zero-based position: the fourth group gets
    // 3.
    g->IdSku = FNavrhar.Skupiny().Count();
    g->JeS = g->JeU = false;
    g->VyskaS = g->VyskaU = 24;
    FNavrhar.PridejSkupinu(std::move(g));
    FNavrhar.NastavRastry();
    const int posledni = FNavrhar.Skupiny().Count() - 1;
    {
        // With the signals blocked, the row change does not run the list's handlers, and the group
        // is shown once by the explicit call below.
        const QSignalBlocker b(LBSkupPol);
        LBSkupPol->setCurrentRow(posledni);
    }
    VyberSkupinu(posledni);
}

void TSestDlg::smazSkupinu()
{
    const int posledni = FNavrhar.Skupiny().Count() - 1;
    if (posledni < 0) return;
    if (!ui::Question(QStringLiteral("Opravdu smazat vybranou skupinu včetně případných vložených prvků sestavy?"),
                      QStringLiteral("Potvrzení")))
        return;
    // The pointer is dropped before the record goes, so no handler running during the removal can
    // write through it.
    FSk = nullptr;
    FNavrhar.VynechSkupinu(posledni);
    SBDelSk->setEnabled(false);
}

void TSestDlg::editujVyrazSkupiny()
{
    TSest_FnEditVyraz d(this);
    d.setVyraz(EditFnVyr->text());
    TSestavaTyp* s = FNavrhar.Sestava();
    // The last argument disables the list of user functions in the editor, as this is a group's
    // expression.
    d.Nastav(s, s ? &s->Funkce : nullptr, Konfigurace().SledPodle, true);
    if (SpustDialog(d) == QDialog::Accepted) EditFnVyr->setText(d.Vyraz());
}

void TSestDlg::accept()
{
    // Reads the controls once more, so that the check works with the values now shown.
    ZmenaPapiru();
    if (TypRastru() == 0
        && !KontrolaOkraju(LFiktOrientace, LFiktOkrajLevy, LFiktOkrajHorni, LFiktOkrajPravy, LFiktOkrajDolni)) {
        const ui::Answer a = ui::QuestionCancel(QStringLiteral("Nastavené okraje tisku jsou menší, než umožňuje připojená "
                                                               "tiskárna. Upravit velikost okrajů podle možností tiskárny?"),
                                                QStringLiteral("Potvrzení"));
        // Cancel keeps the dialog open, No closes it with the margins as set, Yes has them
        // adjusted first.
        if (a == ui::Cancel) return;
        // The adjustment goes into the fields while the spin boxes keep the old numbers. Running
        // ZmenaPapiru after this would write those numbers back.
        if (a == ui::Yes) UpravOkraje(LFiktOkrajLevy, LFiktOkrajHorni, LFiktOkrajPravy, LFiktOkrajDolni);
    }
    QDialog::accept();
}
