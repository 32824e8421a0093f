#include "reports/tiskdialog.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <stdexcept>
#include "platform/ui.h"
#include "reports/generatorutils.h"
#include "reports/nastavenistrany.h"
#include "reports/ptssoubor.h"
#include "reports/tsestavatyp.h"

namespace {

QString folderPart(const QString& mask)
{
    const qsizetype i = std::max(mask.lastIndexOf(QLatin1Char('/')), mask.lastIndexOf(QLatin1Char('\\')));
    return i < 0 ? QString() : mask.left(i + 1);
}

} // namespace

// ---------------------------------------------------------------- templates

QString PopisPredlohy(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Nelze číst soubor " + soubor + ": " + f.errorString()).toStdString());
    const QByteArray bytes = f.read(TemplateLimits::maxBytes + 1);
    const TemplateText t = parseTemplateText(bytes);
    for (QString line : t.lines) {
        if (!line.startsWith(QLatin1Char('I'))) continue;
        VezmiPolozkuRadku(line);
        if (VezmiCisloRadku(line, -1) != 0) continue;
        return VezmiPolozkuRadku(line);
    }
    return {};
}

TComboBoxPredloha::TComboBoxPredloha(QWidget* parent) : QComboBox(parent)
{
    ProgramDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    connect(this, qOverload<int>(&QComboBox::activated), this, &TComboBoxPredloha::vybrano);
}

void TComboBoxPredloha::setReportMask(const QString& m)
{
    if (OnNactiSeznam) {
        FReportMask = m;
        return;
    }
    const QFileInfo fi(m);
    const QString name = fi.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    FReportMask = m.left(m.size() - name.size()) + (dot < 0 ? name : name.left(dot)) + QStringLiteral(".pts");
}

void TComboBoxPredloha::setReportDir(const QString& d)
{
    FReportDir = d;
    if (!FReportDir.endsWith(QLatin1Char('/')) && !FReportDir.endsWith(QLatin1Char('\\'))) FReportDir += QLatin1Char('/');
}

void TComboBoxPredloha::DoLoadList()
{
    FSItems.clear();
    clear();
    if (OnNactiSeznam) {
        OnNactiSeznam(this);
        return;
    }
    QString path = (ReportDirIgnore ? ProgramDir : FReportDir) + FReportMask;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo fi(path);
    QDir dir(fi.path());
    const QStringList files = dir.entryList({fi.fileName()}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString popis = PopisPredlohy(dir.filePath(file));
        PridejRadek(MalaAZ(folderPart(FReportMask) + file), popis);
    }
}

void TComboBoxPredloha::PridejRadek(const QString& ANazev, const QString& APopis)
{
    FSItems.push_back({ANazev});
    QString shown = APopis;
    if (shown.isEmpty()) {
        const qsizetype i = std::max(ANazev.lastIndexOf(QLatin1Char('/')), ANazev.lastIndexOf(QLatin1Char('\\')));
        shown = ANazev.mid(i + 1);
    }
    const int keep = currentIndex();
    addItem(shown);
    setCurrentIndex(keep);
}

int TComboBoxPredloha::IndexPredlohy(const QString& AName) const
{
    const QString n = MalaAZ(AName);
    for (int i = 0; i < int(FSItems.size()); ++i)
        if (MalaAZ(FSItems[i].FName) == n) return i;
    return -1;
}

QString TComboBoxPredloha::ReportName() const
{
    const int i = currentIndex();
    return i >= 0 && i < int(FSItems.size()) ? FSItems[i].FName : QString();
}

void TComboBoxPredloha::setReportName(const QString& AName)
{
    DoLoadList();
    setCurrentIndex(IndexPredlohy(AName));
    vybrano(currentIndex());
}

void TComboBoxPredloha::vybrano(int)
{
    if (!Report) return;
    try {
        Report->setReportName(ReportName());
    } catch (const std::exception&) {
        // A template that does not load leaves the choice as it is.
    }
}

void TComboBoxPredloha::showPopup()
{
    const QString shown = currentText();
    DoLoadList();
    setCurrentIndex(findText(shown));
    QComboBox::showPopup();
}

// ---------------------------------------------------------------- printers

TComboBoxPrinter::TComboBoxPrinter(QWidget* parent) : QComboBox(parent) { DoLoadList(); }

void TComboBoxPrinter::DoLoadList()
{
    clear();
    addItems(QPrinterInfo::availablePrinterNames());
}

int TComboBoxPrinter::PrinterIndex() const
{
    if (currentIndex() < 0) return -1;
    return int(QPrinterInfo::availablePrinterNames().indexOf(currentText()));
}

void TComboBoxPrinter::setPrinterIndex(int i)
{
    DoLoadList();
    if (i == -1 && count() > 0) i = currentPrinterIndex();
    if (i < -1 || i >= count()) i = -1;
    setCurrentIndex(i);
}

QString TComboBoxPrinter::PrinterName() const { return currentIndex() < 0 ? QString() : currentText(); }

void TComboBoxPrinter::setPrinterName(const QString& n)
{
    DoLoadList();
    setCurrentIndex(findText(n));
}

void TComboBoxPrinter::showPopup()
{
    const QString shown = currentText();
    DoLoadList();
    setCurrentIndex(findText(shown));
    QComboBox::showPopup();
}

// ---------------------------------------------------------------- the dialog

TSestPrintDlg::TSestPrintDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SestPrintDlg"));
    auto* v = new QVBoxLayout(this);
    GroupPrinter = new QGroupBox(QStringLiteral("Tiskárna"), this);
    auto* gp = new QGridLayout(GroupPrinter);
    ComboBoxPrinter = new TComboBoxPrinter(GroupPrinter);
    btnVlastnosti = new QPushButton(QStringLiteral("&Vlastnosti..."), GroupPrinter);
    LabelTyp = new QLabel(GroupPrinter);
    LabelKde = new QLabel(GroupPrinter);
    CheckSoubor = new QCheckBox(QStringLiteral("Tisknout do &souboru"), GroupPrinter);
    gp->addWidget(new QLabel(QStringLiteral("Ná&zev:"), GroupPrinter), 0, 0);
    gp->addWidget(ComboBoxPrinter, 0, 1);
    gp->addWidget(btnVlastnosti, 0, 2);
    gp->addWidget(new QLabel(QStringLiteral("Typ:"), GroupPrinter), 1, 0);
    gp->addWidget(LabelTyp, 1, 1);
    gp->addWidget(new QLabel(QStringLiteral("Kde:"), GroupPrinter), 2, 0);
    gp->addWidget(LabelKde, 2, 1);
    gp->addWidget(CheckSoubor, 2, 2);

    GroupPages = new QGroupBox(QStringLiteral("Rozsah stránek:"), this);
    auto* gs = new QGridLayout(GroupPages);
    auto spin = [&](int start) {
        auto* s = new QSpinBox(GroupPages);
        s->setRange(1, 9999);
        s->setValue(start);
        return s;
    };
    SpinOd = spin(1);
    SpinDo = spin(9999);
    SpinKopie = spin(1);
    CheckAktualni = new QCheckBox(QStringLiteral("&Tisknout &aktuální stránku"), GroupPages);
    CheckJeden = new QCheckBox(QStringLiteral("Tisknout pouze &jeden záznam"), GroupPages);
    gs->addWidget(new QLabel(QStringLiteral("&Od stránky:"), GroupPages), 0, 0);
    gs->addWidget(SpinOd, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("&Do stránky:"), GroupPages), 0, 2);
    gs->addWidget(SpinDo, 0, 3);
    gs->addWidget(new QLabel(QStringLiteral("&Počet kopií:"), GroupPages), 1, 0);
    gs->addWidget(SpinKopie, 1, 1);
    gs->addWidget(CheckAktualni, 2, 0, 1, 2);
    gs->addWidget(CheckJeden, 2, 2, 1, 2);
    connect(CheckAktualni, &QCheckBox::toggled, this, [this](bool on) {
        SpinOd->setEnabled(!on);
        SpinDo->setEnabled(!on);
    });

    GroupReport = new QGroupBox(QStringLiteral("Tiskový formulář:"), this);
    auto* gr = new QGridLayout(GroupReport);
    ComboBoxPredloha = new TComboBoxPredloha(GroupReport);
    ComboBoxPredloha->setReportMask(QStringLiteral("*.pts"));
    btnUpravit = new QPushButton(QStringLiteral("&Upravit..."), GroupReport);
    CheckVychozi = new QCheckBox(QStringLiteral("Nastavit jako výchozí &formulář"), GroupReport);
    LabelNazev = new QLabel(QStringLiteral("-"), GroupReport);
    gr->addWidget(new QLabel(QStringLiteral("Popis:"), GroupReport), 0, 0);
    gr->addWidget(ComboBoxPredloha, 0, 1);
    gr->addWidget(btnUpravit, 0, 2);
    gr->addWidget(CheckVychozi, 1, 1);
    gr->addWidget(new QLabel(QStringLiteral("Název:"), GroupReport), 2, 0);
    gr->addWidget(LabelNazev, 2, 1);
    connect(ComboBoxPredloha, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        const QString n = ComboBoxPredloha->ReportName();
        LabelNazev->setText(n.isEmpty() ? QStringLiteral("-") : n);
    });

    auto* row = new QHBoxLayout;
    CheckPozadi = new QCheckBox(QStringLiteral("Tisknout pozadí"), this);
    btnTisk = new QPushButton(QStringLiteral("&Tisk"), this);
    btnNahled = new QPushButton(QStringLiteral("&Náhled"), this);
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnTisk->setDefault(true);
    row->addWidget(CheckPozadi);
    row->addStretch();
    row->addWidget(btnTisk);
    row->addWidget(btnNahled);
    row->addWidget(btnStorno);
    v->addWidget(GroupPrinter);
    v->addWidget(GroupPages);
    v->addWidget(GroupReport);
    v->addLayout(row);
    v->setSizeConstraint(QLayout::SetFixedSize);

    auto answer = [this](TPdsResult r) {
        vysledek = r;
        r == pdsCancel ? reject() : accept();
    };
    connect(btnTisk, &QPushButton::clicked, this, [=] { answer(pdsPrint); });
    connect(btnNahled, &QPushButton::clicked, this, [=] { answer(pdsPreview); });
    connect(btnUpravit, &QPushButton::clicked, this, [=] { answer(pdsEdit); });
    connect(btnStorno, &QPushButton::clicked, this, [=] { answer(pdsCancel); });
    connect(btnVlastnosti, &QPushButton::clicked, this,
            [this] { VyberTiskarnuAVlastnosti(this, ComboBoxPrinter->PrinterIndex()); });
    connect(ComboBoxPrinter, qOverload<int>(&QComboBox::currentIndexChanged), this, &TSestPrintDlg::ukazTiskarnu);
}

void TSestPrintDlg::ukazTiskarnu()
{
    QString device, port;
    if (ComboBoxPrinter->PrinterIndex() >= 0) VratZarizeniTiskarny(ComboBoxPrinter->PrinterIndex(), device, port);
    LabelTyp->setText(device);
    LabelKde->setText(port);
}

TPrintDialogTyp::TPrintDialogTyp() { PrinterIndex = currentPrinterIndex(); }

TPdsResult TPrintDialogTyp::Execute(QWidget* parent)
{
    TSestPrintDlg d(parent);
    const bool printers = d.ComboBoxPrinter->count() > 0;
    if (!printers) {
        d.btnVlastnosti->setEnabled(false);
        d.btnTisk->setEnabled(false);
        d.ComboBoxPrinter->setEnabled(false);
        d.CheckSoubor->setEnabled(false);
    }
    d.setWindowTitle(DialogCaption);
    TComboBoxPredloha* p = d.ComboBoxPredloha;
    p->Report = Report;
    p->OnNactiSeznam = OnLoadReportList;
    p->setReportDir(ReportDir);
    p->ReportDirIgnore = ReportDirIgnore;
    p->setReportMask(ReportMask);
    if (ShowGroupReport) {
        try {
            p->setReportName(ReportName);
        } catch (const std::exception& e) {
            // A template file that cannot be read ends the loading with its error.
            ui::ErrorBox(QString::fromUtf8(e.what()));
        }
    }
    d.LabelNazev->setText(p->ReportName().isEmpty() ? QStringLiteral("-") : p->ReportName());
    d.SpinOd->setValue(StartPage);
    d.SpinDo->setValue(EndPage);
    d.SpinKopie->setValue(PrintCopies);
    d.ComboBoxPrinter->setPrinterIndex(printers ? PrinterIndex : -1);
    d.btnVlastnosti->setEnabled(BtnPropertyEnabled && printers);
    d.btnUpravit->setEnabled(BtnEditEnabled);
    d.btnNahled->setEnabled(BtnPreviewEnabled);
    d.btnTisk->setEnabled(BtnPrintEnabled && printers);
    d.GroupPrinter->setVisible(ShowGroupPrinter);
    d.GroupPages->setVisible(ShowGroupPages);
    d.GroupReport->setVisible(ShowGroupReport);
    d.CheckAktualni->setVisible(ShowActualPage);
    d.CheckJeden->setVisible(ShowOneRecord);
    d.CheckSoubor->setVisible(ShowPrintToFile);
    d.CheckVychozi->setVisible(ShowDefaultReport);
    d.LabelNazev->setVisible(ShowReportName);
    d.CheckPozadi->setVisible(ShowBackground);
    d.CheckSoubor->setChecked(PrintToFile);
    d.CheckAktualni->setChecked(PrintActualPage);
    d.SpinOd->setEnabled(!PrintActualPage);
    d.SpinDo->setEnabled(!PrintActualPage);
    d.CheckJeden->setChecked(PrintOneRecord);
    d.CheckVychozi->setChecked(SetDefaultReport);
    d.CheckPozadi->setChecked(PrintBackground);
    d.ukazTiskarnu();
    if (OnShow) OnShow(d);
    SpustDialog(d);
    const TPdsResult r = d.vysledek;
    if (r != pdsCancel) {
        if (ShowGroupReport) ReportName = p->ReportName();
        StartPage = d.SpinOd->value();
        EndPage = d.SpinDo->value();
        PrintCopies = d.SpinKopie->value();
        PrinterIndex = d.ComboBoxPrinter->PrinterIndex();
        PrintToFile = d.CheckSoubor->isChecked();
        PrintActualPage = d.CheckAktualni->isChecked();
        PrintOneRecord = d.CheckJeden->isChecked();
        SetDefaultReport = d.CheckVychozi->isChecked();
        PrintBackground = d.CheckPozadi->isChecked();
    }
    return r;
}
