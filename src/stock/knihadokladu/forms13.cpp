/*
 * Runs the window of the warehouse documents on top of the common book form TFormH90. The
 * constructor builds the list filter, the buttons and the pages and then starts in browsing. While
 * the detail page is shown, a change of the current document loads its lines, and the current line
 * in turn loads its serial numbers. The flags bF2 and bF9 hold back these reloads and the
 * page-dependent buttons during editing. The base's start and write steps are passed on to the
 * route and purchase pages.
 */
#include "stock/tisk/formsds.h"
#include "stock/knihadokladu/forms13.h"
#include <QButtonGroup>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include "books/popisknihy.h"
#include "books/seznamknihy.h"
#include "books/sloupce.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/denik.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"
#include "stock/forms01.h"
#include "stock/knihadokladu/sluzbaknihy.h"

namespace kd = stock::knihadokladu;

void OtevriSkladoveDoklady(const QString& aText, const QString& aKlic1, const QString& aKlic2, const QString& aKlic3)
{
    OtevriKnihu<TFormS13>(aText, aKlic1, aKlic2, aKlic3);
}

void stock::RegistrujKnihuDokladu()
{
    RegistrujPopisKnihy({
        .trida = QStringLiteral("TFormS13"),
        .tabulka = QStringLiteral("S021"),
        .prikaz = QStringLiteral("mnuSklDok"),
        .titulek = QStringLiteral("Příjemky, výdejky"),
        .otevri = OtevriSkladoveDoklady,
    });
}

// ============================================================================ creation

TFormS13::TFormS13(TFormH90::Vznik vznik, QWidget* parent) : TFormH90(vznik, parent)
{
    setObjectName(QStringLiteral("FormS13"));
    setWindowTitle(QStringLiteral("Příjemky, výdejky"));
    Tabulka = "S021";
    // The buttons and pages have to exist before StartProhlizeni, which sets texts and states by
    // the current page. Tabulka is set earlier still, because the detail page names it when it
    // reports an error.
    postavKnihu();
    postavTisk();
    postavRozvozy();
    postavNakupy();
    postavSlevy();
    postavAkce();
    StartProhlizeni();
    // The book opens on the last document of the workstation's book, unless
    // whoever opened it asked for another; its caption names the stock month.
    PoPrvniObrazovce([this] {
        NastavTitulekMesice();
        try {
            // A filled klic1 means the opener asked for a certain document, so the position is
            // left alone. A failed search is only logged and the book stays open where it stands.
            if (!klic1.isEmpty() || !pFIBDataSet1->Active() || !DataModule1) return;
            const int64_t posledni = kd::PosledniDokladKnihy(DataModule1->pFIBDBData, TS002.KnihaSDok);
            if (posledni > 0) pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {QString::number(posledni)});
        } catch (const std::exception& e) {
            ZapisLog(QStringLiteral("TFormS13.PosledniDokladKnihy: ") + QString::fromUtf8(e.what()));
        }
    });
}

TFormS13::~TFormS13() = default;

void TFormS13::NastavTitulekMesice()
{
    setWindowTitle(archiv ? QStringLiteral("Příjemky, výdejky - archiv")
                          : QStringLiteral("Příjemky, výdejky - %1/%2").arg(TS001.Mes).arg(TH002.Rok.str()));
}

void TFormS13::postavKnihu()
{
    // "Podle původu": preset from the stock setting; its condition is bound.
    RadioGroupUzel = PridejFiltrSeznamu(RadioGroupUzelBox, "RadioGroupUzel", "Podle původu",
                                        {"Všechny", "Jen místní", "Kniha"});
    RadioGroupUzel->button(2)->setText(QStringLiteral("Kniha ") + QString::number(TS002.KnihaSDok));
    // The settings 1 and 2 choose the button of the same number, anything else button 0.
    // setChecked does not emit idClicked, so presetting does not reopen the list through
    // RadioGroupUzelClick.
    const int volba = TS001.S021_Mistni == 1 ? 1 : TS001.S021_Mistni == 2 ? 2 : 0;
    RadioGroupUzel->button(volba)->setChecked(true);
    connect(RadioGroupUzel, &QButtonGroup::idClicked, this, [this](int id) { RadioGroupUzelClick(id); });

    auto* p2 = qobject_cast<QVBoxLayout*>(Panel2->layout());
    btnArchiv = ui::Tlacitko(Panel2, p2, QStringLiteral("btnArchiv"), QStringLiteral("Archiv"));
    // The archive tables come with the archive of documents.
    btnArchiv->setEnabled(false);
    // the labels of the current document's lines on sheets
    btnTiskEtiket = ui::Tlacitko(Panel2, p2, QStringLiteral("btnTiskEtiket"), QStringLiteral("Tisk etiket"));
    connect(btnTiskEtiket, &QPushButton::clicked, this, [this] {
        if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return;
        stock::TiskEtiketDokladu(this, pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).toLongLong());
        DBGrid1->setFocus();
    });
    // The purchase closing: for a firm whose receipts wait for it.
    btnUzavNak = ui::Tlacitko(Panel2, p2, QStringLiteral("btnUzavNak"), QStringLiteral("Uzávěrka nák."));
    btnUzavNak->setVisible(!TS001.CenRozDp2.trimmed().isEmpty() || Volby.UzaverkaPrumCeny);
    connect(btnUzavNak, &QPushButton::clicked, this, [this] { btnUzavNakClick(); });
    LabelOznaceno = new QLabel(Panel2);
    LabelOznaceno->setObjectName(QStringLiteral("LabelOznaceno"));
    LabelOznaceno->setVisible(false);
    if (p2) p2->addWidget(LabelOznaceno);

    postavDetailDokladu();
    // Moving through the list queries the detail only while its page is shown; otherwise the load
    // waits for the page switch below. During editing the lines on the page are not replaced.
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) {
        if (PageControl1->currentIndex() == StrDetail && !bF2 && !bF9) NactiDetail();
    });
    // The comparisons rely on the pages standing in the order list, detail, routes, purchases.
    // StartProhlizeni sets the same buttons by the same bounds, so a change belongs in both
    // places. During editing a page switch still loads the detail but leaves the buttons as they
    // are.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == StrDetail) NactiDetail();
        if (bF2 || bF9) return;
        // F2 on the list, the detail and the routes; F9 also on the purchase
        // page; the cancel only on the list and the detail.
        btnNova->setEnabled(i <= StrRozvozy);
        btnOpravit->setEnabled(i <= StrNakupy);
        btnZrusit->setEnabled(i <= StrDetail);
    });
}

void TFormS13::postavDetailDokladu()
{
    auto* l = new QVBoxLayout(TabList2);
    l->setContentsMargins(2, 2, 2, 2);
    LabelHlava = new QLabel(TabList2);
    LabelHlava->setObjectName(QStringLiteral("LabelHlava"));
    LabelHlava->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->addWidget(LabelHlava);
    auto* s = new QSplitter(Qt::Vertical, TabList2);
    l->addWidget(s, 1);
    // Builds one read-only grid with its dataset and model and stores both through the references
    // g and d. When the columns cannot be read, the error is reported and the grid is still
    // created, with whatever sl holds by then.
    auto mrizka = [&](QTableView*& g, TSeznamKnihy*& d, const char* jmeno, const QString& tab, const QString& tab2) {
        d = new TSeznamKnihy(this);
        if (DataModule1) d->setDatabase(&DataModule1->pFIBDBData);
        g = new QTableView(s);
        g->setObjectName(QLatin1String(jmeno));
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        auto* m = new TSeznamKnihyModel(d, g);
        TSloupce sl;
        try {
            ColumnsInit(sl, tab, tab2, QStringLiteral("A"), 0, QString());
        } catch (const std::exception& e) {
            HlasChybu(Tabulka, QString(), QStringLiteral("TFormS13.FormCreate"),
                      QStringLiteral("Nelze otevřít knihu položek skladových dokladů"), QString::fromUtf8(e.what()));
        }
        m->setSloupce(sl);
        g->setModel(m);
        s->addWidget(g);
    };
    mrizka(DBGridS022, DatS022, "DBGridS022", QStringLiteral("S021"), QStringLiteral("S022"));
    mrizka(DBGridS023, DatS023, "DBGridS023", QStringLiteral("S022"), QStringLiteral("S023"));
    connect(DatS022, &TSeznamKnihy::currentChanged, this, [this](int) { nactiSerioveCisla(); });
    // Choosing a row moves the dataset, whose currentChanged then loads that line's serial
    // numbers. The selection model has to be taken after setModel, which installs a new one;
    // mrizka has done that by now.
    connect(DBGridS022->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) { if (i.isValid()) DatS022->setCurrent(i.row()); });
}

// ============================================================================ the list

int64_t TFormS13::aktualniDoklad() const
{
    // 0 stands for no document: a closed list, no current row or, below, a text that is not a
    // number. NactiDetail then shows nothing.
    if (!pFIBDataSet1->Active() || pFIBDataSet1->current() < 0) return 0;
    bool ok = false;
    const int64_t d = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD")).trimmed().toLongLong(&ok);
    return ok ? d : 0;
}

void TFormS13::RadioGroupUzelClick(int volba)
{
    if (!pFIBDataSet1->Active()) return;
    // Both parameters go first, so that parametryW1 holds just those the new condition names.
    // Switching from choice 1 to 2 would otherwise keep S13_UZEL without its placeholder.
    parametryW1.remove(QStringLiteral("S13_UZEL"));
    parametryW1.remove(QStringLiteral("S13_KNIHA"));
    if (volba == 1) {
        // The documents of this node and every transfer receipt, whoever wrote it.
        f5editW2 = QStringLiteral("((UZEL = :S13_UZEL) or (TypDP='PP'))");
        parametryW1.insert(QStringLiteral("S13_UZEL"), int(TH002.Uzel));
    } else if (volba == 2) {
        f5editW2 = QStringLiteral("(Kniha = :S13_KNIHA)");
        parametryW1.insert(QStringLiteral("S13_KNIHA"), int(TS002.KnihaSDok));
    } else {
        f5editW2.clear();
    }
    // The current document is noted before the list is reopened and looked up afterwards, once
    // FetchAll has brought in the rows to search. A document the new condition excludes is not
    // found again.
    const QString doklad = pFIBDataSet1->FieldText(QStringLiteral("DOKLAD"));
    OpenDS1();
    pFIBDataSet1->FetchAll();
    if (!doklad.isEmpty()) pFIBDataSet1->Locate(QStringLiteral("DOKLAD"), {doklad});
    if (DBGrid1->isVisible()) DBGrid1->setFocus();
}

void TFormS13::AfterOznac(bool)
{
    UkazSoucetOznacenych();
}

void TFormS13::UkazSoucetOznacenych()
{
    // Zeroed first, so that after a failed query the label shows the count with a zero total and
    // not the previous sum. With nothing marked the label is emptied and hidden.
    celkKc = Currency();
    if (f5key.isEmpty() || !DataModule1) {
        LabelOznaceno->setVisible(false);
        LabelOznaceno->clear();
        return;
    }
    try {
        celkKc = kd::SoucetDokladu(DataModule1->pFIBDBData, f5key);
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.UkazSoucetOznacenych: ") + QString::fromUtf8(e.what()));
    }
    LabelOznaceno->setText(QStringLiteral("Označeno: %1\nCelkem: %2").arg(f5key.size()).arg(format::formatCurrency(QStringLiteral("#,##0.00"), celkKc)));
    LabelOznaceno->setVisible(true);
}

// ============================================================================ the detail

void TFormS13::NactiDetail()
{
    // Both datasets are closed before anything is checked, so that a missing document, a missing
    // head or an error leaves no lines of the previous document on the page.
    DatS022->Close();
    DatS023->Close();
    const int64_t d = aktualniDoklad();
    if (d <= 0) {
        LabelHlava->clear();
        return;
    }
    try {
        const std::optional<kd::HlavaDokladu> h = kd::NactiHlavu(DataModule1->pFIBDBData, d);
        if (!h) {
            LabelHlava->clear();
            return;
        }
        // Each arg call fills the lowest numbered markers still left, so the calls have to follow
        // the numbering: %1, then %2 to %5 together, then %6, %7 and %8 singly, and %9 to %11 at
        // the end.
        LabelHlava->setText(QStringLiteral("Doklad: %1   Druh pohybu: %2   Datum: %3   Období: %4\n%5\nFaktura: %6   "
                                           "Dodací list: %7   Výpis: %8   Celkem: %9 %10%11")
                                .arg(h->doklad)
                                .arg(h->dp, format::dateToStr(h->datum), h->obdobi, h->nazevDO.trimmed())
                                .arg(h->faktura)
                                .arg(h->dodList)
                                .arg(h->vypis)
                                .arg(h->faktCelk.toString(2), h->mena,
                                     h->bs == QLatin1String("A") ? QStringLiteral("   STORNO") : QString()));
        DatS022->SelectSQL = stock::knihadokladu::DotazRadkuDokladu();
        DatS022->Params = {{QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(d)}};
        DatS022->Open();
        DatS022->FetchAll();
        if (DatS022->RecordCount() > 0) DatS022->setCurrent(0);
        // Called directly as well, so that the serial numbers do not depend on setCurrent
        // signalling a change; for a document without lines it leaves their grid closed.
        nactiSerioveCisla();
    } catch (const std::exception& e) {
        HlasChybu(Tabulka, QString::number(d), QStringLiteral("TFormS13.FrameSF3DatS021AfterOpen"),
                  QStringLiteral("Nelze otevřít knihu položek skladových dokladů"), QString::fromUtf8(e.what()));
    }
}

void TFormS13::nactiSerioveCisla()
{
    DatS023->Close();
    const int r = DatS022->current();
    if (!DatS022->Active() || r < 0) return;
    const int64_t d = aktualniDoklad();
    // A line finds its serial numbers by the document and RADEVCIS; an invalid value is bound as
    // 0.
    const QVariant radEvCis = DatS022->value(r, DatS022->fieldIndex(QStringLiteral("RADEVCIS")));
    DatS023->SelectSQL = stock::knihadokladu::DotazEvidCiselRadku();
    DatS023->Params = {{QStringLiteral("DOKLAD"), QVariant::fromValue<qlonglong>(d)},
                       {QStringLiteral("RADEVCIS"), radEvCis.isValid() ? radEvCis.toInt() : 0}};
    try {
        DatS023->Open();
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS13.DatS023: ") + QString::fromUtf8(e.what()));
    }
}

// ============================================================================ keys

bool TFormS13::polozkaRadku(int& sklad, QString& cislo) const
{
    // Both results are set even when the method fails. The item comes from pFIBDataSet2 on the
    // list page and from DatS022 on the others. A missing or unreadable SKLAD keeps warehouse 1,
    // while a missing CISLO column or a blank item returns false, and the callers then do nothing.
    sklad = 1;
    cislo.clear();
    const TSeznamKnihy* d = PageControl1->currentIndex() == StrSeznam ? pFIBDataSet2 : DatS022;
    if (!d || !d->Active() || d->current() < 0) return false;
    const int iCislo = d->fieldIndex(QStringLiteral("CISLO"));
    if (iCislo < 0) return false;
    cislo = d->text(d->current(), iCislo).trimmed();
    bool ok = false;
    const int iSklad = d->fieldIndex(QStringLiteral("SKLAD"));
    if (iSklad >= 0) {
        const int s = d->text(d->current(), iSklad).trimmed().toInt(&ok);
        if (ok) sklad = s;
    }
    return !cislo.isEmpty();
}

void TFormS13::btnF8Click()
{
    int sklad = 1;
    QString cislo;
    if (!FormS01 || !polozkaRadku(sklad, cislo)) return;
    FormS01->UkazSklKar(sklad, cislo, QStringLiteral("CZK"), Currency::fromInt(1),
                        pFIBDataSet1->FieldText(QStringLiteral("NAZEVDO")), 0);
    DBGrid1->setFocus();
}

void TFormS13::btnStavPolClick()
{
    int sklad = 1;
    QString cislo;
    if (!FormS01 || !polozkaRadku(sklad, cislo)) return;
    FormS01->StavPolozky(cislo, Currency());
}

void TFormS13::keyPressEvent(QKeyEvent* e)
{
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // F8 alone and Alt+F8 are handled here, and only while browsing. Shift+F8, Ctrl+F8, F8 during
    // editing and the other keys go on to the base.
    if (e->key() == Qt::Key_F8 && !bF2 && !bF9) {
        if (m == Qt::NoModifier) return btnF8Click();
        if (m == Qt::AltModifier) return btnStavPolClick();
    }
    TFormH90::keyPressEvent(e);
}

// ============================================================================ the base's operations

void TFormS13::DetailSetFocus()
{
    if (PageControl1->currentIndex() == StrDetail && DBGridS022) DBGridS022->setFocus();
}

void TFormS13::StartProhlizeni()
{
    // One button has two meanings: STORNO while browsing and "Zrušit" during editing, so both
    // start methods have to set its text.
    btnZrusit->setText(QStringLiteral("STORNO"));
    opravovanyDoklad = 0;
    const int i = PageControl1->currentIndex();
    btnNova->setEnabled(i <= StrRozvozy);
    btnOpravit->setEnabled(i <= StrNakupy);
    btnZrusit->setEnabled(i <= StrDetail);
    if (porizeniRozvozu) StartProhlizeniRozvozu();
    NakupyStartProhlizeni();
}

void TFormS13::StartPorizeni()
{
    btnZrusit->setText(QStringLiteral("Zrušit"));
    // The route editing starts only from its own page, while the purchase step is called at each
    // start, whatever the page.
    if (PageControl1->currentIndex() == StrRozvozy) StartPorizeniRozvozu();
    NakupyStartPorizeni();
}

void TFormS13::PripravDataTisk(int zpus, const QString& rname, bool& konecTisk) { PripravTiskKnihy(zpus, rname, konecTisk); }

void TFormS13::PripravZapis(TUkonKnihy& u, bool& dokoncit)
{
    // One handler prepares the write: the routes when porizeniRozvozu is set, else the purchases,
    // and the base only when NakupyPripravZapis returns false. The order matters, because the base
    // would otherwise prepare a write that belongs to one of the pages.
    if (porizeniRozvozu) PripravZapisRozvozu(u, dokoncit);
    else if (!NakupyPripravZapis(u, dokoncit)) TFormH90::PripravZapis(u, dokoncit);
}
