/*
 * Builds the tabbed settings dialog of the report designer and moves values between its widgets
 * and the shared TKonfigurace object. The constructor creates the pages; SetSestava then loads the
 * ini file of the bound report and fills the widgets, and accept copies them back and saves.
 * FUnits names the unit in which the two default-size fields are currently written, and FVzor
 * holds the font for new elements until accept stores it. Changes of size, font or alignment end
 * in ImplChange, which lays out the sample again. Storno writes nothing back, but what SetSestava
 * loaded stays in the shared object.
 */
#include "reports/navrh/tsestkonfigdlg.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "reports/nastavenistrany.h"
#include "reports/navrh/konfigurace.h"
#include "reports/navrh/tdlgkonfprvku.h"
#include "reports/reportini.h"
#include "reports/tsestavatyp.h"

namespace navrh_konfdlg {

// The caption is read as UTF-8 because it holds Czech letters; the object name is plain Latin-1.
// The parent owns the box.
QCheckBox* volba(QWidget* rodic, const char* jmeno, const char* text)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), rodic);
    c->setObjectName(QString::fromLatin1(jmeno));
    return c;
}

QLineEdit* pole(QWidget* rodic, const char* jmeno)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QString::fromLatin1(jmeno));
    return e;
}

// A whole number within its bounds, else the default.
int cislo(const QLineEdit* e, int od, int po, int dflt)
{
    // With the bounds 1 to MaxRastr and the default 8, the texts "0" and "abc" and an empty field
    // all give 8.
    bool ok = false;
    const int v = e->text().trimmed().toInt(&ok);
    return ok && v >= od && v <= po ? v : dflt;
}

// A length typed in the unit, within the bounds of an element, else the default.
int delka(const QLineEdit* e, int jednotky, int dflt)
{
    // This conversion only tests that the text is a whole number, so "2.5" or an empty field gives
    // the default at once. The bounds are applied later, to the converted length and not to the
    // number typed.
    bool ok = false;
    e->text().trimmed().toInt(&ok);
    if (!ok) return dflt;
    const int v = PrevedTextNaDelku(e->text().trimmed(), dflt, jednotky);
    return v >= 1 && v <= MaxRozmerPrvku ? v : dflt;
}

// A label's position is the unit's number, so the index of ComboBoxUnits serves directly as FUnits
// and UseUnits.
QStringList jednotky()
{
    QStringList l;
    for (int i = 0; i < MeasuringUnitCount; ++i) l << measuringUnitLabel(i);
    return l;
}

} // namespace navrh_konfdlg

TSestKonfigDlg::TSestKonfigDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Prostředí editoru sestav"));
    setObjectName(QStringLiteral("SestKonfigDlg"));
    auto* hlavni = new QVBoxLayout(this);
    // The order of the tabs matters: accept selects page 0 to show the undo field, so Prostředí
    // has to stay first. The pages are created without a parent because addTab hands them to the
    // tab widget.
    Stranky = new QTabWidget(this);
    Stranky->setObjectName(QStringLiteral("PageControl"));
    Stranky->addTab(vytvorProstredi(), QStringLiteral("Prostředí"));
    Stranky->addTab(vytvorRastr(), QStringLiteral("Rastr"));
    Stranky->addTab(vytvorPredvolby(), QStringLiteral("Předvolby"));
    auto* oKnihovne = new QWidget;
    auto* ok1 = new QVBoxLayout(oKnihovne);
    ok1->addWidget(new QLabel(QStringLiteral("Generátor tiskových sestav Velor"), oKnihovne));
    LabelVerze = new QLabel(VratVerziGeneratoru(), oKnihovne);
    LabelVerze->setObjectName(QStringLiteral("LabelVerze"));
    ok1->addWidget(LabelVerze);
    ok1->addStretch();
    Stranky->addTab(oKnihovne, QStringLiteral("O knihovně Velor"));
    hlavni->addWidget(Stranky, 1);

    auto* tlacitka = new QHBoxLayout;
    ButtonTiskarna = new QPushButton(QStringLiteral("&Tiskárna.."), this);
    ButtonTiskarna->setObjectName(QStringLiteral("ButtonTiskarna"));
    // An auto-default button takes over Enter while it has the focus; switched off here, Enter
    // does not open the printer settings in place of Konec.
    ButtonTiskarna->setAutoDefault(false);
    connect(ButtonTiskarna, &QPushButton::clicked, this, [this] { VlastnostiTiskarny(this); });
    tlacitka->addWidget(ButtonTiskarna);
    tlacitka->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&Konec"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    ok->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("ButtonCancel"));
    // accept is virtual, so the click reaches the override below with its check and saving; reject
    // is not overridden and just closes the dialog.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
    Stranky->setCurrentIndex(0);
}

QWidget* TSestKonfigDlg::vytvorProstredi()
{
    using namespace navrh_konfdlg;
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Prostředí editoru:"), w);
    auto* f = new QFormLayout(g);
    EditPocetUndo = pole(g, "EditPocetUndo");
    f->addRow(QStringLiteral("Maximální počet kroků sledování změn:"), EditPocetUndo);
    f->addRow(CBMazaniJedne = volba(g, "CBMazaniJedne", "Potvrdit mazání jednoho prvku"));
    f->addRow(CBMazaniVice = volba(g, "CBMazaniVice", "Potvrdit mazání více prvků"));
    f->addRow(CBUndoSave = volba(g, "CBUndoSave", "Sledovat změny i po uložení na disk"));
    f->addRow(CBVyberZeSeznamu = volba(g, "CBVyberZeSeznamu", "Zobrazit strom prvků předlohy"));
    f->addRow(CbPouzivatPopisy = volba(g, "CbPouzivatPopisy", "Místo názvů položek používat popisy"));
    f->addRow(CbPismaAbeceda = volba(g, "CbPismaAbeceda", "Nabídku písem řadit podle abecedy"));
    f->addRow(CBPosunMimo = volba(g, "CBPosunMimo", "Povolit přesun prvku mimo oddíl"));
    v->addWidget(g);
    v->addStretch();
    return w;
}

QWidget* TSestKonfigDlg::vytvorRastr()
{
    using namespace navrh_konfdlg;
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Rastr editoru předloh:"), w);
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Rastr X:"), EditRastrX = pole(g, "EditRastrX"));
    f->addRow(QStringLiteral("Rastr Y:"), EditRastrY = pole(g, "EditRastrY"));
    f->addRow(CBZobrRastr = volba(g, "CBZobrRastr", "Zobrazovat rastr"));
    f->addRow(CBZarovRastr = volba(g, "CBZarovRastr", "Zarovnávat do rastru"));
    ComboBoxUnits = new QComboBox(g);
    ComboBoxUnits->setObjectName(QStringLiteral("ComboBoxUnits"));
    ComboBoxUnits->addItems(jednotky());
    f->addRow(QStringLiteral("Výchozí měrné jednotky:"), ComboBoxUnits);
    // Connected after the labels are in, because the first item added to an empty combo box
    // becomes current and would call zmenaJednotek while EImplW and EImplH do not exist yet.
    connect(ComboBoxUnits, &QComboBox::currentIndexChanged, this, [this](int i) { zmenaJednotek(i); });
    v->addWidget(g);
    auto* p = new QGroupBox(QStringLiteral("Pravítka:"), w);
    auto* fp = new QVBoxLayout(p);
    fp->addWidget(CbShowRulersLR = volba(p, "CbShowRulersLR", "Zobrazit svislá pravítka vzdáleností"));
    fp->addWidget(CbShowRulersTB = volba(p, "CbShowRulersTB", "Zobrazit vodorovná pravítka vzdáleností"));
    fp->addWidget(CbTrackingHorizontal = volba(p, "CbTrackingHorizontal", "Překreslovat běhen vodorovného posuvu"));
    fp->addWidget(CbTrackingVertical = volba(p, "CbTrackingVertical", "Překreslovat během svislého posuvu"));
    v->addWidget(p);
    v->addStretch();
    return w;
}

QWidget* TSestKonfigDlg::vytvorPredvolby()
{
    using namespace navrh_konfdlg;
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    auto* g = new QGroupBox(QStringLiteral("Počáteční vlastnosti vkládaných položek:"), w);
    auto* f = new QFormLayout(g);
    f->addRow(QStringLiteral("Šířka položky:"), EImplW = pole(g, "EImplW"));
    f->addRow(QStringLiteral("Výška položky:"), EImplH = pole(g, "EImplH"));
    SBPismo = new QPushButton(QStringLiteral("Předvolené písmo ..."), g);
    SBPismo->setObjectName(QStringLiteral("SBPismo"));
    SBPismo->setAutoDefault(false);
    connect(SBPismo, &QPushButton::clicked, this, [this] { vyberPismo(); });
    f->addRow(SBPismo);
    // The order is the stored code: 0 left, 1 right, 2 centred, as ImplChange tests it. Both combo
    // boxes use it, and accept saves the bare index.
    const QStringList zarovnani{QStringLiteral("Vlevo"), QStringLiteral("Vpravo"), QStringLiteral("Uprostřed")};
    CBZarov = new QComboBox(g);
    CBZarov->setObjectName(QStringLiteral("CBZarov"));
    CBZarov->addItems(zarovnani);
    f->addRow(QStringLiteral("Zarovnání textu:"), CBZarov);
    CBZarovCi = new QComboBox(g);
    CBZarovCi->setObjectName(QStringLiteral("CBZarovCi"));
    CBZarovCi->addItems(zarovnani);
    f->addRow(QStringLiteral("Zarovnání čísel:"), CBZarovCi);
    PanelUkazky = new QWidget(g);
    PanelUkazky->setObjectName(QStringLiteral("PanelUkazky"));
    PanelUkazky->setAutoFillBackground(true);
    PanelUkazky->setStyleSheet(QStringLiteral("background: white"));
    PanelUkazky->setMinimumSize(260, 80);
    // The label is in no layout; ImplChange places it by hand inside the panel.
    SesLabel = new QLabel(QStringLiteral("ÁBČDábčd"), PanelUkazky);
    SesLabel->setObjectName(QStringLiteral("SesLabel"));
    f->addRow(PanelUkazky);
    f->addRow(CBSledPodle = volba(g, "CBSledPodle", "Sledovat podle názvu"));
    v->addWidget(g);
    v->addStretch();
    // Connected last, since ImplChange reads both fields, CBZarov and the sample, which all have
    // to exist by then.
    for (QLineEdit* e : {EImplW, EImplH}) connect(e, &QLineEdit::textChanged, this, [this] { ImplChange(); });
    for (QComboBox* c : {CBZarov, CBZarovCi})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { ImplChange(); });
    return w;
}

void TSestKonfigDlg::setVzorPisma(const ReportFont& f)
{
    // The font is kept as chosen and the replacement is made on a copy that only draws the sample,
    // so accept saves the chosen family.
    FVzor = f;
    ReportFont obraz = f;
    NahradRomanPismo(obraz);
    SesLabel->setFont(obraz.font);
    QPalette pal = SesLabel->palette();
    pal.setColor(QPalette::WindowText, colourToQColor(obraz.color));
    SesLabel->setPalette(pal);
    ImplChange();
}

void TSestKonfigDlg::SetSestava(TSestavaTyp* ASestava)
{
    // The report is not owned, and accept uses it again, so it has to live until the dialog is
    // closed. With null nothing is loaded: the dialog shows what the shared object already holds,
    // and accept skips the saving.
    FSestava = ASestava;
    TKonfigurace& k = Konfigurace();
    if (FSestava) k.NactiKonfig(FSestava->IniFileName());
    // Set before the combo box, so that setCurrentIndex below finds the unit unchanged and
    // zmenaJednotek returns at once instead of converting whatever the size fields still hold. The
    // two fields are then filled in this same unit.
    FUnits = k.UseUnits;
    EditRastrX->setText(QString::number(k.RastrX));
    EditRastrY->setText(QString::number(k.RastrY));
    CBZobrRastr->setChecked(k.RastrZob);
    CBZarovRastr->setChecked(k.RastrZar);
    CBMazaniJedne->setChecked(k.MazJedn);
    CBMazaniVice->setChecked(k.MazVice);
    CBPosunMimo->setChecked(k.PosunMimo);
    EditPocetUndo->setText(QString::number(k.PocUndo));
    CBUndoSave->setChecked(k.UndoSave);
    CBVyberZeSeznamu->setChecked(k.ShowTree);
    CbShowRulersLR->setChecked(k.ShowRulLR);
    CbShowRulersTB->setChecked(k.ShowRulTB);
    CbTrackingHorizontal->setChecked(k.TrackingH);
    CbTrackingVertical->setChecked(k.TrackingV);
    ComboBoxUnits->setCurrentIndex(k.UseUnits);
    CBSledPodle->setChecked(k.SledPodle);
    CbPouzivatPopisy->setChecked(k.PopisyPol);
    CbPismaAbeceda->setChecked(k.PismaAbec);
    EImplW->setText(PrevedDelkuNaText(k.ImplW, FUnits));
    EImplH->setText(PrevedDelkuNaText(k.ImplH, FUnits));
    CBZarov->setCurrentIndex(k.ImplZar);
    CBZarovCi->setCurrentIndex(k.ImplZarCi);
    // The font is put together from its stored parts, and accept takes it apart the same way.
    // setVzorPisma comes after the sizes and alignments because it also lays out the sample from
    // them.
    ReportFont f;
    f.font = QFont(k.ImplFNa);
    f.font.setPointSize(k.ImplFH);
    NastavStylPisma(f.font, k.ImplFS);
    f.color = VratBarvu(k.ImplFBa);
    f.charset = k.ImplSkr;
    setVzorPisma(f);
    // The same index goes to the setting and to the design scale, so the two agree. It happens on
    // loading, so Storno does not bring the previous zoom back.
    k.ImplMer = 6;
    NastavMeritkoNavrhu(float(zoomFactor(6)));
}

void TSestKonfigDlg::ImplChange()
{
    // While a field holds text that is not a valid length, the sample uses 200 by 16.
    const int w = navrh_konfdlg::delka(EImplW, FUnits, 200), h = navrh_konfdlg::delka(EImplH, FUnits, 16);
    // Before the first layout the panel can still be smaller than its minimum size, hence the
    // larger of the two.
    const int pw = std::max(PanelUkazky->width(), PanelUkazky->minimumWidth());
    const int ph = std::max(PanelUkazky->height(), PanelUkazky->minimumHeight());
    const int sw = std::min(w, pw), sh = std::min(h, ph);
    // One unit of length is drawn as one pixel and cut to the panel. In a panel of 260 by 80, an
    // element of 200 by 16 starts at (260 - 200) / 2 = 30 and (80 - 16) / 2 = 32; one 400 wide is
    // cut to 260 and starts at 0.
    SesLabel->setGeometry((pw - sw) / 2, (ph - sh) / 2, sw, sh);
    const int z = CBZarov->currentIndex();
    SesLabel->setAlignment((z == 1 ? Qt::AlignRight : z == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TSestKonfigDlg::zmenaJednotek(int jednotky)
{
    // A combo box reports -1 when nothing is selected. The equality test is what SetSestava relies
    // on.
    if (jednotky == FUnits || jednotky < 0) return;
    for (QLineEdit* e : {EImplW, EImplH}) {
        // A field without a whole number keeps its text. Otherwise the number is read in the old
        // unit into a length, and that length is written in the new unit.
        bool ok = false;
        e->text().trimmed().toInt(&ok);
        if (ok) e->setText(PrevedDelkuNaText(PrevedTextNaDelku(e->text().trimmed(), 0, FUnits), jednotky));
    }
    // Changed only after both fields are converted, since it tells in which unit they were
    // written. Each setText has already run ImplChange with the old unit, so the call below
    // measures the sample again with the right one.
    FUnits = jednotky;
    ImplChange();
}

void TSestKonfigDlg::vyberPismo()
{
    TDlgKonfPrvku d(this);
    d.SetViewFont();
    d.SetFont(FVzor);
    // The font is taken over only on acceptance; setVzorPisma both stores it and refreshes the
    // sample.
    if (SpustDialog(d) == QDialog::Accepted) setVzorPisma(d.VFont);
}

void TSestKonfigDlg::accept()
{
    // Everything is checked before anything is taken: a field refused leaves the settings as they were.
    bool ok = false;
    const int undo = EditPocetUndo->text().trimmed().toInt(&ok);
    // A failed conversion gives 0, which would pass the limit, so ok is tested as well. MaxPocUndo
    // itself is accepted.
    if (!ok || undo > MaxPocUndo) {
        ui::WarningBox(QStringLiteral("Maximální počet kroků sledování změn: zadejte celé číslo nejvýše %1.")
                           .arg(MaxPocUndo));
        // The page is brought up first, because a field on a hidden tab cannot show the focus.
        // Returning without QDialog::accept keeps the dialog open.
        Stranky->setCurrentIndex(0);
        EditPocetUndo->setFocus();
        EditPocetUndo->selectAll();
        return;
    }
    using navrh_konfdlg::cislo;
    TKonfigurace& k = Konfigurace();
    // From here on nothing is refused: a number or length out of bounds takes its default, and a
    // combo box without a selection counts as 0.
    k.RastrX = cislo(EditRastrX, 1, MaxRastr, 8);
    k.RastrY = cislo(EditRastrY, 1, MaxRastr, 8);
    k.RastrZob = CBZobrRastr->isChecked();
    k.RastrZar = CBZarovRastr->isChecked();
    k.MazJedn = CBMazaniJedne->isChecked();
    k.MazVice = CBMazaniVice->isChecked();
    k.PosunMimo = CBPosunMimo->isChecked();
    k.PocUndo = undo;
    k.UndoSave = CBUndoSave->isChecked();
    k.ShowTree = CBVyberZeSeznamu->isChecked();
    k.ShowRulLR = CbShowRulersLR->isChecked();
    k.ShowRulTB = CbShowRulersTB->isChecked();
    k.TrackingH = CbTrackingHorizontal->isChecked();
    k.TrackingV = CbTrackingVertical->isChecked();
    k.UseUnits = std::max(ComboBoxUnits->currentIndex(), 0);
    k.SledPodle = CBSledPodle->isChecked();
    k.PopisyPol = CbPouzivatPopisy->isChecked();
    k.PismaAbec = CbPismaAbeceda->isChecked();
    // Read in FUnits, the unit the text is written in, which zmenaJednotek keeps in step with the
    // combo box.
    k.ImplW = navrh_konfdlg::delka(EImplW, FUnits, 200);
    k.ImplH = navrh_konfdlg::delka(EImplH, FUnits, 16);
    k.ImplZar = std::max(CBZarov->currentIndex(), 0);
    k.ImplZarCi = std::max(CBZarovCi->currentIndex(), 0);
    k.ImplFBa = VratIndexBarvy(FVzor.color);
    // pointSize is -1 for a font sized in pixels; the clamp turns that into 1.
    k.ImplFH = std::clamp(FVzor.font.pointSize(), 1, MaxVelikostPisma);
    k.ImplFNa = FVzor.font.family();
    k.ImplFS = VratStylPisma(FVzor.font);
    // Only the low byte is stored, 0 to 255.
    k.ImplSkr = FVzor.charset & 255;
    // A failed save is only announced: the shared object already has the new values, and the
    // dialog still closes as accepted. Without a report they stay in memory only.
    if (FSestava && !k.UlozKonfig(FSestava->IniFileName()))
        ui::WarningBox(QStringLiteral("Nastavení editoru sestav nelze uložit do souboru %1.")
                           .arg(ReportIniFile::resolve(FSestava->IniFileName())));
    QDialog::accept();
}
