// The designer and the report's data: printing the design as it stands,
// moving through the data rows so that the elements show the values of the
// row, the measuring unit of the size fields and of the mouse position, the
// group and detail choosers of the palette, and references turned into names.
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/navrh/tformseste.h"
#include "reports/tradekfunkce.h"
#include "reports/tsestavatyp.h"
#include "reports/tsireportelement.h"
#include "reports/vystupy.h"

namespace navrh_data {

// Kinds of change handed to ZaznamenejZmenu: this one when another unit is picked in the combo
// box, the next one when references are turned into names.
constexpr int ZmenaJednotek = 16;
constexpr int ZmenaNastaveniPrvku = 14;

// The position of the mouse in a unit, as the coordinate panel shows it.
QString souradniceVJednotkach(int x, int y, int jednotky)
{
    // The converted values are read as hundredths for cm and inch, tenths for pica, whole points
    // and tens of twips. A converted 254 therefore shows as 2.54 in unit 1 and 25.4 in unit 2, and
    // a converted 12 as 120 in unit 4. Unit 0 and unknown units fall to inches.
    const double vx = PrevedNaJednotky(x, jednotky), vy = PrevedNaJednotky(y, jednotky);
    switch (jednotky) {
    case 1: return QString::asprintf("[%5.2f;%5.2f] cm", vx / 100.0, vy / 100.0);
    case 2: return QString::asprintf("[%5.1f;%5.1f] pica", vx / 10.0, vy / 10.0);
    case 3: return QString::asprintf("[%5.0f;%5.0f] point", vx, vy);
    case 4: return QString::asprintf("[%5.0f;%5.0f] twip", vx * 10.0, vy * 10.0);
    default: return QString::asprintf("[%5.2f;%5.2f] inch", vx / 100.0, vy / 100.0);
    }
}

} // namespace navrh_data

using namespace navrh_data;

// Needs the palette pages and the element strip FObjekty to exist already, because the controls
// are spread over them and the given layout.
void TFormSestE::vytvorData(QWidget* pruh, QHBoxLayout* lay)
{
    FCbVyberSkup = new QComboBox(pruh);
    FCbVyberSkup->setObjectName(QStringLiteral("CbVyberSkup"));
    FCbVyberSkup->setToolTip(QStringLiteral("Skupina pro číslo řádku a číslo skupiny"));
    strankaPalety(1)->addWidget(FCbVyberSkup);
    FCbVyberDetail = new QComboBox(pruh);
    FCbVyberDetail->setObjectName(QStringLiteral("CbVyberDetail"));
    // The label counts from 1 but the entry's position is the detail's index from 0: entry 0 reads
    // "Detail 1".
    for (int i = 0; i < FSestava.Detaily().Count(); ++i)
        FCbVyberDetail->addItem(QStringLiteral("Detail %1: %2").arg(i + 1).arg(FSestava.Detaily().Detail(i)->Popis()));
    strankaPalety(4)->addWidget(FCbVyberDetail);
    FComboBoxUnits = new QComboBox(pruh);
    FComboBoxUnits->setObjectName(QStringLiteral("ComboBoxUnits"));
    for (int i = 0; i < MeasuringUnitCount; ++i) FComboBoxUnits->addItem(measuringUnitLabel(i));
    // Clamping keeps an entry selected even when the report holds a unit outside the list; the
    // report's own value is not changed by it.
    FComboBoxUnits->setCurrentIndex(std::clamp(FSestava.FJednotky, 0, MeasuringUnitCount - 1));
    lay->addWidget(FComboBoxUnits);
    // The activated signal comes only from the user's choice, so setting the box from
    // NastavJednotky records no step. Picking the unit already in effect returns early and leaves
    // the history alone; otherwise the step is recorded after the switch, with the new unit in
    // effect.
    connect(FComboBoxUnits, &QComboBox::activated, this, [this](int i) {
        if (i == FSestava.FJednotky) return;
        NastavJednotky(i);
        ZaznamenejZmenu(ZmenaJednotek);
    });
    // first, prior, next and last row of the report's data
    const char* const jmena[] = {"BtnF1", "BtnP1", "BtnN1", "BtnL1"};
    const char* const texty[] = {"|<", "<", ">", ">|"};
    const char* const hinty[] = {"První záznam", "Předchozí záznam", "Další záznam", "Poslední záznam"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(pruh);
        b->setObjectName(QString::fromLatin1(jmena[i]));
        b->setText(QString::fromLatin1(texty[i]));
        b->setToolTip(QString::fromUtf8(hinty[i]));
        lay->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, i] { PosunDat(i + 1); });
        FNavigace[size_t(i)] = b;
    }
    FSouradniceOdd = new QLabel(pruh);
    FSouradniceOdd->setObjectName(QStringLiteral("PanelSouradnicOdd"));
    FSouradniceXY = new QLabel(pruh);
    FSouradniceXY->setObjectName(QStringLiteral("PanelSouradnicXY"));
    // Room for a long coordinate text is reserved, so the strip does not shift as the numbers
    // under the mouse grow and shrink.
    FSouradniceXY->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("[00000.00;00000.00] point")));
    FObjekty->addWidget(FSouradniceOdd);
    FObjekty->addWidget(FSouradniceXY);
}

void TFormSestE::nastavSkupiny()
{
    const bool skupiny = FSkupiny.Count() > 0;
    for (const char* j : {"ActionRadSk", "ActionSkCis"})
        if (QAction* a = Akce(QString::fromLatin1(j))) a->setEnabled(skupiny);
    // Clearing and refilling would otherwise signal a changed choice for each intermediate state.
    // The earlier choice is not kept: the first group is selected again.
    const QSignalBlocker b(FCbVyberSkup);
    FCbVyberSkup->clear();
    for (int i = 1; i <= FSkupiny.Count(); ++i) FCbVyberSkup->addItem(QStringLiteral("Skupina %1").arg(i));
    FCbVyberSkup->setEnabled(skupiny);
    if (skupiny) FCbVyberSkup->setCurrentIndex(0);
}

// ---------------------------------------------------------------- printing

void TFormSestE::DoDisablePrint()
{
    // The flag is needed beside the disabled action: TiskSestavy tests it first and returns before
    // reaching its end, where it enables the action again.
    FTiskZakazan = true;
    Akce(QStringLiteral("ActionPrint"))->setEnabled(false);
}

void TFormSestE::TiskSestavy()
{
    QAction* nahled = Akce(QStringLiteral("ActionPreview"));
    QAction* tisk = Akce(QStringLiteral("ActionPrint"));
    // The disabled action also stops a second call while a print is running, since it is enabled
    // again only at the end.
    if (FTiskZakazan || !tisk->isEnabled()) return;
    nahled->setEnabled(false);
    tisk->setEnabled(false);
    // the print takes the design as it stands; the report goes on with the template it had
    const TPredloha kopie = FSestava.Predloha();
    FSestava.setPredloha(NavrhDoRadku());
    if (FSestava.PripravPreview(true) == seOK) PrintPrepared(FSestava, FSestava.Vystup());
    // The template goes back whether or not the preparation succeeded, so printing never leaves
    // unrecorded edits of the sheet in the report.
    FSestava.setPredloha(kopie);
    setDataProvider(this);
    nahled->setEnabled(true);
    tisk->setEnabled(true);
    ObnovHodnotyPrvku();
}

// ---------------------------------------------------------------- data rows

void TFormSestE::PosunDat(int Smer)
{
    TStepResult r = srOK;
    // Relies on TStepDir numbering first, prior, next and last from 0: Smer 3 becomes value 2, the
    // next row. Other values of Smer go to the first row, unless the report prints a single
    // record; then nothing moves and the result stays srOK.
    if (Smer >= 1 && Smer <= 4) r = FSestava.ZmenaDat(TStepDir(Smer - 1));
    else if (!FSestava.FTiskJedenZaznam) r = FSestava.ZmenaDat(sdFirst);
    // srBoth means both ends at once, as with a single row, and turns all four buttons off. srBof
    // turns off only the first two, srEof only the last two.
    const bool zacatek = r == srBof || r == srBoth, konec = r == srEof || r == srBoth;
    FNavigace[0]->setEnabled(!zacatek);
    FNavigace[1]->setEnabled(!zacatek);
    FNavigace[2]->setEnabled(!konec);
    FNavigace[3]->setEnabled(!konec);
    // the report took the slot back when it read the row
    setDataProvider(this);
    ObnovHodnotyPrvku();
}

void TFormSestE::ObnovHodnotyPrvku()
{
    try {
        // The functions are computed before the elements are repainted, because function elements
        // (type 6) get no value from obnovHodnotu, only a repaint.
        FSestava.Funkce.VypoctiVsechnyFunkce();
    } catch (...) {
        // a function that cannot be computed on this row shows what it had
    }
    for (int i = 0; i < FPapir->PocetPrvku(); ++i) {
        TSesPrvek* p = FPapir->GetPrvek(i);
        obnovHodnotu(p);
        if (p->Typ() == 2 || p->Typ() == 5 || p->Typ() == 6) p->update();
    }
}

void TFormSestE::obnovHodnotu(TSesPrvek* p)
{
    TSiReportElement& e = *p->Ps();
    try {
        // a data item shows the row's value (a picture item its picture), a print variable its value now
        if (e.Typ == 2) {
            // The value is read before the picture, so a failure in either one ends in the handler
            // and leaves the element with a cleared value. The error stays with this element and
            // the loop over the others goes on.
            e.Hodnota = FSestava.PolozkaAsCalc(e.Index);
            if (e.IsGraphic()) e.setPicture(FSestava.PolozkaAsGraphic(e.Index));
        } else if (e.Typ == 5) {
            e.Hodnota = FSestava.VariableAsCalc(e.Index);
        }
    } catch (...) {
        e.Hodnota.clear();
        e.Hodnota.U = true;
    }
}

// Errors from the report do not reach the expression being evaluated: it gets a cleared value with
// U set and the return code 0.
int TFormSestE::PoskytniData(int code, TCalcType& value)
{
    try {
        return FSestava.PoskytniData(code, value);
    } catch (...) {
        value.clear();
        value.U = true;
        return 0;
    }
}

// ---------------------------------------------------------------- units and coordinates

QString TFormSestE::delkaNaText(int delka) const { return PrevedDelkuNaText(delka, FSestava.FJednotky); }

void TFormSestE::NastavJednotky(int u)
{
    // Records no history step itself; that is left to the caller.
    if (u < 0 || u >= MeasuringUnitCount || u == FSestava.FJednotky) return;
    for (QLineEdit* e : {FEditX, FEditY, FEditW, FEditH}) {
        if (e->text().isEmpty()) continue;
        // The text must be read in the old unit and written in the new one, so FJednotky changes
        // only after this loop. Empty fields stay empty.
        const int delka = PrevedTextNaDelku(e->text(), 0, FSestava.FJednotky);
        e->setText(PrevedDelkuNaText(delka, u));
    }
    FSestava.FJednotky = u;
    {
        const QSignalBlocker b(FComboBoxUnits);
        FComboBoxUnits->setCurrentIndex(u);
    }
    NastavRastry();
}

void TFormSestE::zobrazSouradnice(int x, int y)
{
    // A -1 in either coordinate means there is no position to show; the rulers are then not marked
    // anew.
    if (x == -1 || y == -1) {
        FSouradniceXY->clear();
        return;
    }
    FSouradniceXY->setText(souradniceVJednotkach(x, y, FSestava.FJednotky));
    oznacPravitka(x, y);
}

// ---------------------------------------------------------------- references by name

void TFormSestE::PresmerujOdkazy()
{
    // Names differing only in case count as equal, so "Suma" and "SUMA" make the naming ambiguous.
    // Function elements then keep their references as they are, while data items are still
    // redirected after the warning.
    bool jednoznacne = true;
    for (int i = 0; i < FSestava.Funkce.Count() && jednoznacne; ++i)
        for (int j = i + 1; j < FSestava.Funkce.Count(); ++j)
            if (FSestava.Funkce.Funkce(i)->Nazev().compare(FSestava.Funkce.Funkce(j)->Nazev(), Qt::CaseInsensitive) == 0) {
                jednoznacne = false;
                break;
            }
    if (!jednoznacne) ui::WarningBox(QStringLiteral("Pojmenování funkcí není jednoznačné."), QStringLiteral("Varování"));
    for (int i = 0; i < FPapir->PocetPrvku(); ++i) {
        TSiReportElement* e = FPapir->GetPrvek(i)->Ps();
        // Only an index within the report's items is turned into a name: with 10 items, 0 to 9
        // qualify and an element with index 10 is left unchanged.
        if ((e->Typ == 2 || e->Typ == 3) && e->Index >= 0 && e->Index < FSestava.PocetPolozek())
            e->setIdent(FSestava.NazevPolozky(e->Index));
        else if (e->Typ == 6 && jednoznacne)
            if (const TRadekFunkce* f = FSestava.Funkce.Funkce(e->Index)) e->setIdent(f->Nazev());
    }
    // One step covers the whole pass, so a single undo takes back all the redirected references.
    ZaznamenejZmenu(ZmenaNastaveniPrvku);
}
