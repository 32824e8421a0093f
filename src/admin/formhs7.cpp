#include "admin/formhs7.h"
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>
#include <utility>
#include "books/provadecukonu.h"
#include "platform/ui.h"
#include "platform/zarizeni.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/printing/predlohy.h"
#include "shared/records/parametry.h"
#include "shared/startup/formh02.h"
#include "stock/tisk/dos.h"

namespace {

const QString kVychozi = QStringLiteral("Výchozí tiskárna");
const QString kFiltrPredloh = QStringLiteral("Tiskové předlohy (*.pts);;Textové soubory (*.txt);;Všechny soubory (*)");

QTableWidget* mrizka(QWidget* rodic, const QStringList& titulky)
{
    auto* g = new QTableWidget(0, int(titulky.size()), rodic);
    g->setHorizontalHeaderLabels(titulky);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    return g;
}

void bunka(QTableWidget* g, int r, int c, const QString& text) { g->setItem(r, c, new QTableWidgetItem(text)); }

bool zadejText(QWidget* rodic, const QString& titulek, const QString& vyzva, QString& text)
{
    QInputDialog d(rodic);
    d.setWindowTitle(titulek);
    d.setLabelText(vyzva);
    d.setTextValue(text);
    if (SpustDialog(d) != QDialog::Accepted) return false;
    text = d.textValue();
    return true;
}

} // namespace

TFormHS7::TFormHS7(QWidget* parent) : OknoModulu(parent)
{
    setObjectName(QStringLiteral("FormHS7"));
    setWindowTitle(QStringLiteral("Katalog sestav"));
    auto* l = new QVBoxLayout(this);
    auto* horni = new QHBoxLayout;
    horni->addWidget(new QLabel(QStringLiteral("Tiskárna"), this));
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    horni->addWidget(Edit1, 1);
    btnPrvni = ui::Tlacitko(this, horni, QStringLiteral("btnPrvni"), QStringLiteral("|<"));
    btnPredchozi = ui::Tlacitko(this, horni, QStringLiteral("btnPredchozi"), QStringLiteral("<"));
    btnDalsi = ui::Tlacitko(this, horni, QStringLiteral("btnDalsi"), QStringLiteral(">"));
    btnPosledni = ui::Tlacitko(this, horni, QStringLiteral("btnPosledni"), QStringLiteral(">|"));
    btnZavrit = ui::Tlacitko(this, horni, QStringLiteral("btnZavrit"), QStringLiteral("Zavřít"));
    btnUlozit = ui::Tlacitko(this, horni, QStringLiteral("btnUlozit"), QStringLiteral("Uložit změny"));
    l->addLayout(horni);
    auto* druhy = new QHBoxLayout;
    btnLoad = ui::Tlacitko(this, druhy, QStringLiteral("btnLoad"), QStringLiteral("Načíst předlohu"));
    btnSave = ui::Tlacitko(this, druhy, QStringLiteral("btnSave"), QStringLiteral("Uložit předlohu"));
    btnDopln = ui::Tlacitko(this, druhy, QStringLiteral("btnDopln"), QStringLiteral("Doplň sestavy"));
    btnWord = ui::Tlacitko(this, druhy, QStringLiteral("btnWord"), QStringLiteral("Nastavit Word"));
    btnTiskDOS = ui::Tlacitko(this, druhy, QStringLiteral("btnTiskDOS"), QStringLiteral("Tisk DOS"));
    druhy->addStretch();
    l->addLayout(druhy);

    PageControl1 = new QTabWidget(this);
    auto* seznam = new QWidget(PageControl1);
    auto* ls = new QVBoxLayout(seznam);
    CRDBGrid1 = mrizka(seznam, {QStringLiteral("Název sestavy"), QStringLiteral("Varianta"), QStringLiteral("Popis"),
                                QStringLiteral("Tiskárna"), QStringLiteral("Počet"), QStringLiteral("Mail")});
    ls->addWidget(CRDBGrid1, 1);
    auto* tisk = new QHBoxLayout;
    ComboBoxPrinter1 = new QComboBox(seznam);
    ComboBoxPrinter1->setObjectName(QStringLiteral("ComboBoxPrinter1"));
    tisk->addWidget(ComboBoxPrinter1, 1);
    btnNastavVybranou = ui::Tlacitko(seznam, tisk, QStringLiteral("btnNastavVybranou"), QStringLiteral("Nastav tiskárnu"));
    btnNastavVychozi = ui::Tlacitko(seznam, tisk, QStringLiteral("btnNastavVychozi"), QStringLiteral("Nastav výchozí"));
    ls->addLayout(tisk);
    PageControl1->addTab(seznam, QStringLiteral("Seznam"));

    auto* detail = new QWidget(PageControl1);
    auto* ld = new QVBoxLayout(detail);
    auto* f = new QFormLayout;
    using Pole = std::pair<QLineEdit**, const char*>;
    for (const Pole& pole : {Pole{&EditNazev, "Název sestavy"}, Pole{&EditVarianta, "Varianta"}, Pole{&EditTiskarna, "Tiskárna"},
                             Pole{&EditPocet, "Počet"}, Pole{&EditMail, "Mail"}}) {
        *pole.first = new QLineEdit(detail);
        f->addRow(QString::fromUtf8(pole.second), *pole.first);
    }
    ld->addLayout(f);
    MemoPredloha = new QPlainTextEdit(detail);
    f->addRow(QStringLiteral("Předloha"), MemoPredloha);
    auto* prilohy = new QGroupBox(QStringLiteral("Přílohy sestav"), detail);
    auto* lp = new QVBoxLayout(prilohy);
    DBGrid3 = mrizka(prilohy, {QStringLiteral("Pořadí"), QStringLiteral("Název přílohy"), QStringLiteral("Soubor")});
    lp->addWidget(DBGrid3);
    auto* tp = new QHBoxLayout;
    btnNovaPriloha = ui::Tlacitko(prilohy, tp, QStringLiteral("btnNovaPriloha"), QStringLiteral("Přidat"));
    btnVymazPrilohu = ui::Tlacitko(prilohy, tp, QStringLiteral("btnVymazPrilohu"), QStringLiteral("Smazat"));
    // An attachment is corrected by deleting it and adding the right one.
    btnOpravitPrilohu = ui::TlacitkoPozdeji(prilohy, tp, QStringLiteral("btnOpravitPrilohu"), QStringLiteral("Opravit"),
                                            QStringLiteral("Opravu přílohy udělejte smazáním a novým přidáním"));
    lp->addLayout(tp);
    ld->addWidget(prilohy);
    PageControl1->addTab(detail, QStringLiteral("Detail"));
    l->addWidget(PageControl1, 1);

    auto posun = [this](int kam) {
        const int n = CRDBGrid1->rowCount();
        if (n == 0) return;
        const int r = kam == -2 ? 0 : kam == 2 ? n - 1 : qBound(0, CRDBGrid1->currentRow() + kam, n - 1);
        CRDBGrid1->selectRow(r);
    };
    connect(btnPrvni, &QPushButton::clicked, this, [posun] { posun(-2); });
    connect(btnPredchozi, &QPushButton::clicked, this, [posun] { posun(-1); });
    connect(btnDalsi, &QPushButton::clicked, this, [posun] { posun(1); });
    connect(btnPosledni, &QPushButton::clicked, this, [posun] { posun(2); });
    connect(btnZavrit, &QPushButton::clicked, this, &QObject::deleteLater);
    connect(btnUlozit, &QPushButton::clicked, this, [this] { btnUlozitClick(); });
    connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnDopln, &QPushButton::clicked, this, [this] { btnDoplnClick(); });
    connect(btnWord, &QPushButton::clicked, this, [this] { btnWordClick(); });
    connect(btnTiskDOS, &QPushButton::clicked, this, [this] { btnTiskDOSClick(); });
    connect(btnNastavVybranou, &QPushButton::clicked, this, [this] { btnNastavVybranouClick(); });
    connect(btnNastavVychozi, &QPushButton::clicked, this, [this] { btnNastavVychoziClick(); });
    connect(btnNovaPriloha, &QPushButton::clicked, this, [this] { btnNovaPrilohaClick(); });
    connect(btnVymazPrilohu, &QPushButton::clicked, this, [this] { btnVymazPrilohuClick(); });
    connect(CRDBGrid1, &QTableWidget::currentCellChanged, this, [this] { ukazRadek(); });
    // A click on a column's title sorts the catalogue by it.
    connect(CRDBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int i) {
        const char* const sloupce[] = {"NAZEVSESTAVY", "VARIANTA", "POPISSESTAVY", "TISKARNA", "POCET", "MAIL"};
        if (i < 0 || i >= int(std::size(sloupce))) return;
        poradi_ = QLatin1String(sloupce[i]);
        const TRadekKatalogu* a = aktualni();
        obnov(a ? a->id : -1);
    });

    // The printers of the system, the current one chosen.
    ComboBoxPrinter1->addItems(zarizeni::tiskarny());
    const int i = ComboBoxPrinter1->findText(QPrinterInfo::defaultPrinterName());
    if (i >= 0) ComboBoxPrinter1->setCurrentIndex(i);
    obnov();
    CRDBGrid1->setFocus();
}

TSluzbaKataloguSestav TFormHS7::sluzba() const
{
    return TSluzbaKataloguSestav(DataModule1->pFIBDBSys, TH002.LanCisloPC, TFormH02::JeSpravce());
}

const TRadekKatalogu* TFormHS7::aktualni() const
{
    const int r = CRDBGrid1->currentRow();
    return r >= 0 && r < katalog_.size() ? &katalog_[r] : nullptr;
}

void TFormHS7::FormActivate(QObject*)
{
    const TRadekKatalogu* a = aktualni();
    obnov(a ? a->id : -1);
}

void TFormHS7::obnov(int id)
{
    try {
        katalog_ = sluzba().Seznam(poradi_);
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        DataModule1->ZapisDenik1(QStringLiteral("HS07"), QString(), QStringLiteral("TFormHS7.FormCreate"),
                                 QStringLiteral("Nelze otevřít katalog tiskových sestav !"), text);
        ZapisLog(text);
        ui::ShowMessage(QStringLiteral("Nelze otevřít katalog tiskových sestav !"));
        katalog_.clear();
    }
    const QSignalBlocker b(CRDBGrid1);
    CRDBGrid1->setRowCount(int(katalog_.size()));
    int radek = 0;
    for (int r = 0; r < katalog_.size(); ++r) {
        const TRadekKatalogu& k = katalog_[r];
        bunka(CRDBGrid1, r, 0, k.nazev);
        bunka(CRDBGrid1, r, 1, k.varianta);
        bunka(CRDBGrid1, r, 2, k.popis);
        bunka(CRDBGrid1, r, 3, QString::number(k.tiskarna));
        bunka(CRDBGrid1, r, 4, QString::number(k.pocet));
        bunka(CRDBGrid1, r, 5, k.mail);
        if (k.id == id) radek = r;
    }
    if (!katalog_.isEmpty()) CRDBGrid1->setCurrentCell(radek, 0);
    ukazRadek();
}

bool TFormHS7::NajdiSestavu(const QString& nazev, const QString& varianta)
{
    for (int r = 0; r < katalog_.size(); ++r)
        if (katalog_[r].nazev.compare(nazev.trimmed(), Qt::CaseInsensitive) == 0
            && katalog_[r].varianta.compare(varianta.trimmed(), Qt::CaseInsensitive) == 0) {
            CRDBGrid1->setCurrentCell(r, 0);
            return true;
        }
    return false;
}

void TFormHS7::ukazRadek()
{
    const TRadekKatalogu* a = aktualni();
    QString tiskarna;
    if (a) {
        try {
            tiskarna = sluzba().Tiskarna(a->nazev);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    Edit1->setText(tiskarna.isEmpty() ? kVychozi : tiskarna);
    EditNazev->setText(a ? a->nazev : QString());
    EditVarianta->setText(a ? a->varianta : QString());
    EditTiskarna->setText(a ? QString::number(a->tiskarna) : QString());
    EditPocet->setText(a ? QString::number(a->pocet) : QString());
    EditMail->setText(a ? a->mail : QString());
    MemoPredloha->setPlainText(a ? a->predloha : QString());
    ukazPrilohy();
}

void TFormHS7::ukazPrilohy()
{
    const TRadekKatalogu* a = aktualni();
    prilohy_.clear();
    if (a) {
        try {
            prilohy_ = sluzba().Prilohy(a->nazev, a->varianta);
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    }
    DBGrid3->setRowCount(int(prilohy_.size()));
    for (int r = 0; r < prilohy_.size(); ++r) {
        bunka(DBGrid3, r, 0, QString::number(prilohy_[r].por));
        bunka(DBGrid3, r, 1, prilohy_[r].nazev);
        bunka(DBGrid3, r, 2, prilohy_[r].soubor);
    }
    if (!prilohy_.isEmpty()) DBGrid3->setCurrentCell(0, 0);
}

void TFormHS7::vysledek(const TVysledekUkonu& v)
{
    if (!v) ui::ShowMessage(v.zprava);
}

void TFormHS7::NastavTiskarnu(const QString& tiskarna)
{
    const TRadekKatalogu* a = aktualni();
    if (!a) return;
    vysledek(sluzba().NastavTiskarnu(a->nazev, tiskarna));
    ukazRadek();
}

void TFormHS7::btnNastavVybranouClick()
{
    const QString t = ComboBoxPrinter1->currentIndex() >= 0 ? ComboBoxPrinter1->currentText() : QPrinterInfo::defaultPrinterName();
    if (t.isEmpty()) {
        ui::ShowMessage(QStringLiteral("Není vybrána žádná tiskárna !"));
        return;
    }
    NastavTiskarnu(t);
}

void TFormHS7::btnNastavVychoziClick() { NastavTiskarnu(QString()); }

void TFormHS7::btnNovaPrilohaClick()
{
    const TRadekKatalogu* a = aktualni();
    if (!a) return;
    QString nazev;
    if (!zadejText(this, QStringLiteral("Nová příloha"), QStringLiteral("Název přílohy:"), nazev) || nazev.trimmed().isEmpty()) return;
    const QString soubor = ui::ChooseFile(QStringLiteral("Nová příloha sestavy ") + a->nazev, QString(),
                                          QStringLiteral("Soubory PDF (*.pdf);;Všechny soubory (*)"));
    if (soubor.isEmpty()) return;
    vysledek(sluzba().PridejPrilohu(a->nazev, a->varianta, nazev, soubor));
    ukazPrilohy();
}

void TFormHS7::btnVymazPrilohuClick()
{
    const int r = DBGrid3->currentRow();
    if (r < 0 || r >= prilohy_.size()) return;
    if (!ui::Question(QStringLiteral("Vymazat přílohu ") + prilohy_[r].nazev)) return;
    vysledek(sluzba().SmazPrilohu(prilohy_[r].id));
    ukazPrilohy();
}

void TFormHS7::btnLoadClick()
{
    const TRadekKatalogu* a = aktualni();
    if (!a) return;
    const int id = a->id;
    const QString soubor = ui::ChooseFile(QStringLiteral("Načtení tiskové předlohy"), SouborPredlohy(a->nazev), kFiltrPredloh);
    if (soubor.isEmpty()) return;
    vysledek(sluzba().NactiPredlohu(id, soubor));
    obnov(id);
}

void TFormHS7::btnSaveClick()
{
    const TRadekKatalogu* a = aktualni();
    if (!a) return;
    const QString soubor = ui::ChooseFile(QStringLiteral("Uložení tiskové předlohy"), NavrhUlozeni(), kFiltrPredloh, true);
    if (soubor.isEmpty()) return;
    QString zprava;
    if (!sluzba().UlozPredlohu(a->id, soubor, zprava)) ui::ShowMessage(zprava);
}

QString TFormHS7::NavrhUlozeni() const
{
    const TRadekKatalogu* a = aktualni();
    return a ? SlozkaPredloh() + TSluzbaKataloguSestav::NavrhSouboru(a->nazev, a->varianta) + QStringLiteral(".pts") : QString();
}

void TFormHS7::btnDoplnClick()
{
    QString zprava;
    if (!sluzba().DoplnSestavy(zprava)) ui::ShowMessage(zprava);
    const TRadekKatalogu* a = aktualni();
    obnov(a ? a->id : -1);
}

void TFormHS7::btnUlozitClick()
{
    const TRadekKatalogu* a = aktualni();
    if (!a) return;
    TRadekKatalogu r = *a;
    bool ok1 = false, ok2 = false;
    r.nazev = EditNazev->text();
    r.varianta = EditVarianta->text();
    r.tiskarna = EditTiskarna->text().trimmed().isEmpty() ? 0 : EditTiskarna->text().trimmed().toInt(&ok1);
    r.pocet = EditPocet->text().trimmed().isEmpty() ? 0 : EditPocet->text().trimmed().toInt(&ok2);
    if ((!ok1 && !EditTiskarna->text().trimmed().isEmpty()) || (!ok2 && !EditPocet->text().trimmed().isEmpty())
        || r.tiskarna < 0 || r.pocet < 0 || r.tiskarna > 32767 || r.pocet > 999) {
        ui::ShowMessage(QStringLiteral("Tiskárna a počet kopií jsou celá čísla !"));
        return;
    }
    r.mail = EditMail->text();
    r.predloha = MemoPredloha->toPlainText();
    vysledek(sluzba().UlozRadek(r));
    obnov(r.id);
}

void TFormHS7::btnWordClick()
{
    // The word processor is an outside program the administrator names; nothing starts it unasked.
    const QString ulozena = VratParam(TH002.LanCisloPC, QStringLiteral("CESTA_WORD"));
    const QString slozka = ulozena.isEmpty() ? QString() : QFileInfo(ulozena).absolutePath();
    const QString program = ui::ChooseFile(QStringLiteral("Zadání cesty k programu Word"), slozka, QStringLiteral("programy (*)"));
    if (!program.isEmpty()) ZapisParam(TH002.LanCisloPC, QStringLiteral("CESTA_WORD"), program);
}

void TFormHS7::btnTiskDOSClick()
{
    try {
        stock::TiskDOS1(1, 0, nullptr, nullptr, nullptr);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
    }
}

void TFormHS7::Hledej()
{
    QString text;
    if (!zadejText(this, QStringLiteral("Hledání"), QStringLiteral("Zadej název sestavy "), text) || text.isEmpty()) return;
    for (int r = 0; r < katalog_.size(); ++r)
        if (katalog_[r].nazev.startsWith(text.trimmed(), Qt::CaseInsensitive)) {
            CRDBGrid1->setCurrentCell(r, 0);
            return;
        }
}

void TFormHS7::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F3) {
        Hledej();
        return;
    }
    OknoModulu::keyReleaseEvent(e);
}
