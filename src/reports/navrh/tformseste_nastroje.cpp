// The tool panels of the graphic elements: a line's lines, colour, width and
// style; a shape's fill, fill style, frame colour and width (for every shape
// of a multiple selection); a picture's file and how it fits; a barcode's
// kind, module width, text and check digit; a drawing area's index and zoom;
// a rich-text data item's frame, justification and growing height.
// Showing an element fills its panel and changes nothing; each change the
// user makes is a step of the history.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include "reports/carovekody.h"
#include "reports/generatorutils.h"
#include "reports/navrh/panelynastroju.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "reports/navrh/tformseste.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"

namespace navrh_nastroje {

// These two numbers tell ZaznamenejZmenu what kind of step to record: the first for barcode text
// confirmed by Enter, the second for every other change made in the panels.
constexpr int ZmenaTextu = 6;
constexpr int ZmenaNastaveni = 14;
// Index of "jiná barva..." in CBRamBarvaVypl. The entry is appended after the names from
// NazvyBarev, so the number holds only while that list has sixteen names, at indexes 0 to 15.
constexpr int JinaBarva = 16;

// The panel starts hidden and zobrazPanelyNastroju decides when it appears. Its layout has to be
// set here, since prvek adds each control through p->layout().
QWidget* panel(QWidget* pruh, QHBoxLayout* lay, const char* jmeno)
{
    auto* w = new QWidget(pruh);
    w->setObjectName(QString::fromLatin1(jmeno));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(w);
    w->hide();
    return w;
}

// T must be constructible from a parent widget alone, and p must already have a layout. The parent
// owns the result, so the pointers kept in TPanelyNastroju are not to be deleted separately.
template <class T>
T* prvek(QWidget* p, const char* jmeno, const char* hint = nullptr)
{
    auto* w = new T(p);
    w->setObjectName(QString::fromLatin1(jmeno));
    if (hint) w->setToolTip(QString::fromUtf8(hint));
    p->layout()->addWidget(w);
    return w;
}

QComboBox* seznam(QWidget* p, const char* jmeno, const QStringList& polozky, const char* hint = nullptr)
{
    auto* c = prvek<QComboBox>(p, jmeno, hint);
    c->addItems(polozky);
    return c;
}

QCheckBox* volba(QWidget* p, const char* jmeno, const char* text)
{
    auto* c = prvek<QCheckBox>(p, jmeno);
    c->setText(QString::fromUtf8(text));
    return c;
}

// bit is a mask, not a position: pole 5 with bit 16 becomes 21 when switched on and 5 again when
// switched off, the other bits untouched.
void nastavBit(int& pole, int bit, bool zap) { pole = zap ? (pole | bit) : (pole & ~bit); }

} // namespace navrh_nastroje

namespace npn = navrh_nastroje;

// FPanely has to exist before any control is stored, and vytvorPanelyObrazu at the end goes on
// filling the same object. The signals are connected here once; the handlers look up the active
// element when they run.
void TFormSestE::vytvorPanelyNastroju(QWidget* pruh, QHBoxLayout* lay)
{
    FPanely = std::make_unique<TPanelyNastroju>();
    TPanelyNastroju& n = *FPanely;
    const QStringList barvy = TDlgKonfPrvku::NazvyBarev();

    n.PanelCary = npn::panel(pruh, lay, "PanelCary");
    // The order of the rows is a rule: button i stands for bit 1 << i of FOkraj in zmenaCary, and
    // zobrazPanelyNastroju lists its seven flags in the same order.
    const char* const cary[7][3] = {{"SBCar1", "▏", "Levá čára"},      {"SBCar2", "▔", "Horní čára"},
                                    {"SBCar3", "▕", "Pravá čára"},     {"SBCar4", "▁", "Spodní čára"},
                                    {"SBCar5", "╲", "Úhlopříčka zleva"}, {"SBCar6", "╱", "Úhlopříčka zprava"},
                                    {"SbCar7", "○", "Kružnice"}};
    for (size_t i = 0; i < 7; ++i) {
        n.SBCar[i] = npn::prvek<QToolButton>(n.PanelCary, cary[i][0], cary[i][2]);
        n.SBCar[i]->setText(QString::fromUtf8(cary[i][1]));
        n.SBCar[i]->setCheckable(true);
        connect(n.SBCar[i], &QToolButton::clicked, this, [this] { zmenaCary(); });
    }
    n.CBBarvaCary = npn::seznam(n.PanelCary, "CBBarvaCary", barvy, "Barva čáry");
    n.SBSirkaCary = npn::prvek<QSpinBox>(n.PanelCary, "SBSirkaCary", "Šířka čáry");
    n.SBSirkaCary->setRange(1, 16);
    n.CBStylCary = npn::seznam(n.PanelCary, "CBStylCary", {"plná", "čárkovaná", "tečkovaná", "čerchovaná"}, "Styl čáry");
    // activated comes only from the user's choice, so setting a combo from code does not call the
    // handler. The spin box below differs: valueChanged also fires on setValue, which is why the
    // handlers test plnim.
    connect(n.CBBarvaCary, &QComboBox::activated, this, [this] { zmenaCary(); });
    connect(n.CBStylCary, &QComboBox::activated, this, [this] { zmenaCary(); });
    connect(n.SBSirkaCary, &QSpinBox::valueChanged, this, [this] { zmenaCary(); });

    n.PanelObdelniky = npn::panel(pruh, lay, "PanelObdelniky");
    n.CBRamBarvaVypl = npn::seznam(n.PanelObdelniky, "CBRamBarvaVypl", barvy + QStringList{"jiná barva..."}, "Barva výplně");
    n.CBRamStyl = npn::seznam(n.PanelObdelniky, "CBRamStyl",
                         {"plné", "prázdné", "vodorovné", "svislé", "šikmé F", "šikmé B", "svis/vod", "šikmé"}, "Styl výplně");
    n.CBRamBarvaOkr = npn::seznam(n.PanelObdelniky, "CBRamBarvaOkr", barvy, "Barva okraje");
    n.SERamSirOkr = npn::prvek<QSpinBox>(n.PanelObdelniky, "SERamSirOkr", "Šířka okraje");
    n.SERamSirOkr->setRange(0, 8);
    for (QComboBox* c : {n.CBRamBarvaVypl, n.CBRamStyl, n.CBRamBarvaOkr})
        connect(c, &QComboBox::activated, this, [this] { zmenaObdelniku(); });
    connect(n.SERamSirOkr, &QSpinBox::valueChanged, this, [this] { zmenaObdelniku(); });

    vytvorPanelyObrazu(pruh, lay);
}

// Continues vytvorPanelyNastroju and relies on FPanely being created there. It builds the picture,
// barcode, rich-text and drawing-area panels.
void TFormSestE::vytvorPanelyObrazu(QWidget* pruh, QHBoxLayout* lay)
{
    TPanelyNastroju& n = *FPanely;
    n.PanelObraz = npn::panel(pruh, lay, "PanelObraz");
    n.CBObrazFile = npn::prvek<QComboBox>(n.PanelObraz, "CBObrazFile", "Soubor obrázku");
    n.CBObrazFile->setEditable(true);
    n.CBObrazFile->setMinimumContentsLength(16);
    n.CBObrStretch = npn::volba(n.PanelObraz, "CBObrStretch", "Podle okna");
    n.CBObrPomer = npn::volba(n.PanelObraz, "CBObrPomer", "Zachovat poměr stran");
    n.CBObrVariable = npn::volba(n.PanelObraz, "CBObrVariable", "Povolit změnu");
    // The chosen text is passed by pointer and used only during the call. The check boxes pass
    // nullptr instead, which tells zmenaObrazu to leave the file alone.
    connect(n.CBObrazFile, &QComboBox::textActivated, this, [this](const QString& t) { zmenaObrazu(&t); });
    for (QCheckBox* c : {n.CBObrStretch, n.CBObrPomer, n.CBObrVariable})
        connect(c, &QCheckBox::clicked, this, [this] { zmenaObrazu(nullptr); });

    QStringList typy, sirky;
    NaplnTypyCarKodu(typy);
    NaplnSirkyModulu(sirky);
    n.PanelBarCode = npn::panel(pruh, lay, "PanelBarCode");
    n.CBTypBarCode = npn::seznam(n.PanelBarCode, "CBTypBarCode", typy, "Typ čárového kódu");
    n.CBCheckSum = npn::volba(n.PanelBarCode, "CBCheckSum", "Dopočítat kontrolní součet");
    n.CBSirkaBarCary = npn::seznam(n.PanelBarCode, "CBSirkaBarCary", sirky, "Relativní velikost ");
    n.CBBarText = npn::volba(n.PanelBarCode, "CBBarText", "Text");
    n.CBBarText->setToolTip(QStringLiteral("Tisknout text"));
    n.EditBarText = npn::prvek<QLineEdit>(n.PanelBarCode, "EditBarText", "Obsah čárového kódu");
    n.CBBarZ = npn::volba(n.PanelBarCode, "CBBarZ", "<>");
    for (QComboBox* c : {n.CBTypBarCode, n.CBSirkaBarCary})
        connect(c, &QComboBox::activated, this, [this] { zmenaCarovehoKodu(false); });
    for (QCheckBox* c : {n.CBCheckSum, n.CBBarText, n.CBBarZ})
        connect(c, &QCheckBox::clicked, this, [this] { zmenaCarovehoKodu(false); });
    // textEdited fires on each edit by the user but not on setText. Every keystroke therefore
    // updates the element without a history step, and Enter records one step for the whole text.
    connect(n.EditBarText, &QLineEdit::textEdited, this, [this] { zmenaCarovehoKodu(true); });
    connect(n.EditBarText, &QLineEdit::returnPressed, this, [this] {
        if (FAktivni && FAktivni->Typ() == 12) ZaznamenejZmenu(npn::ZmenaTextu);
    });

    n.PanelRtf = npn::panel(pruh, lay, "PanelRtf");
    const char* const hrany[4][3] = {{"SBCarR1", "▏", "Levá čára"}, {"SBCarR2", "▔", "Horní čára"},
                                     {"SBCarR3", "▕", "Pravá čára"}, {"SBCarR4", "▁", "Spodní čára"}};
    // As with the line buttons, the position in hrany is the bit number: left 1, top 2, right 4,
    // bottom 8.
    for (size_t i = 0; i < 4; ++i) {
        n.SBCarR[i] = npn::prvek<QToolButton>(n.PanelRtf, hrany[i][0], hrany[i][2]);
        n.SBCarR[i]->setText(QString::fromUtf8(hrany[i][1]));
        n.SBCarR[i]->setCheckable(true);
        connect(n.SBCarR[i], &QToolButton::clicked, this, [this] { zmenaRtf(); });
    }
    n.CbZarBlok = npn::volba(n.PanelRtf, "CbZarBlok", "Zarovnávat do bloku");
    n.CbPromVys = npn::volba(n.PanelRtf, "CbPromVys", "Proměnná výška");
    for (QCheckBox* c : {n.CbZarBlok, n.CbPromVys}) connect(c, &QCheckBox::clicked, this, [this] { zmenaRtf(); });

    n.PanelPaintBox = npn::panel(pruh, lay, "PanelPaintBox");
    npn::prvek<QLabel>(n.PanelPaintBox, "LabelPaintBoxIndex")->setText(QStringLiteral("Index:"));
    n.EPaintBoxIndex = npn::prvek<QLineEdit>(n.PanelPaintBox, "EPaintBoxIndex");
    npn::prvek<QLabel>(n.PanelPaintBox, "LabelPaintBoxZoom")->setText(QStringLiteral("Zoom:"));
    n.EPaintBoxZoom = npn::prvek<QLineEdit>(n.PanelPaintBox, "EPaintBoxZoom");
    n.CbPaintBoxVariable = npn::volba(n.PanelPaintBox, "CbPaintBoxVariable", "Proměnná výška");
    // editingFinished also fires when the field merely loses focus, so zmenaKresliciPlochy
    // compares the values before it records anything.
    for (QLineEdit* e : {n.EPaintBoxIndex, n.EPaintBoxZoom})
        connect(e, &QLineEdit::editingFinished, this, [this] { zmenaKresliciPlochy(); });
    connect(n.CbPaintBoxVariable, &QCheckBox::clicked, this, [this] { zmenaKresliciPlochy(); });
}

// Chooses the panel by the type of the active element and copies the element's values into it. A
// data item (type 2) borrows the picture panel when it is graphic and the rich-text panel when it
// is RTF; the graphic test wins if both hold.
void TFormSestE::zobrazPanelyNastroju()
{
    if (!FPanely) return;
    TPanelyNastroju& n = *FPanely;
    // Type 0 stands for no active element. It matches no panel, so all are hidden before the early
    // return, and the && chains below never touch a null FAktivni.
    const int druh = FAktivni ? FAktivni->Typ() : 0;
    const bool obrazPolozky = druh == 2 && FAktivni->Ps()->IsGraphic();
    const bool rtfPolozky = druh == 2 && !obrazPolozky && FAktivni->Ps()->IsRTF();
    n.PanelRtf->setVisible(rtfPolozky);
    n.PanelCary->setVisible(druh == 7);
    n.PanelObdelniky->setVisible(druh >= 8 && druh <= 10);
    n.PanelObraz->setVisible(druh == 11 || obrazPolozky);
    n.PanelBarCode->setVisible(druh == 12);
    n.PanelPaintBox->setVisible(druh == 13);
    if (!FAktivni) return;
    // While plnim is set the change handlers return at once. Without it setValue on a spin box
    // would write the half-filled panel back into the element and add a history step.
    n.plnim = true;
    const TSiReportElement& e = *FAktivni->Ps();
    if (druh == 7) {
        const bool bity[7] = {e.Leva(), e.Horni(), e.Prava(), e.Spodni(), e.LsPh(), e.LhPs(), e.Kruznice()};
        for (size_t i = 0; i < 7; ++i) n.SBCar[i]->setChecked(bity[i]);
        n.CBBarvaCary->setCurrentIndex(std::clamp(VratIndexBarvy(e.FBarvaCary), 0, 15));
        n.CBStylCary->setCurrentIndex(std::clamp(e.StylCary(), 0, 3));
        n.SBSirkaCary->setValue(e.SirkaCary());
    } else if (druh >= 8 && druh <= 10) {
        // A fill colour outside the sixteen listed ones is kept in FABarvaVypl and shown as "jiná
        // barva...". If the user then changes only the fill style, zmenaObdelniku writes that same
        // colour back instead of losing it.
        const int vypl = VratIndexBarvy(e.FBarvaVypl);
        if (vypl < 0 || vypl > 15) n.FABarvaVypl = e.FBarvaVypl;
        n.CBRamBarvaVypl->setCurrentIndex(vypl >= 0 && vypl <= 15 ? vypl : npn::JinaBarva);
        n.CBRamStyl->setCurrentIndex(std::clamp(e.FStylVypl, 0, 7));
        n.CBRamBarvaOkr->setCurrentIndex(std::clamp(VratIndexBarvy(e.FBarvaCary), 0, 15));
        n.SERamSirOkr->setValue(e.SirkaCary());
    } else if (druh == 11 || obrazPolozky) {
        // Only a picture element has a file of its own. For a graphic data item the box is emptied
        // and disabled, and the "Povolit změnu" option is hidden.
        n.CBObrazFile->setEditText(druh == 11 ? QFileInfo(e.Format()).fileName() : QString());
        n.CBObrazFile->setEnabled(druh == 11);
        n.CBObrStretch->setChecked(e.Stretch());
        n.CBObrPomer->setChecked(e.PomerStran());
        // Keeping the aspect ratio is offered only while stretching is on; zmenaObrazu repeats
        // this rule after each click.
        n.CBObrPomer->setVisible(e.Stretch());
        n.CBObrVariable->setChecked(druh == 11 && e.VariableImage());
        n.CBObrVariable->setVisible(druh == 11);
    } else if (rtfPolozky) {
        const bool bity[4] = {e.Leva(), e.Horni(), e.Prava(), e.Spodni()};
        for (size_t i = 0; i < 4; ++i) n.SBCarR[i]->setChecked(bity[i]);
        n.CbZarBlok->setChecked(e.ZarovBlo());
        n.CbPromVys->setChecked(e.VariableHeight());
    } else if (druh == 12) {
        n.EditBarText->setText(e.Format());
        // A stored kind outside the combo's entries is shown as EAN13. The element itself keeps
        // its value until the user changes something in the panel.
        n.CBTypBarCode->setCurrentIndex(e.StylCary() >= 0 && e.StylCary() < n.CBTypBarCode->count() ? e.StylCary() : int(ckEAN13));
        // findText returns -1 for a width that is not in the list, and the first entry is then
        // shown.
        n.CBSirkaBarCary->setCurrentIndex(std::max(0, n.CBSirkaBarCary->findText(VratTextSirkyModulu(e.SirkaCary()))));
        // A barcode reuses the flags that mean diagonals and circle on a line: check digit,
        // printed text and the "<>" option. zmenaCarovehoKodu writes them as masks 16, 32 and 64.
        n.CBCheckSum->setChecked(e.LsPh());
        n.CBBarText->setChecked(e.LhPs());
        n.CBBarZ->setChecked(e.Kruznice());
    } else if (druh == 13) {
        n.EPaintBoxIndex->setText(QString::number(e.Index));
        n.EPaintBoxZoom->setText(QString::number(e.FStylVypl));
        n.CbPaintBoxVariable->setChecked(e.Kruznice());
    }
    n.plnim = false;
}

// Returns the elements a panel change applies to, limited to types od to po. The active element
// must itself be in the range, otherwise the result is empty; in a multiple selection the elements
// of other types are skipped.
QList<TSesPrvek*> TFormSestE::prvkyPanelu(int od, int po) const
{
    QList<TSesPrvek*> r;
    if (!FAktivni || FAktivni->Typ() < od || FAktivni->Typ() > po) return r;
    if (!FAktivni->FViceVybr) return {FAktivni};
    for (TSesPrvek* p : vybrane())
        if (p->Typ() >= od && p->Typ() <= po) r << p;
    return r;
}

// Each selected line takes all the values of the panel, not just the one changed, so a multiple
// selection ends up uniform. The whole change is one history step.
void TFormSestE::zmenaCary()
{
    TPanelyNastroju& n = *FPanely;
    const QList<TSesPrvek*> prvky = prvkyPanelu(7, 7);
    if (n.plnim || prvky.isEmpty()) return;
    // a line wider than 1 is solid
    if (n.SBSirkaCary->value() > 1) n.CBStylCary->setCurrentIndex(0);
    for (TSesPrvek* p : prvky) {
        TSiReportElement& e = *p->Ps();
        // The low seven bits are rebuilt from the buttons and the higher ones kept. With FOkraj
        // 131 and only the left and bottom buttons down, 131 & ~127 is 128, and adding 1 and 8
        // gives 137.
        int okraj = e.FOkraj & ~127;
        for (size_t i = 0; i < 7; ++i)
            if (n.SBCar[i]->isChecked()) okraj |= 1 << i;
        e.FOkraj = okraj;
        e.FBarvaCary = VratBarvu(n.CBBarvaCary->currentIndex());
        e.setStylCary(n.CBStylCary->currentIndex());
        e.setSirkaCary(n.SBSirkaCary->value());
        p->update();
    }
    ZaznamenejZmenu(npn::ZmenaNastaveni);
}

// Works like zmenaCary for types 8 to 10: the fill, the frame colour and the frame width are all
// written to every selected shape, then recorded once.
void TFormSestE::zmenaObdelniku()
{
    TPanelyNastroju& n = *FPanely;
    const QList<TSesPrvek*> prvky = prvkyPanelu(8, 10);
    if (n.plnim || prvky.isEmpty()) return;
    const int vypl = n.CBRamBarvaVypl->currentIndex();
    for (TSesPrvek* p : prvky) {
        TSiReportElement& e = *p->Ps();
        // The extra entry has no colour of its own to look up, so it takes the one remembered when
        // the panel was last filled.
        e.FBarvaVypl = vypl == npn::JinaBarva ? n.FABarvaVypl : VratBarvu(vypl);
        e.FStylVypl = n.CBRamStyl->currentIndex();
        e.FBarvaCary = VratBarvu(n.CBRamBarvaOkr->currentIndex());
        e.setSirkaCary(n.SERamSirOkr->value());
        p->update();
    }
    ZaznamenejZmenu(npn::ZmenaNastaveni);
}

void TFormSestE::zmenaObrazu(const QString* soubor)
{
    TPanelyNastroju& n = *FPanely;
    // The panel's visibility replaces a type test here, because the panel serves both type 11 and
    // graphic data items.
    if (n.plnim || !FAktivni || !n.PanelObraz->isVisible()) return;
    TSiReportElement& e = *FAktivni->Ps();
    if (soubor && e.Typ == 11) {
        // the pictures lie beside the report's template
        const QString slozka = QFileInfo(FSestava.CestaSouboru()).path();
        // A report path without a folder makes QFileInfo::path() return ".", and the name is then
        // stored bare. With a report in /data, "logo.bmp" is stored as "/data/logo.bmp".
        e.setObrazFile(slozka.isEmpty() || slozka == QLatin1String(".") ? *soubor : slozka + QLatin1Char('/') + *soubor);
    }
    npn::nastavBit(e.FOkraj, 16, n.CBObrStretch->isChecked());
    npn::nastavBit(e.FOkraj, 32, n.CBObrPomer->isChecked());
    // For a graphic data item bit 64 is left as it was, since its check box is hidden and
    // unchecked for that element.
    if (e.Typ == 11) npn::nastavBit(e.FOkraj, 64, n.CBObrVariable->isChecked());
    n.CBObrPomer->setVisible(n.CBObrStretch->isChecked());
    FAktivni->update();
    ZaznamenejZmenu(npn::ZmenaNastaveni);
}

void TFormSestE::zmenaRtf()
{
    TPanelyNastroju& n = *FPanely;
    if (n.plnim || !FAktivni || !n.PanelRtf->isVisible()) return;
    TSiReportElement& e = *FAktivni->Ps();
    // Only the four edge bits are replaced. With FOkraj 35 and just the right edge pressed, 35 &
    // ~15 is 32, and adding 4 gives 36.
    int okraj = e.FOkraj & ~15;
    for (size_t i = 0; i < 4; ++i)
        if (n.SBCarR[i]->isChecked()) okraj |= 1 << i;
    e.FOkraj = okraj;
    // The two setters run after FOkraj has been assigned; called earlier, any bit they set in it
    // would be overwritten by the local copy.
    e.setZarovBlo(n.CbZarBlok->isChecked());
    e.setVariableHeight(n.CbPromVys->isChecked());
    FAktivni->update();
    ZaznamenejZmenu(npn::ZmenaNastaveni);
}

// jenText separates typing from the other controls: typing stores just the expression and leaves
// the history to Enter, while the rest writes the kind, width and three flags and records a step
// at once.
void TFormSestE::zmenaCarovehoKodu(bool jenText)
{
    TPanelyNastroju& n = *FPanely;
    if (n.plnim || !FAktivni || FAktivni->Typ() != 12) return;
    TSiReportElement& e = *FAktivni->Ps();
    if (jenText) {
        // the text is recorded on Enter
        e.setBarCodeExpresion(n.EditBarText->text());
        FAktivni->update();
        return;
    }
    // A combo with no current entry gives -1, which is stored as kind 0.
    e.setStylCary(std::max(0, n.CBTypBarCode->currentIndex()));
    e.setSirkaCary(VratSirkuModulu(n.CBSirkaBarCary->currentIndex()));
    npn::nastavBit(e.FOkraj, 16, n.CBCheckSum->isChecked());
    npn::nastavBit(e.FOkraj, 32, n.CBBarText->isChecked());
    npn::nastavBit(e.FOkraj, 64, n.CBBarZ->isChecked());
    FAktivni->update();
    ZaznamenejZmenu(npn::ZmenaNastaveni);
}

// Reads the index and zoom as free text, brings them into range, and records a step only when
// something differs from the element.
void TFormSestE::zmenaKresliciPlochy()
{
    TPanelyNastroju& n = *FPanely;
    if (n.plnim || !FAktivni || FAktivni->Typ() != 13) return;
    TSiReportElement& e = *FAktivni->Ps();
    bool ok = false;
    // Text that is not a whole number, or is too large for int, gives index 0.
    int index = n.EPaintBoxIndex->text().trimmed().toInt(&ok);
    if (!ok) index = 0;
    // ok is set afresh by this second conversion. "9" becomes 6, "0" becomes 1, and "abc" also
    // becomes 1.
    int zoom = n.EPaintBoxZoom->text().trimmed().toInt(&ok);
    zoom = ok ? std::clamp(zoom, 1, 6) : 1;
    const bool vyska = n.CbPaintBoxVariable->isChecked();
    // Leaving a field without changing it ends here, so moving the focus through the panel adds no
    // history steps.
    if (e.Index == index && e.FStylVypl == zoom && e.Kruznice() == vyska) return;
    // a new index or zoom draws the area anew
    if (e.Index != index || e.FStylVypl != zoom) npn::nastavBit(e.FOkraj, 16, true);
    e.Index = index;
    e.FStylVypl = zoom;
    npn::nastavBit(e.FOkraj, 64, vyska);
    // Shows the value really stored, for instance 6 after typing 9. setText does not emit
    // editingFinished, so the handler is not entered again.
    n.EPaintBoxZoom->setText(QString::number(zoom));
    FAktivni->update();
    ZaznamenejZmenu(npn::ZmenaNastaveni);
}
