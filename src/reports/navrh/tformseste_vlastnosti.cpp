// The properties of the active element in "Nastavení vlastností prvku": a
// text-like element (text, data item, label, parameter, print variable,
// function) with its font, what it refers to and its options, or a line,
// shape or picture with its place and conditional printing.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include "reports/generatorutils.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "reports/carovekody.h"
#include "reports/navrh/tformseste.h"
#include "reports/tlistfunkci.h"
#include "reports/tradekfunkce.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"

namespace navrh_vlastnosti {

// All three editors end in prevezmiDialogPrvku, which records this kind.
constexpr int ZmenaNastaveni = 14;
// Indexed by FJednotky limited to 0 to 4, the same number that is passed to the length
// conversions, so the order here must match theirs.
const char* const kJednotky[] = {"0,01 inch", "0,1 mm", "0,1 pica", "1 point", "10 twips"};

// The reference line of an item or function in the chooser: "#", the number from 1 in three places, the name.
QString odkazVyberu(QChar znak, int i, const QString& nazev) { return znak + QString::number(i + 1).leftJustified(3) + nazev; }

// The choices of the index chooser for a kind; empty for a kind that has none.
QStringList vybery(const TSestavaTyp& s, int druh, bool popisy, int skupin)
{
    // The position in this list is what EditujTextovyPrvek stores as the element's Index, so the
    // order must follow the report's own.
    QStringList r;
    if (druh == 2 || druh == 3)
        for (int i = 0; i < s.PocetPolozek(); ++i) r << odkazVyberu(QLatin1Char('#'), i, popisy ? s.LabelPolozky(i) : s.NazevPolozky(i));
    if (druh == 4)
        for (int i = 0; i < s.Parametry().size(); ++i) r << QStringLiteral("Parametr ") + s.LabelParametru(i);
    if (druh == 6)
        for (int i = 0; i < s.Funkce.Count(); ++i) r << odkazVyberu(QLatin1Char('@'), i, s.Funkce.Funkce(i)->Nazev());
    if (druh == 5) {
        r << QStringLiteral("Datum tisku") << QStringLiteral("Čas tisku") << QStringLiteral("Číslo řádku")
          << QStringLiteral("Číslo stránky") << QStringLiteral("Počet stran");
        // Two rows for each group follow the five fixed ones: group k has the indexes 3 + 2k and 4
        // + 2k, so group 1 has 5 and 6, group 2 has 7 and 8. The icons in the tree rely on the
        // same alternation.
        for (int k = 1; k <= skupin; ++k)
            r << QStringLiteral("Číslo ř. ve sk.") + QString::number(k) << QStringLiteral("Číslo skupiny ") + QString::number(k);
    }
    return r;
}

} // namespace navrh_vlastnosti

using namespace navrh_vlastnosti;

// Fills what the three editors share. It must run before the dialog is shown, and EditujCarovyKod
// also copies the place and size to its own fields.
void TFormSestE::naplnDialogPrvku(TDlgKonfPrvku& d, const TSesPrvek* p)
{
    const TSiReportElement& e = *p->Ps();
    const int j = std::clamp(FSestava.FJednotky, 0, 4);
    d.LabelUnits->setText(QStringLiteral("(") + QString::fromUtf8(kJednotky[j]) + QLatin1Char(')'));
    d.FSestava = &FSestava;
    d.FFunkce = &FSestava.Funkce;
    d.FSled = Konfigurace().SledPodle;
    d.FPSk = FSkupiny.Count();
    d.EdL->setText(PrevedDelkuNaText(e.OLeft, j));
    d.EdH->setText(PrevedDelkuNaText(e.OTop, j));
    d.EdS->setText(PrevedDelkuNaText(e.OWidth, j));
    d.EdV->setText(PrevedDelkuNaText(e.OHeight, j));
    d.EditFnVyr->setText(e.FPrintCondition);
    d.CbPrintHandler->setChecked(e.FPrintHandler == 1);
    d.EditPrintIdent->setText(e.FPrintIdentification);
    d.EdTyp->setText(p->NazevTypu());
}

// The common end of an accepted edit: it writes the shared fields back, selects the element and
// records the step. Whatever an editor changes on its own must be written before this call, or the
// step is recorded without it.
void TFormSestE::prevezmiDialogPrvku(const TDlgKonfPrvku& d, TSesPrvek* p)
{
    TSiReportElement& e = *p->Ps();
    const int j = std::clamp(FSestava.FJednotky, 0, 4);
    e.OLeft = PrevedTextNaDelku(d.EdL->text(), e.OLeft, j);
    e.OTop = PrevedTextNaDelku(d.EdH->text(), e.OTop, j);
    // Width and height don't go below 3, the same limit as in ZarovnejDoRastru.
    e.OWidth = std::max(3, PrevedTextNaDelku(d.EdS->text(), e.OWidth, j));
    e.OHeight = std::max(3, PrevedTextNaDelku(d.EdV->text(), e.OHeight, j));
    e.FPrintCondition = d.EditFnVyr->text();
    e.FPrintHandler = d.CbPrintHandler->isChecked() ? 1 : 0;
    e.FPrintIdentification = d.EditPrintIdent->text();
    p->NastavMeritko(p->Meritko());
    p->update();
    // VyberPrvek returns at once for the element that is already active. Clearing first makes it
    // run in full, which also refreshes the property fields with the new values.
    ZrusVsechnyVybery();
    VyberPrvek(p);
    ZaznamenejZmenu(ZmenaNastaveni);
}

void TFormSestE::EditujTextovyPrvek(TSesPrvek* p)
{
    TSiReportElement& e = *p->Ps();
    TDlgKonfPrvku d(this);
    d.SetViewPrvek();
    d.SetFont(e.OFnt);
    naplnDialogPrvku(d, p);
    const int druh = e.Typ;
    d.CBZarovnani->setCurrentIndex(std::clamp(e.FAlignment, 0, 2));
    d.ERoztec->setText(PrevedDelkuNaText(e.ORoztecPisma, std::clamp(FSestava.FJednotky, 0, 4)));
    d.EAngleT->setText(QString::number(e.FAngleT));
    // Left, top, right, bottom: the order of the bits 1, 2, 4, 8 that the loop after the dialog
    // writes back as 1 << i.
    const bool hrany[4] = {e.Leva(), e.Horni(), e.Prava(), e.Spodni()};
    for (int i = 0; i < 4; ++i) d.SBCarT[size_t(i)]->setChecked(hrany[i]);
    const QStringList moznosti = vybery(FSestava, druh, Konfigurace().PopisyPol, FSkupiny.Count());
    // an element that refers beyond what the report has is not edited here
    if ((druh == 2 || druh == 3 || druh == 6) && (e.Index < 0 || e.Index >= moznosti.size())) return;
    d.CbIndex->addItems(moznosti);
    d.CbIndex->setEnabled(druh != 1);
    if (e.Index >= 0 && e.Index < moznosti.size()) d.CbIndex->setCurrentIndex(e.Index);
    // A stored name means the element refers by name, an empty one that it refers by number.
    const bool podleNazvu = !e.Ident().isEmpty();
    (podleNazvu ? d.RBPodleNazvu : d.RBPodleCisla)->setChecked(true);
    for (QRadioButton* r : {d.RBPodleCisla, d.RBPodleNazvu}) r->setEnabled(druh == 2 || druh == 3 || druh == 6);
    d.EditText->setVisible(druh == 1);
    d.EditText->setText(e.Format());
    const bool memo = druh == 2 && e.IsMemo(), obraz = druh == 2 && e.IsGraphic();
    // Functions have page 4, memo items 2, picture items 3, everything else 1. The check boxes of
    // all pages are filled below, but only those of the current page are read back.
    d.SetPage(druh == 6 ? 4 : memo ? 2 : obraz ? 3 : 1);
    d.CBTextViceradek->setChecked(e.WordWrap());
    d.CBTextBlok->setChecked(e.ZarovBlo());
    d.CBTextVyska->setChecked(e.VariableHeight());
    d.CBMemoBlok->setChecked(e.ZarovBlo());
    d.CBMemoVyska->setChecked(e.VariableHeight());
    d.CBMemoRTF->setChecked(e.IsRTF());
    d.CBGrafOkno->setChecked(e.Stretch());
    d.CBGrafPomer->setChecked(e.PomerStran());
    d.CBFnViceradek->setChecked(e.WordWrap());
    d.CBFnBlok->setChecked(e.ZarovBlo());
    d.CBFnVyska->setChecked(e.VariableHeight());
    // Up to here the element is only read, so a cancelled dialog leaves it unchanged.
    if (SpustDialog(d) != QDialog::Accepted) return;

    e.OFnt = d.VFont;
    e.FAlignment = std::max(0, d.CBZarovnani->currentIndex());
    // The index has to be stored before the name, which is looked up by the new index below.
    if (druh != 1 && d.CbIndex->currentIndex() >= 0) e.Index = d.CbIndex->currentIndex();
    if (druh == 1) e.setFormat(d.EditText->text());
    if (druh == 2 || druh == 3) e.setIdent(d.RBPodleNazvu->isChecked() ? FSestava.NazevPolozky(e.Index) : QString());
    // A function that isn't found gives an empty name, and the element then refers by number.
    if (druh == 6)
        e.setIdent(d.RBPodleNazvu->isChecked() && FSestava.Funkce.Funkce(e.Index) ? FSestava.Funkce.Funkce(e.Index)->Nazev() : QString());
    if (d.Panel() == 1 && druh != 5) {
        e.setWordWrap(d.CBTextViceradek->isChecked());
        e.setZarovBlo(d.CBTextBlok->isChecked());
        e.setVariableHeight(d.CBTextVyska->isChecked());
    } else if (d.Panel() == 2) {
        // A memo has no check box for wrapping; it is switched on with each accepted edit.
        e.setWordWrap(true);
        e.setZarovBlo(d.CBMemoBlok->isChecked());
        e.setVariableHeight(d.CBMemoVyska->isChecked());
        e.setIsRTF(d.CBMemoRTF->isChecked());
    } else if (d.Panel() == 3) {
        // Only bits 16 and 32 are replaced here. With FOkraj 51 and just the second box checked,
        // 51 & ~48 leaves 3 and the result is 3 | 32 = 35.
        e.FOkraj = (e.FOkraj & ~48) | (d.CBGrafOkno->isChecked() ? 16 : 0) | (d.CBGrafPomer->isChecked() ? 32 : 0);
    } else if (d.Panel() == 4) {
        e.setWordWrap(d.CBFnViceradek->isChecked());
        e.setZarovBlo(d.CBFnBlok->isChecked());
        e.setVariableHeight(d.CBFnVyska->isChecked());
    }
    if (d.Panel() != 3) {
        // The bits above 8 are kept, as they don't belong to the four edges. Left and bottom
        // checked give 1 | 8 = 9. The picture page is left out, so its edges stay as they were.
        int okraj = e.FOkraj & ~15;
        for (int i = 0; i < 4; ++i)
            if (d.SBCarT[size_t(i)]->isChecked()) okraj |= 1 << i;
        e.FOkraj = okraj;
    }
    bool ok = false;
    // Whole numbers only: an empty field or a text such as "1,5" fails to convert and gives 0. The
    // angle below is read the same way.
    const int roztec = d.ERoztec->text().trimmed().toInt(&ok);
    e.ORoztecPisma = ok ? PrevedZJednotek(roztec, std::clamp(FSestava.FJednotky, 0, 4)) : 0;
    const int uhel = d.EAngleT->text().trimmed().toInt(&ok);
    e.FAngleT = ok ? uhel : 0;
    p->setToolTip(PopisPrvku(druh, e.Index));
    prevezmiDialogPrvku(d, p);
}

// Edits a bar code on its own page of the dialog, which has separate fields for place and size.
void TFormSestE::EditujCarovyKod(TSesPrvek* p)
{
    TSiReportElement& e = *p->Ps();
    const int j = std::clamp(FSestava.FJednotky, 0, 4);
    TDlgKonfPrvku d(this);
    d.SetViewBarCode();
    naplnDialogPrvku(d, p);
    d.EdBcL->setText(PrevedDelkuNaText(e.OLeft, j));
    d.EdBcH->setText(PrevedDelkuNaText(e.OTop, j));
    d.EdBcS->setText(PrevedDelkuNaText(e.OWidth, j));
    d.EdBcV->setText(PrevedDelkuNaText(e.OHeight, j));
    d.EditBcBarText->setText(e.Format());
    // a kind beyond the list shows as EAN 13
    d.CBBcTypBarCode->setCurrentIndex(e.StylCary() >= 0 && e.StylCary() < d.CBBcTypBarCode->count() ? e.StylCary() : int(ckEAN13));
    // findText gives -1 for a width that isn't in the list, and the first choice is then shown.
    d.CBBcSirkaBarCary->setCurrentIndex(std::max(0, d.CBBcSirkaBarCary->findText(VratTextSirkyModulu(e.SirkaCary()))));
    d.CBBcCheckSum->setChecked(e.LsPh());
    d.CBBcBarText->setChecked(e.LhPs());
    d.CBBcBarZ->setChecked(e.Kruznice());
    d.EBcAngleT->setText(QString::number(e.FAngleT));
    if (SpustDialog(d) != QDialog::Accepted) return;
    // the barcode page's own fields hold the position and size
    d.EdL->setText(d.EdBcL->text());
    d.EdH->setText(d.EdBcH->text());
    d.EdS->setText(d.EdBcS->text());
    d.EdV->setText(d.EdBcV->text());
    e.setBarCodeExpresion(d.EditBcBarText->text());
    e.setStylCary(std::max(0, d.CBBcTypBarCode->currentIndex()));
    e.setSirkaCary(VratSirkuModulu(d.CBBcSirkaBarCary->currentIndex()));
    // The three check boxes are the bits 16, 32 and 64, the rest of FOkraj stays: 1 with the first
    // and third box checked becomes 1 | 16 | 64 = 81.
    e.FOkraj = (e.FOkraj & ~(16 | 32 | 64)) | (d.CBBcCheckSum->isChecked() ? 16 : 0) | (d.CBBcBarText->isChecked() ? 32 : 0)
               | (d.CBBcBarZ->isChecked() ? 64 : 0);
    bool ok = false;
    const int uhel = d.EBcAngleT->text().trimmed().toInt(&ok);
    e.FAngleT = ok ? uhel : 0;
    prevezmiDialogPrvku(d, p);
}

// This kind has no fields beyond the shared ones, so filling and taking them over is the whole
// edit.
void TFormSestE::EditujGrafickyPrvek(TSesPrvek* p)
{
    TDlgKonfPrvku d(this);
    d.SetViewGrafPrvek();
    naplnDialogPrvku(d, p);
    if (SpustDialog(d) != QDialog::Accepted) return;
    prevezmiDialogPrvku(d, p);
}
