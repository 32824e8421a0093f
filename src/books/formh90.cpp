// The life of a book window: its making and base creation, its closing,
// its pages, its activation and its keys.
#include "books/formh90.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include "books/nactitabulku.h"
#include "books/popisknihy.h"
#include "books/sdilenecteni.h"
#include "books/seznamknihy.h"
#include "books/znacky.h"
#include "shared/journal/log.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "shared/context/datamodule1.h"
#include "shared/journal/denik.h"
#include "shared/startup/formh02.h"
#include "shared/dialogs/statusbar.h"
#include "shared/context/th002.h"
#include "shared/context/zpravy.h"

namespace {

RadekDenikuKnihy radekOtevreni()
{
    return {QStringLiteral("OPEN"), QStringLiteral("Otevření knihy")};
}

// The book's own log rows (and its keys' removal) in one commit; a failure
// is logged, and the keys go even then.
void zapisDenikKnihy(const QString& tabulka, const QList<RadekDenikuKnihy>& radky, bool smazZnacky)
{
    if (!DataModule1 || !DataModule1->pFIBDBData.connected()) {
        ZapisLog(QStringLiteral("Chyba zápisu do provozního deníku:\nDatabáze firmy není připojena"));
        return;
    }
    try {
        ZapisDenikKnihy(DataModule1->pFIBDBData, tabulka, radky, smazZnacky);
        return;
    } catch (const db::DbError& e) {
        ZapisLog(QStringLiteral("Chyba zápisu do provozního deníku:\n") + e.text());
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("Chyba zápisu do provozního deníku:\n") + QString::fromUtf8(e.what()));
    }
    // The keys go even when the log row cannot be written.
    try {
        if (smazZnacky) SmazZnacky(DataModule1->pFIBDBData, tabulka);
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
    }
}

}   // namespace

TFormH90::TFormH90(Vznik, QWidget* parent) : OknoModulu(parent)
{
    // What the first screen does not show (the search panel, the tree, the
    // variant's grid, the "Moment" panel, menus) is made when first needed.
    postavOkno();
    propojOkno();
    postavHledani();
    postavDetail();
    propojKlavesy();
    hlidejVyskuSeznamu();
}

TFormH90::~TFormH90()
{
    // A loader still fetching the list must end before the list goes.
    pFIBDataSet1->cekejNaNacteni();
    if (vytvoreno_) {
        // Widths the user dragged since they were last stored are stored now.
        if (sirkyZmeneny_) UlozSirky();
        settings::write(klicRegistru(), QStringLiteral("F4_poradi"), QString::number(f4por));
        // The closing row (and the opening row when the book closes before it
        // was written) and the book's keys in ZNACKY go in one commit.
        QList<RadekDenikuKnihy> radky;
        if (otevreniNezapsano_) radky << radekOtevreni();
        otevreniNezapsano_ = false;
        radky << RadekDenikuKnihy{QStringLiteral("CLOSE"), QStringLiteral("Zavření knihy")};
        zapisDenikKnihy(Tabulka.str(), radky, true);
        if (bF2 || bF9) {
            rusime_ = true;
            TFormH90::btnZrusitClick(nullptr);
        }
    }
    if (DataModule1 && DataModule1->handleAktivniOkno == this) DataModule1->handleAktivniOkno = nullptr;
    // The list, its model and the grid go with the window's children, after
    // this part of the window: their last signals must not reach it.
    pFIBDataSet1->disconnect(this);
    DataSource1->disconnect(this);
    DBGrid1->horizontalHeader()->disconnect(this);
    // The same for every other part of the window (search panel, tree, variants).
    for (QObject* o : findChildren<QObject*>()) o->disconnect(this);
}

void TFormH90::PojmenujOkno()
{
    // The window bears its book's name: the book definition's, else the
    // caption its module registered for the window's class.
    if (nazevKnihy2.isEmpty())
        if (const TPopisKnihy* p = PopisKnihy(QString::fromLatin1(metaObject()->className()))) nazevKnihy2 = p->titulek;
    if (!nazevKnihy2.isEmpty()) setWindowTitle(nazevKnihy2);
}

QString TFormH90::klicRegistru() const
{
    return QStringLiteral("\\Software\\Korvantis\\Kniha_") + Tabulka.str();
}

// ---------------------------------------------------------------- creation

void TFormH90::Vytvor()
{
    if (PlochaOken() && parentWidget() == PlochaOken()) setGeometry(PlochaOken()->rect());
    autoSavePol = false;
    QString programDir = FormH02 ? FormH02->programDir : QString();
    autoSaveFName = programDir + TH002.WrkDirName + QLatin1Char('/') + Tabulka.str() + QStringLiteral("_as1.dat");
    poprveOnAct = true;
    bylaKontrolaPredZap = false;
    bF2 = bF9 = false;
    f4por = 1;
    pklic = 1;
    opakujF2 = false;
    seznamGrid = 1;
    textZap = QStringLiteral("změny");
    f5key.clear();
    fxkey.clear();
    seznamZmen.clear();
    tabelator.clear();
    NastavNacitani(false);
    btnZapsat->setEnabled(false);
    btnSF3->setEnabled(false);
    rbVsechny->setChecked(true);

    db::Database& data = DataModule1->pFIBDBData;
    pFIBTransactionU1 = std::make_unique<db::Transaction>(data);
    QryDenik = std::make_unique<db::Query>(*pFIBTransactionU1);
    QryDenik->setSql(QString::fromUtf8(SqlZapisDeniku));
    TransRecordCount = std::make_unique<db::Transaction>(data, db::Transaction::ReadOnly);
    QryRecordCount = std::make_unique<db::Query>(*TransRecordCount);
    pFIBDataSet1->setDatabase(&data);

    {
        // The definitions are read in one read-only transaction per database.
        SdileneCteni cteni;
        NactiDefiniciKnihy();
        PojmenujOkno();
        NastavSloupce();
        NactiPoleF3();
        NactiPoradiF4();
        NactiPodminkyF5();
        NactiNastaveni();
        F6Init(Tabulka.str(), f6param, f6pocet, MaxTiskIndex);
        NactiVarianty();
    }
    NastavVzhled(vzhled);
    if (TH002.Tablet > 0) NastavTablet();

    bool ok = false;
    const int f4 = settings::read(klicRegistru(), QStringLiteral("F4_poradi")).toString().toInt(&ok);
    f4por = (ok && f4 > 0) ? f4 : 1;

    stavKnihy = QStringLiteral("Prohlížení ");
    zahlaviTisku = nazevKnihy2 + QStringLiteral(" - tiskové sestavy");
    btnZavrit->setToolTip(nazevKnihy2);

    NastavZakladniFiltr();
    f5zak = !f5editW1.isEmpty();
    CheckBoxF5zak->setEnabled(f5zak);
    CheckBoxF5zak->setChecked(f5zak);

    if (Q1order.isEmpty()) {
        if (f4por >= 1 && f4por <= 15) Q1order = f4param[f4por].Nazev.trimmed();
    } else {
        f4por = 1;
    }
    vytvoreno_ = true;
    ZapniFiltr1();
    PageControl1->setCurrentIndex(0);
    OpenDS1();
    // The opening's row waits until the first rows are on the screen: its
    // commit waits for the disk. A window not shown writes it once its events
    // run; a shown one after its first paint.
    otevreniNezapsano_ = true;
    QTimer::singleShot(0, this, [this] { zapisOtevreni(); });
}

// The opening's row, unless it is written already, the shown window has not
// painted its first screen yet (its paint brings it), or the book's own work
// on another thread holds the attachment now (then its end brings it).
void TFormH90::zapisOtevreni()
{
    if (!otevreniNezapsano_ || praceNaPozadi_ || (isVisible() && !prvniObrazovka_)) return;
    otevreniNezapsano_ = false;
    zapisDenikKnihy(Tabulka.str(), {radekOtevreni()}, false);
}

void TFormH90::PoPrvniObrazovce(std::function<void()> prace)
{
    poPrvniObrazovce_.push_back(std::move(prace));
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || prvniObrazovka_) SpustPraciPoPrvniObrazovce();
    });
}

void TFormH90::PoPrvniObrazovceNaCislo(const QString& pole, std::function<int64_t()> cislo)
{
    PoPrvniObrazovce([this, pole, cislo = std::move(cislo)] {
        try {
            const int64_t c = cislo();
            if (c > 0 && klic1.isEmpty() && pFIBDataSet1->Active()) pFIBDataSet1->Locate(pole, {QString::number(c)});
        } catch (const std::exception& e) {
            ZapisLog(QString::fromUtf8(e.what()));
        }
    });
}

void TFormH90::SpustPraciPoPrvniObrazovce()
{
    std::vector<std::function<void()>> prace;
    prace.swap(poPrvniObrazovce_);
    for (auto& p : prace) p();
}

void TFormH90::NastavPraciNaPozadi(bool probiha)
{
    praceNaPozadi_ = probiha;
    if (!probiha && vytvoreno_) QTimer::singleShot(0, this, [this] { zapisOtevreni(); });
}


// ---------------------------------------------------------------- pages, activation, keys

bool TFormH90::PageControl1Changing(int naStranku)
{
    const QString slovo = bF2 ? QStringLiteral("zápis") : bF9 ? QStringLiteral("opravu") : QString();
    if (!slovo.isEmpty() && predchoziStranka_ != 0 && naStranku != 0) {
        ui::ShowMessage(QStringLiteral("Musíte dokončit ") + slovo + QStringLiteral(" !"));
        return false;
    }
    return true;
}

void TFormH90::PageControl1Change(int index)
{
    if (index != 0) {
        DetailSetFocus();
        CheckBoxF5zak->setEnabled(false);
    } else {
        CheckBoxF5zak->setEnabled(!f5editW1.isEmpty());
        if (DBGrid1->isEnabled()) DBGrid1->setFocus();
    }
}

void TFormH90::SetFocus1()
{
    if (PageControl1->currentIndex() == 0 && vzhled == 1) {
        if (DBGrid1->isEnabled()) DBGrid1->setFocus();
    } else {
        DetailSetFocus();
    }
    CheckBoxF5zak->setEnabled(!f5editW1.isEmpty());
    nastavStavovyRadek();
}

void TFormH90::nastavStavovyRadek()
{
    if (pFIBDataSet1->Active())
        UkazInfoStav(stavKnihy.str().trimmed() + QLatin1Char(' ') + nazevKnihy2 + QStringLiteral(" - ") + f4naz);
}

void TFormH90::FormActivate(QObject*)
{
    DateTimePicker1->setDate(TH002.DatumZapis);
    if (poprveOnAct) {
        poprveOnAct = false;
        // A book opened from the menu takes the keys at once: its function
        // keys work without a click into the window first.
        SetFocus1();
    } else {
        if (TH002.Tabulka1.str() == Tabulka.str() || bF2 || bF9 || vypniObnov) SetFocus1();
        else btnObnovitClick(nullptr);
        UkazPrubeh(QStringLiteral("Aktivace ") + Tabulka.str());
    }
    TH002.Tabulka1 = Tabulka.str();
    nastavStavovyRadek();
    if (DataModule1) DataModule1->handleAktivniOkno = this;
}

void TFormH90::NastavAktivni()
{
    FormActivate(nullptr);
    NastavDatumZapis();
}

void TFormH90::NactiVse1()
{
    if (pFIBDataSet1->nacita.load()) return;   // this list is being fetched already
    if (pFIBDataSet1->cekajicichRadku() > 0) {
        // Rows written since the list was read wait at its end for their
        // place among the rows read on: that merge belongs to this thread.
        pFIBDataSet1->FetchAll();
        UkazPrubeh(QStringLiteral("Načteno vše"));
        if (f3handle) {
            ZpravaOkna z(ZpravaNacteno);
            QCoreApplication::sendEvent(f3handle.data(), &z);
        }
        return;
    }
    NastavNacitani(false);
    auto* w = new TNactiTabulku(pFIBDataSet1, &f3handle);
    UkazPrubeh(QStringLiteral("Načítám data..."));
    // The flag is up before the user-interface thread goes on, so that nothing
    // reopens the list while the loader reads it.
    NastavNacitani(true);
    pFIBDataSet1->nacita = true;
    w->start();
}

bool TFormH90::event(QEvent* e)
{
    if (e->type() == QEvent::Paint && !prvniObrazovka_) {
        // The window paints its first screen now; the opening's row follows it.
        prvniObrazovka_ = true;
        if (otevreniNezapsano_) QTimer::singleShot(0, this, [this] { zapisOtevreni(); });
        if (!poPrvniObrazovce_.empty()) QTimer::singleShot(0, this, [this] { SpustPraciPoPrvniObrazovce(); });
    }
    if (e->type() == ZpravaOkna::typ()) {
        auto* z = static_cast<ZpravaOkna*>(e);
        if (z->cislo == ZpravaObnov) {
            if (z->param1 == 1) btnObnovitClick(nullptr);
            else NactiNastaveni();
            return true;
        }
        if (z->cislo == ZpravaAktivuj) {
            NastavAktivni();
            return true;
        }
    }
    return OknoModulu::event(e);
}

bool TFormH90::eventFilter(QObject* o, QEvent* e)
{
    if (o == DateTimePicker1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        if (PageControl1->currentIndex() != 0) DetailSetFocus();
        else DBGrid1->setFocus();
        return true;
    }
    if ((o == DBGrid1 || o == DBGrid2) && e->type() == QEvent::FocusIn) seznamGrid = o == DBGrid1 ? 1 : 2;
    if ((o == DBGrid1 || o == DBGrid2) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (DBGrid1KeyUp(k->key(), k->modifiers())) return true;
        // Tab from the list to the variant's grid (layout 1, the list page).
        if (o == DBGrid1 && k->key() == Qt::Key_Tab && k->modifiers() == Qt::NoModifier && vzhled == 1 &&
            PageControl1->currentIndex() == 0 && DBGrid2 && DBGrid2->isVisible()) {
            DBGrid2->setFocus();
            return true;
        }
    }
    if (DBGrid2 && o == DBGrid2->viewport() && e->type() == QEvent::MouseButtonRelease) {
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && (m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier)
            DBGrid2MouseUp();
    }
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->modifiers() == Qt::NoModifier && PageControl1->currentIndex() == 0 && !bF2 && !bF9) {
            if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Insert) {
                OznacVetu();
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                PageControl1->setCurrentIndex(1);
                return true;
            }
        }
    }
    return OknoModulu::eventFilter(o, e);
}
