#include "accounting/faktury/formu13.h"
#include <QAction>
#include <QMenu>
#include "accounting/prikazy/formu17.h"
#include "accounting/uhrady.h"
#include "accounting/uhradyfaktur/formud3.h"
#include "accounting/uhradyfaktur/formud5.h"
#include "accounting/uhradyfaktur/formud6.h"
#include "accounting/zauctovanifaktury.h"
#include "books/sloupce.h"
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "accounting/faktury/frameuf3.h"
#include "accounting/faktury/radkyfaktury.h"
#include "accounting/faktury/sluzbafv.h"
#include "books/seznamknihy.h"
#include "platform/db/database.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/fields.h"
#include "shared/records/tu001.h"

// ============================================================================ creation

TFormU13::TFormU13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormU13"));
    setWindowTitle(QStringLiteral("Faktury vystavené"));
    Tabulka = "H023";
    celkKC = celkCM = prikKC = prikCM = Currency();
    postavFiltry();
    postavTlacitka();
    kresleniSeznamu();
    postavKlavesy();
    UkazSouctyOznacenych();
    postavZapocty();
    postavKurzoveRozdily();
    // The send-log tab is filled when it is first shown.
    TabSheet5 = new QWidget;
    TabSheet5->setObjectName(QStringLiteral("TabSheet5"));
    PageControl1->addTab(TabSheet5, QStringLiteral("Odesílání faktur"));

    // The detail shows the list's invoice while browsing.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == 1 && !porizuje()) NaplnU223();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int s) {
        if (s == 1 && !porizuje()) NaplnU223();
        if (s == PageControl1->indexOf(TabSheet5) && !odesilaniOtevreno_) {
            postavOdesilani();
            odesilaniOtevreno_ = true;
            OtevriOdesilani(7);
        }
    });
    StartProhlizeni();
    // The detail page and the move to the book's last invoice follow the list's first screen.
    PoPrvniObrazovce([this] {
        PripravDetail();
        naPosledniFakturu();
    });
}

void TFormU13::PripravDetail()
{
    if (FrameUF3) return;
    if (!fv::DefinujU223(U223)) ZapisLog(QStringLiteral("TFormU13: H023 nemá definici pro U223"));
    fv::DefinujU224(U224);
    U223.Open();
    U224.Open();
    KopirujFieldDefs(U224F4, U224);
    U224F4.Open();
    postavRamec();
    if (!porizuje()) StartProhlizeni();
}

void TFormU13::naPosledniFakturu()
{
    // Not when the book was opened at another key or the user moved already.
    try {
        posledni_ = PosledniCisloFaktury();
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
    if (posledni_ <= 0 || !klic1.isEmpty() || !pFIBDataSet1->Active() || pFIBDataSet1->current() > 0) return;
    const QString klic = QString::number(posledni_);
    const auto najdi = [this, klic] {
        try {
            pFIBDataSet1->Locate(QStringLiteral("FAKTURA"), {klic});
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    };
    if (pFIBDataSet1->AllFetched()) {
        najdi();
        return;
    }
    // The last invoice of a long list is at its end: the rows are read behind
    // the first screen, and the list moves there unless the user moved first.
    spojeniNacteni_ = connect(pFIBDataSet1, &TSeznamKnihy::rowsFetched, this, [this, najdi] {
        if (!pFIBDataSet1->AllFetched()) return;
        disconnect(spojeniNacteni_);
        if (pFIBDataSet1->current() <= 0 && klic1.isEmpty()) najdi();
    });
    NactiVse1();
}

TFormU13::~TFormU13()
{
    // The lines call back into the window no more (the frame's grid may still
    // store an open cell as it goes); the frame's models go before the buffers they watch.
    U224.ZrusUdalosti();
    U223.ZrusUdalosti();
    if (FrameUF3) FrameUF3->Doklad = nullptr;
    delete FrameUF3;
    FrameUF3 = nullptr;
    delete ModelH083;
    ModelH083 = nullptr;
}

void TFormU13::postavTlacitka()
{
    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    // A command whose work comes with a later release stays off and says what comes.
    auto pozdeji = [&](QPushButton*& b, const char* jmeno, const char* text, const char* coPrijde) {
        b = ui::Tlacitko(Panel2, p2, QLatin1String(jmeno), QString::fromUtf8(text));
        b->setEnabled(false);
        b->setToolTip(QString::fromUtf8(coPrijde));
    };
    btnUhrady = ui::Tlacitko(Panel2, p2, QStringLiteral("btnUhrady"), QStringLiteral("Úhrady faktur"));
    connect(btnUhrady, &QPushButton::clicked, this, [this] { UhradyFakturKnihy(*this, false); });
    postavAkce();
    // The unposted invoices of a range (the current one offered) or the marked
    // ones, posted in one run; the offer after a write posts one in the journal.
    btnZauctovat = ui::Tlacitko(Panel2, p2, QStringLiteral("btnZauctovat"), QStringLiteral("Zaúčtovat"));
    btnZauctovat->setToolTip(QStringLiteral("Zaúčtuje nezaúčtované faktury rozsahu nebo označené faktury"));
    connect(btnZauctovat, &QPushButton::clicked, this, [this] { ZauctovaniFakturKnihy(*this); });
    btnHotove = ui::Tlacitko(Panel2, p2, QStringLiteral("btnHotove"), QStringLiteral("Úhrada hotově"));
    connect(btnHotove, &QPushButton::clicked, this, [this] { UhradaHotoveKnihy(*this); });
    // Overdue invoices that deserve a reminder, marked (and written into the reminder book when asked).
    btnUpominky = ui::Tlacitko(Panel2, p2, QStringLiteral("btnUpominky"), QStringLiteral("Upomínky"));
    btnUpominky->setToolTip(QStringLiteral("Vybere a označí faktury po splatnosti pro tisk upomínek"));
    connect(btnUpominky, &QPushButton::clicked, this, [this] { btnUpominkyClick(); });
    // invoices of other programs read from their files
    btnImport = ui::Tlacitko(Panel2, p2, QStringLiteral("btnImport"), QStringLiteral("Import faktur"));
    connect(btnImport, &QPushButton::clicked, this, [this] { btnImportClick(); });
    pozdeji(btnZalohyNajmu, "btnZalohyNajmu", "Zálohy nájmu", "Zálohy nájmu přijdou s dalším vydáním");
    pozdeji(btnVyuctNajmu, "btnVyuctNajmu", "Vyúčtování náj.", "Vyúčtování nájmu přijde s dalším vydáním");
    btnFakturaceDL = ui::Tlacitko(Panel2, p2, QStringLiteral("btnFakturaceDL"), QStringLiteral("Fakturace DL"));
    connect(btnFakturaceDL, &QPushButton::clicked, this, [this] { btnFakturaceDLClick(); });
    // The carried-over paid state from the previous year, until the book's action menu holds it.
    QPushButton* opravaPS = ui::Tlacitko(Panel2, p2, QStringLiteral("btnOpravaPSuhrad"), QStringLiteral("Opravit poč.stav úhrad podle archivu"));
    connect(opravaPS, &QPushButton::clicked, this, [this] { OpravaPSuhradKnihy(*this); });
    // Posting belongs to double-entry books; the rent buttons to the real-estate database.
    btnZauctovat->setVisible(!TH002.JU);
    const bool reality = DataModule1 && DataModule1->DBReal.connected();
    btnZalohyNajmu->setVisible(reality);
    btnVyuctNajmu->setVisible(reality);
}

void TFormU13::postavRamec()
{
    auto* dl = new QVBoxLayout(TabList2);
    dl->setContentsMargins(0, 0, 0, 0);
    FrameUF3 = new TFrameUF3(TabList2);
    FrameUF3->setObjectName(QStringLiteral("FrameUF3"));
    dl->addWidget(FrameUF3);
    FrameUF3->tabA2 = QStringLiteral("H024");
    FrameUF3->TypK = QStringLiteral("FV");
    FrameUF3->DSA1 = &U223;
    FrameUF3->DSA2 = &U224;
    FrameUF3->DSA2F4 = &U224F4;
    FrameUF3->HandleKnihy = this;
    FrameUF3->S003 = &S003;
    S003.DPH1 = float(TH002.DPH1);
    S003.DPH2 = float(TH002.DPH2);
    S003.DPH3 = float(TH002.DPH3);
    S003.Kurz = Currency::fromInt(1);
    S003.Mena = QStringLiteral("CZK");
    S003.Typ = QStringLiteral("FV");
    FrameUF3->typCeny = QStringLiteral("1");
    FrameUF3->druhDPH = QStringLiteral("U");
    FrameUF3->tridPol = false;
    FrameUF3->panelA1min = 40;
    FrameUF3->panelA1max = qMax(120, FrameUF3->PanelA1->sizeHint().height());
    FrameUF3->NastavZdroje();
    rozvrhniRadky(QStringLiteral("A"));
    FrameUF3->DBGridA3Init();
    if (FrameUF3->PageControlA1) FrameUF3->PageControlA1->setCurrentIndex(0);
    NavazRadky();
    NavazRamec();

    // A firm that is not a VAT payer has no VAT date and period.
    if (TH002.PlatceDPH.str() == QLatin1String("N")) {
        for (QLabel* l : FrameUF3->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Dat.DPH"))) l->setEnabled(false);
        for (const char* p : {"DATDPH", "OBDOBIDPH"})
            if (QLineEdit* e = FrameUF3->EditPole(QLatin1String(p))) e->setEnabled(false);
    }
    // The side commands of an invoice.
    FrameUF3->btnB6->setText(QStringLiteral("Odečet záloh"));
    FrameUF3->btnB6->setVisible(true);
    QObject::disconnect(FrameUF3->btnB6, &QPushButton::clicked, nullptr, nullptr);
    connect(FrameUF3->btnB6, &QPushButton::clicked, this, [this] { OdectiZalohu(); });
    FrameUF3->btnB21->setVisible(true);
    FrameUF3->btnB22->setVisible(false);
    if (FrameUF3->RadioGroupABox) FrameUF3->RadioGroupABox->setTitle(QStringLiteral("Výběr položek"));
    FrameUF3->btnB8->setText(QStringLiteral("Skladová karta"));
}

// ============================================================================ browsing and entry

void TFormU13::StartProhlizeni()
{
    btnZrusit->setText(QStringLiteral("STORNO"));
    Panel2->setVisible(true);
    if (FrameUF3) {
        FrameUF3->bF2a = false;
        FrameUF3->bF9a = false;
        FrameUF3->ZapomenOdmitnutyKurz();
        FrameUF3->zapisPSFa = zapisPS;
        if (FrameUF3->DBEditA01B) {
            FrameUF3->DBEditA01B->setReadOnly(true);
            FrameUF3->DBEditA01B->setFocusPolicy(Qt::ClickFocus);
        }
        // The receivable account belongs to double-entry books.
        if (FrameUF3->DBEditA12B) FrameUF3->DBEditA12B->setVisible(!TH002.JU);
        if (FrameUF3->LabelA12)
            FrameUF3->LabelA12->setText(TH002.JU ? QStringLiteral("Datum splatnosti") : QStringLiteral("Datum splatn. / účet"));
        FrameUF3->PanelB2->setVisible(false);
        FrameUF3->DBGridA2->setSelectionBehavior(QAbstractItemView::SelectRows);
        FrameUF3->DBGridA2->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (FrameUF3->PanelA22) FrameUF3->PanelA22->setVisible(false);
        if (FrameUF3->GroupStavUhrad) FrameUF3->GroupStavUhrad->setVisible(true);
        for (QPushButton* b : {FrameUF3->btnAdr1, FrameUF3->btnAdr2, FrameUF3->btnAdr3, FrameUF3->btnAdr4})
            if (b) b->setVisible(false);
        FrameUF3->NastavVyskuPanelu();
    }
    btnNova->setEnabled(true);
    btnOpravit->setEnabled(true);
    btnZapsat->setEnabled(false);
    f2opravnyDD = false;
    f2dandokkPP = false;
}

void TFormU13::DetailSetFocus()
{
    if (!FrameUF3 || !FrameUF3->DBEditA01 || !FrameUF3->DBEditA01->isVisible() || !FrameUF3->DBEditA01->isEnabled())
        return;
    QLineEdit* kniha = FrameUF3->DBEditA01;
    // A correction keeps the invoice in its book: the cursor waits in the
    // first head field that can be typed into, so what is typed lands there.
    if (kniha->isReadOnly()) {
        for (QWidget* w = kniha->nextInFocusChain(); w && w != kniha; w = w->nextInFocusChain()) {
            auto* e = qobject_cast<QLineEdit*>(w);
            if (e && e->parentWidget() == kniha->parentWidget() && e->isVisible() && e->isEnabled() && !e->isReadOnly()) {
                e->setFocus();
                return;
            }
        }
    }
    kniha->setFocus();
}

void TFormU13::rozvrhniRadky(const QString& varianta)
{
    // Whatever layout is made now, the entry's is made afresh after it.
    rozvrhRadku_ = {};
    // Without a layout (or without the system database) the grid keeps every line field.
    if (RozvrhniMrizku(FrameUF3->DBGridA2, FrameUF3->DataSourceA2, U224, QStringLiteral("H023"), QStringLiteral("H024"),
                       varianta)
            .isEmpty())
        FrameUF3->DataSourceA2->setColumns({});
    FrameUF3->DBGridA2Init(FrameUF3->DBGridA2, QStringLiteral("H024"));
}
