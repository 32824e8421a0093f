#include "admin/formh21.h"
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include "platform/ui.h"
#include "shared/context/hlavniokno.h"
#include "shared/context/th002.h"

namespace {

QString txtH21(const char* t) { return QString::fromUtf8(t); }

QPointer<TFormH21>& instanceH21()
{
    static QPointer<TFormH21> f;
    return f;
}

} // namespace

TFormH21::TFormH21(const ustredna::Nastaveni& n, QWidget* parent) : QDialog(parent), spojeni(n)
{
    setObjectName(QStringLiteral("FormH21"));
    setWindowTitle(txtH21("Komunikace s telefonní ústřednou"));
    auto* lay = new QVBoxLayout(this);
    auto* t = new QHBoxLayout;
    t->addWidget(new QLabel(txtH21("Linka:"), this));
    EditLinka = new QLineEdit(QString::number(n.linka), this);
    EditLinka->setObjectName(QStringLiteral("EditLinka"));
    EditLinka->setReadOnly(true);
    EditLinka->setMaximumWidth(80);
    t->addWidget(EditLinka);
    btnStart = new QPushButton(QStringLiteral("START"), this);
    btnStop = new QPushButton(QStringLiteral("STOP"), this);
    btnTest = new QPushButton(QStringLiteral("TEST"), this);
    btnKonec = new QPushButton(txtH21("Konec"), this);
    for (QPushButton* b : {btnStart, btnStop, btnTest, btnKonec}) {
        b->setAutoDefault(false);
        t->addWidget(b);
    }
    t->addStretch(1);
    lay->addLayout(t);
    PageControl1 = new QTabWidget(this);
    auto* zpravy = new QWidget(PageControl1);
    auto* zl = new QVBoxLayout(zpravy);
    DBGrid1 = new QTableWidget(0, 7, zpravy);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({txtH21("Číslo zprávy"), txtH21("Přijato"), txtH21("Telefon"), txtH21("Název"),
                                        txtH21("Místo"), txtH21("IČO"), txtH21("Telefon 2")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->verticalHeader()->hide();
    zl->addWidget(DBGrid1, 2);
    zl->addWidget(new QLabel(txtH21("Zpráva"), zpravy));
    DBMemo1 = new QPlainTextEdit(zpravy);
    DBMemo1->setReadOnly(true);
    zl->addWidget(DBMemo1, 1);
    PageControl1->addTab(zpravy, txtH21("Zprávy"));
    MemoProtokol = new QPlainTextEdit(PageControl1);
    MemoProtokol->setReadOnly(true);
    PageControl1->addTab(MemoProtokol, txtH21("Protokol"));
    lay->addWidget(PageControl1, 1);
    auto* s = new QHBoxLayout;
    StatusStav = new QLabel(QStringLiteral("Odpojeno"), this);
    StatusText = new QLabel(this);
    s->addWidget(StatusStav);
    s->addWidget(StatusText, 1);
    lay->addLayout(s);
    btnStop->setEnabled(false);
    btnTest->setEnabled(TH002.CU == 0);
    connect(btnStart, &QPushButton::clicked, this, &TFormH21::Start);
    connect(btnStop, &QPushButton::clicked, this, &TFormH21::Stop);
    connect(btnKonec, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTest, &QPushButton::clicked, this, [this] {
        const int r = DBGrid1->currentRow();
        if (r < 0 || !DBGrid1->item(r, 0)) return;
        const QString cislo = spojeni.ZpracujZpravu(DBGrid1->item(r, 0)->data(Qt::UserRole).toString());
        if (!cislo.isEmpty()) DBGrid1->setItem(r, 2, new QTableWidgetItem(cislo));
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int r) {
        DBMemo1->setPlainText(r >= 0 && DBGrid1->item(r, 0) ? DBGrid1->item(r, 0)->data(Qt::UserRole).toString() : QString());
    });
    connect(&spojeni, &ustredna::TSpojeniUstredny::protokol, MemoProtokol, &QPlainTextEdit::appendPlainText);
    connect(&spojeni, &ustredna::TSpojeniUstredny::zprava, this, &TFormH21::pridejZpravu);
    connect(&spojeni, &ustredna::TSpojeniUstredny::stav, this, [this](const QString& t) {
        StatusStav->setText(t);
        if (!spojeni.pripojeno()) btnStart->setEnabled(true);
    });
    connect(&spojeni, &ustredna::TSpojeniUstredny::registrace, this, [this](bool ano) {
        btnStop->setEnabled(ano);
        btnStart->setEnabled(!ano && !spojeni.pripojeno());
    });
    connect(&spojeni, &ustredna::TSpojeniUstredny::chyba, this, [this](const QString& t) {
        StatusText->setText(t);
        btnStart->setEnabled(!spojeni.pripojeno());
        ui::ShowMessage(t);
    });
    resize(760, 480);
}

TFormH21::~TFormH21() { spojeni.Zastav(); }

void TFormH21::Start()
{
    btnStart->setEnabled(false);
    spojeni.Pripoj();
}

void TFormH21::Stop()
{
    spojeni.Zastav();
    btnStart->setEnabled(true);
    btnStop->setEnabled(false);
    StatusStav->setText(QStringLiteral("Odpojeno"));
}

void TFormH21::pridejZpravu(const ustredna::Zprava& z)
{
    const int r = DBGrid1->rowCount();
    DBGrid1->insertRow(r);
    auto* id = new QTableWidgetItem(QString::number(z.id));
    id->setData(Qt::UserRole, z.text);
    DBGrid1->setItem(r, 0, id);
    DBGrid1->setItem(r, 1, new QTableWidgetItem(z.datZapis.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))));
    DBGrid1->setItem(r, 2, new QTableWidgetItem(z.telefon));
}

void VytvorSpojeniUstredny(QObject* vlastnik)
{
    const QString host = TH002.TelU_host.str().trimmed();
    if (host.isEmpty()) return;
    ustredna::Nastaveni n;
    n.host = host;
    n.port = TH002.TelU_port;
    n.jmeno = TH002.TelU_name.str();
    n.heslo = TH002.TelU_pasw.str();
    n.linka = TH002.TelU_link > 0 ? TH002.TelU_link : 1;
    delete instanceH21().data();
    auto* f = new TFormH21(n, nullptr);
    QObject::connect(vlastnik, &QObject::destroyed, f, &QObject::deleteLater);
    instanceH21() = f;
    if (host.compare(QLatin1String("TEST"), Qt::CaseInsensitive) != 0) f->Start();
}

TFormH21* SpojeniUstredny() { return instanceH21().data(); }

bool ZobrazSpojeniUstredny()
{
    TFormH21* f = SpojeniUstredny();
    if (!f) return false;
    SpustDialog(*f);
    return true;
}
