// The shared print dialog and the variant dialog.
#include "shared/dialogs/formtd1.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/hlavniokno.h"
#include "shared/journal/log.h"
#include "shared/printing/predlohy.h"
#include "shared/context/th002.h"
#include "shared/records/ts002.h"
#include "platform/programtime.h"

namespace {

// A guarded pointer that does not own the dialog: it turns null when the parent window deletes the
// dialog, so VratFormTD1 never returns a dangling one.
QPointer<TFormTD1> formTD1_;

// The range also limits values set from code: 0 becomes 1 and 10000 becomes 9999.
QSpinBox* spin(QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setRange(1, 9999);
    return s;
}

} // namespace

TFormTD1::TFormTD1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTD1"));
    setWindowTitle(QStringLiteral("Tisk"));
    auto* hl = new QHBoxLayout(this);
    auto* levy = new QVBoxLayout;
    ListBox1 = new QListWidget(this);
    // Key presses reach the list before the dialog, so Enter has to be caught by eventFilter.
    ListBox1->installEventFilter(this);
    levy->addWidget(ListBox1, 1);
    auto* datum = new QHBoxLayout;
    Label9 = new QLabel(QStringLiteral("Datum tisku:"), this);
    DateTimePicker1 = new QDateEdit(this);
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    datum->addWidget(Label9);
    datum->addWidget(DateTimePicker1);
    levy->addLayout(datum);

    PageControl1 = new QTabWidget(this);
    auto* str1 = new QWidget;
    auto* l1 = new QVBoxLayout(str1);
    auto* rozsah = new QGroupBox(QStringLiteral("Rozsah stránek:"), str1);
    auto* lr = new QVBoxLayout(rozsah);
    SpinEditOd = spin(rozsah);
    SpinEditDo = spin(rozsah);
    SpinEditKopie = spin(rozsah);
    for (auto [text, s] : {std::pair{"&Od stránky:", SpinEditOd}, std::pair{"&Do stránky:", SpinEditDo},
                           std::pair{"&Počet kopií:", SpinEditKopie}}) {
        auto* r = new QHBoxLayout;
        auto* l = new QLabel(QString::fromUtf8(text), rozsah);
        // QLabel takes "&" as a shortcut mark only when it has a buddy; Alt with the letter then
        // moves the focus to the spin box.
        l->setBuddy(s);
        r->addWidget(l);
        r->addWidget(s);
        lr->addLayout(r);
    }
    l1->addWidget(rozsah);
    auto* tisk = new QGroupBox(QStringLiteral("Tiskárna"), str1);
    auto* lt = new QVBoxLayout(tisk);
    ComboBoxPrinter = new QComboBox(tisk);
    LabelDevice = new QLabel(tisk);
    LabelPort = new QLabel(tisk);
    BtnProperty = new QPushButton(QStringLiteral("&Vlastnosti..."), tisk);
    lt->addWidget(ComboBoxPrinter);
    lt->addWidget(new QLabel(QStringLiteral("Typ"), tisk));
    lt->addWidget(LabelDevice);
    lt->addWidget(new QLabel(QStringLiteral("Kde"), tisk));
    lt->addWidget(LabelPort);
    lt->addWidget(BtnProperty);
    l1->addWidget(tisk);
    PageControl1->addTab(str1, QStringLiteral("Nastavení tisku"));

    auto* str2 = new QWidget;
    auto* l2 = new QVBoxLayout(str2);
    CheckBoxToFile = new QCheckBox(QStringLiteral("Tisknout do &souboru"), str2);
    Edit1 = new QLineEdit(QStringLiteral("TISK1.RTF"), str2);
    auto* format = new QGroupBox(QStringLiteral("Formát souboru"), str2);
    auto* lf = new QVBoxLayout(format);
    RadioRtf = new QRadioButton(QStringLiteral("RTF - Word"), format);
    RadioHtml = new QRadioButton(QStringLiteral("HTML - Internet explorer"), format);
    lf->addWidget(RadioRtf);
    lf->addWidget(RadioHtml);
    Edit2 = new QLineEdit(str2);
    Edit3 = new QLineEdit(str2);
    l2->addWidget(CheckBoxToFile);
    l2->addWidget(Edit1);
    l2->addWidget(format);
    l2->addWidget(new QLabel(QStringLiteral("Odeslání mailu - adresa"), str2));
    l2->addWidget(Edit2);
    l2->addWidget(new QLabel(QStringLiteral("Odeslání mailu - předmět"), str2));
    l2->addWidget(Edit3);
    PageControl1->addTab(str2, QStringLiteral("Tisk do souboru, email"));
    levy->addWidget(PageControl1);
    hl->addLayout(levy, 1);

    auto* prave = new QVBoxLayout;
    btnPreview = new QPushButton(QStringLiteral(" Náhled (F8)"), this);
    btnPrint = new QPushButton(QStringLiteral("  Tisk    (F6)"), this);
    btnEmail = new QPushButton(QStringLiteral("Odeslat email"), this);
    btnExport = new QPushButton(QStringLiteral("Export dat"), this);
    btnEdit = new QPushButton(QStringLiteral("Úprava předlohy"), this);
    btnKonec = new QPushButton(QStringLiteral("  Konec     "), this);
    // Without auto-default buttons, Enter in a field does not start a print or another output by
    // accident.
    for (QPushButton* b : {btnPreview, btnPrint, btnEmail, btnExport, btnEdit, btnKonec}) {
        b->setAutoDefault(false);
        prave->addWidget(b);
    }
    prave->addStretch(1);
    hl->addLayout(prave);

    // Each button only ends the dialog with its own result code. The output is left to the caller,
    // who can still read the pages, copies and other fields, because closing hides the dialog and
    // does not delete it.
    connect(btnPreview, &QPushButton::clicked, this, [this] { done(TiskNahled); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { done(TiskTiskarna); });
    connect(btnEmail, &QPushButton::clicked, this, [this] { done(TiskEmail); });
    connect(btnExport, &QPushButton::clicked, this, [this] { done(TiskExport); });
    connect(btnEdit, &QPushButton::clicked, this, [this] { done(TiskPredloha); });
    connect(btnKonec, &QPushButton::clicked, this, [this] { done(TiskZrusen); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(ComboBoxPrinter, &QComboBox::currentIndexChanged, this, [this] { ComboBoxPrinterChange(); });
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, [this] { DateTimePicker1Change(); });
    connect(BtnProperty, &QPushButton::clicked, this, [this] { BtnPropertyClick(); });

    // Without a printer only preview, e-mail and export are offered.
    const QStringList tiskarny = QPrinterInfo::availablePrinterNames();
    if (tiskarny.isEmpty()) {
        for (QWidget* w : std::initializer_list<QWidget*>{BtnProperty, btnPrint, ComboBoxPrinter, CheckBoxToFile})
            w->setEnabled(false);
    } else {
        // Adding items to an empty combo box selects the first one. The signal, connected above,
        // would make ComboBoxPrinterChange store that printer in AktualniTiskarna before the
        // remembered name is read below.
        const QSignalBlocker b(ComboBoxPrinter);
        ComboBoxPrinter->addItems(tiskarny);
        const QString aktualni =
            AktualniTiskarna().isEmpty() ? QPrinterInfo::defaultPrinterName() : AktualniTiskarna();
        // indexOf gives -1 for a printer that is no longer available, and the first one is then
        // chosen.
        ComboBoxPrinter->setCurrentIndex(std::max(0, int(tiskarny.indexOf(aktualni))));
    }
}

// Replaces the list and keeps the entries under the same index, so row i of ListBox1 belongs to
// f6param[i]. csestavy is left alone, which lets the last choice survive until FormShow checks it
// against the new count.
void TFormTD1::NaplnSeznam(const TPoleTisku& pole, int pocet)
{
    // Clearing and filling can change the current row; blocked signals keep ListBox1Click from
    // querying the database for a half-filled list.
    const QSignalBlocker b(ListBox1);
    ListBox1->clear();
    // The bound keeps the index inside both arrays; a negative count gives an empty list.
    pocet = std::clamp(pocet, 0, MaxTiskIndex + 1);
    for (int i = 0; i < pocet; ++i) {
        ListBox1->addItem(pole[size_t(i)].POPIS.str());
        f6param[size_t(i)] = pole[size_t(i)];
    }
}

void TFormTD1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. Running FormShow then would discard the pages and copies already entered.
    if (!e->spontaneous()) FormShow();
}

// Resets the one shared dialog for each opening, so that pages, copies and format from the last
// run do not carry over. The copies are set to 1 before ListBox1Click, which may replace them with
// the stored count.
void TFormTD1::FormShow()
{
    PageControl1->setCurrentIndex(0);
    RadioRtf->setChecked(true);
    SpinEditOd->setValue(1);
    SpinEditDo->setValue(9999);
    SpinEditKopie->setValue(1);
    ListBox1->setFocus();
    // The caller may have put in a shorter list since last time: csestavy 5 with three reports
    // falls back to 0.
    if (csestavy < 0 || csestavy >= ListBox1->count()) csestavy = 0;
    {
        const QSignalBlocker b(ListBox1);
        ListBox1->setCurrentRow(csestavy);
    }
    // Called directly because setting a row that is already current sends no signal, and the
    // stored copies must be read again after the reset above.
    ListBox1Click();
    ComboBoxPrinterChange();
    Edit2->setText(TS002.MailAdr);
    Edit3->setText(TS002.Predmet);
    btnEmail->setEnabled(true);
    // F9 tests this same enabled state in keyPressEvent, so the condition covers both the button
    // and the key.
    btnEdit->setEnabled(TH002.Kod == 0);
    {
        const QSignalBlocker b(DateTimePicker1);
        DateTimePicker1->setDate(TH002.DatumZapis.isValid() ? TH002.DatumZapis : programtime::today());
    }
    // The signal was blocked, and setting an unchanged date would send none, so TH002.DatumTisku
    // is written by this call.
    DateTimePicker1Change();
}

void TFormTD1::ListBox1Click()
{
    // Row -1, meaning no selection, must not overwrite the last valid choice.
    if (ListBox1->currentRow() >= 0) csestavy = ListBox1->currentRow();
    // This also guards the f6param access below: an empty list leaves csestavy at 0, which is not
    // below the count 0.
    if (csestavy < 0 || csestavy >= ListBox1->count()) return;
    // Without a connection the dialog remains usable and the copies stay as they are.
    if (!DataModule1 || !DataModule1->pFIBDBSys.connected()) return;
    try {
        db::Transaction t(DataModule1->pFIBDBSys, db::Transaction::ReadOnly);
        db::Query q(t, QStringLiteral("SELECT * FROM HS07 WHERE NAZEVSESTAVY=:NAZEV"));
        q.ParamByName(QStringLiteral("NAZEV")).setString(f6param[size_t(csestavy)].NAZEV.str());
        q.ExecQuery();
        // The spin box limits the stored count to 1 to 9999. A report without a row in HS07 leaves
        // the number unchanged.
        if (!q.Eof()) SpinEditKopie->setValue(q.FieldByName(QStringLiteral("POCET")).AsInteger());
        q.Close();
    } catch (const std::exception& e) {
        errText = QString::fromUtf8(e.what());
        ZapisLog(errText);
    }
}

// Shows the type and place of the chosen printer, or of the system default when the combo box is
// empty. Both labels are cleared when no printer is found.
void TFormTD1::ComboBoxPrinterChange()
{
    QPrinterInfo info;
    if (ComboBoxPrinter->currentIndex() >= 0) info = QPrinterInfo::printerInfo(ComboBoxPrinter->currentText());
    else info = QPrinterInfo::defaultPrinter();
    LabelDevice->setText(info.isNull() ? QString() : info.makeAndModel());
    LabelPort->setText(info.isNull() ? QString() : info.location());
    // The name outlives the dialog and is read by the constructor when a new one is made. An
    // unknown printer leaves the earlier name in place.
    if (!info.isNull()) AktualniTiskarna() = info.printerName();
}

// Joins the picked day with the program's time of day at this moment, as the field holds both.
void TFormTD1::DateTimePicker1Change()
{
    TH002.DatumTisku = QDateTime(DateTimePicker1->date(), programtime::timeOfDay());
}

void TFormTD1::BtnPropertyClick()
{
    // Without a printer there is nothing to set up, and the system dialog is not opened.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) return;
    QPrinter printer(QPrinterInfo::printerInfo(ComboBoxPrinter->currentText()));
    QPrintDialog d(&printer, this);
    if (SpustDialog(d) != QDialog::Accepted) return;
    // Only the printer's name is taken over. A name not in the combo box gives -1 and keeps the
    // old choice; a different index runs ComboBoxPrinterChange through the signal.
    const int i = ComboBoxPrinter->findText(printer.printerName());
    if (i >= 0) ComboBoxPrinter->setCurrentIndex(i);
}

// The function keys follow the state of their buttons: F6 with btnPrint disabled is consumed and
// does nothing. Esc is handled here so that it returns TiskZrusen, the same as btnKonec.
void TFormTD1::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_F6:
        if (btnPrint->isEnabled()) done(TiskTiskarna);
        return;
    case Qt::Key_F8:
        done(TiskNahled);
        return;
    case Qt::Key_F9:
        if (btnEdit->isEnabled()) done(TiskPredloha);
        return;
    case Qt::Key_Escape:
        done(TiskZrusen);
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

bool TFormTD1::eventFilter(QObject* o, QEvent* e)
{
    if (o == ListBox1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            done(TiskNahled);
            // Returning true keeps the key from the list and from the dialog, which has already
            // been ended by done.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

TFormTD1* VratFormTD1()
{
    // Owned by the main window, over which it opens; it goes with it at the end of the program.
    if (!formTD1_) {
        HlavniOkno* h = hlavniOkno();
        // Without a main window the dialog has no parent, and then only ZrusFormTD1 frees it.
        formTD1_ = new TFormTD1(h ? h->okno() : nullptr);
    }
    return formTD1_;
}

void ZrusFormTD1()
{
    // Deleting a null pointer does nothing, so the call is harmless when no dialog was made or it
    // is already gone. The guarded pointer is null afterwards, and VratFormTD1 would make a new
    // dialog.
    delete formTD1_.data();
}

// ---------------------------------------------------------------- variants

TFormTD3::TFormTD3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTD3"));
    setWindowTitle(QStringLiteral("Výběr varianty tiskové sestavy"));
    auto* l = new QVBoxLayout(this);
    ListBox1 = new QListWidget(this);
    QFont f = ListBox1->font();
    f.setBold(true);
    ListBox1->setFont(f);
    ListBox1->setStyleSheet(QStringLiteral("color: red"));
    l->addWidget(ListBox1);
    auto* b = new QHBoxLayout;
    btnTisk = new QPushButton(QStringLiteral("Tisk sestavy"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Zrušit tisk"), this);
    b->addWidget(btnTisk);
    b->addWidget(BitBtn1);
    l->addLayout(b);
    connect(btnTisk, &QPushButton::clicked, this, &QDialog::accept);
    // Ends with TiskZrusen instead of a plain reject, because VyberVariantu compares the result
    // with that value.
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(TiskZrusen); });
    connect(ListBox1, &QListWidget::itemActivated, this, &QDialog::accept);
}

// Lets the user pick one of the comma-separated variants and appends it to nazev. With nazev "FA",
// varianty "A, B,,C" and aktualni "B" the list shows A, B and C with B selected, and OK gives
// "FA#B". Without any variant no dialog appears, nazev stays and zruseno is false.
void VyberVariantu(QString& nazev, const QString& varianty, const QString& aktualni, bool& zruseno)
{
    zruseno = false;
    if (varianty.isEmpty()) return;
    QStringList seznam;
    for (const QString& v : varianty.split(QLatin1Char(',')))
        if (!v.trimmed().isEmpty()) seznam << v.trimmed();
    if (seznam.isEmpty()) return;
    TFormTD3 d;
    d.ListBox1->addItems(seznam);
    // An aktualni that is not in the list gives -1, which becomes the first row.
    d.ListBox1->setCurrentRow(std::max(0, int(seznam.indexOf(aktualni.trimmed()))));
    const int r = SpustDialog(d);
    if (r == QDialog::Accepted && d.ListBox1->currentItem()) {
        const QString v = d.ListBox1->currentItem()->text();
        // An empty nazev takes the variant alone, without a leading "#".
        nazev = nazev.isEmpty() ? v : nazev + QLatin1Char('#') + v;
    }
    zruseno = r == TiskZrusen;
}
