// The order list as the book draws it and the keys it answers: the stock's
// cover of the open orders read whenever the list opens, the colours of the
// cells by it and by the orders' dates and marks, the free reservations'
// row with its own lines, and the book's hot keys with the stock card, the
// item and the item state of the line at hand.
#include <QFont>
#include <QInputDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include "books/kresleniseznamu.h"
#include "books/seznamknihy.h"
#include "documents/obchod/framesf5.h"
#include "platform/memtable/memtable.h"
#include "platform/memtable/memtablemodel.h"
#include "platform/ui.h"
#include "platform/programtime.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "books/dotazyoknem.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "stock/forms01.h"
#include "stock/objednavky/forms31.h"
#include "stock/objednavky/pokrytiobjednavek.h"

namespace objp = stock::objednavky;

namespace {

// A paint delegate that decides no colours itself: it gathers the row's values into
// BunkaObjednavky and lays the answer of BarvaBunkyObjednavky over the base's drawing. It reads
// pokryti from the window at each paint, so a cover read again by pFIBDataSet1AfterOpen is used
// without telling the delegate. The window is only pointed to, not owned.
class KresleniObjednavek : public TKresleniSeznamu {
public:
    KresleniObjednavek(TFormS31* kniha) : TKresleniSeznamu(kniha), s31_(kniha) {}

    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        // The base fills the option first; the bold, the palette and the background below are laid
        // over what it set.
        TKresleniSeznamu::initStyleOption(o, i);
        objp::BunkaObjednavky b;
        b.pole = pole(i);
        // Four columns take part in the colouring. Leaving here also spares the other cells the
        // field lookups below, which run at each repaint.
        if (b.pole != QLatin1String("EVIDCIS") && b.pole != QLatin1String("NAZEVDO") && b.pole != QLatin1String("DATVYRIZ")
            && b.pole != QLatin1String("DATUM"))
            return;
        const int r = i.row();
        b.vybrana = o->state.testFlag(QStyle::State_Selected);
        // A blank or non-numeric text gives 0, so such a row is judged as order 0.
        b.evidCis = text(r, "EVIDCIS").trimmed().toLongLong();
        b.nazevDO = text(r, "NAZEVDO");
        b.datum = hodnota(r, "DATUM").toDate();
        b.datVyriz = hodnota(r, "DATVYRIZ").toDate();
        b.datPotvrz = hodnota(r, "DATPOTVRZ").toDate();
        b.datZapis = hodnota(r, "DATZAPIS").toDateTime();
        b.termin = hodnota(r, "TERMIN").toDateTime();
        b.datRezer = hodnota(r, "DATREZER").toDateTime();
        b.tiskObj = hodnota(r, "TISKOBJ").toInt();
        const objp::BarvaObjednavky c = objp::BarvaBunkyObjednavky(b, s31_->pokryti, TS001.ObjPPokryti, programtime::now());
        // Set both ways: a bold font coming from the base is taken back when the rule does not ask
        // for it.
        o->font.setBold(c.tucne);
        if (c.text.isValid()) {
            // Both palette roles get the colour, otherwise a selected row would fall back to the
            // usual highlighted text.
            o->palette.setColor(QPalette::Text, c.text);
            o->palette.setColor(QPalette::HighlightedText, c.text);
        }
        if (c.pozadi.isValid()) o->backgroundBrush = c.pozadi;
    }

private:
    // A column the query lacks gives an empty QVariant, which converts to a null date or 0, so the
    // row is still painted.
    QVariant hodnota(int radek, const char* p) const
    {
        const int f = s31_->pFIBDataSet1->fieldIndex(QLatin1String(p));
        return f < 0 ? QVariant() : s31_->pFIBDataSet1->value(radek, f);
    }
    TFormS31* s31_;
};

} // namespace

// To be called once for a window: connections to lambdas are not recognised as duplicates, so a
// second call would run each handler twice per click.
void TFormS31::postavBarvy()
{
    DBGrid1->setItemDelegate(new KresleniObjednavek(this));
    connect(pFIBDataSet1, &TSeznamKnihy::opened, this, [this] { pFIBDataSet1AfterOpen(); });
    connect(pFIBDataSet1, &TSeznamKnihy::currentChanged, this, [this](int) { pFIBDataSet1AfterScroll(); });
    btnSF8->setEnabled(true);
    connect(btnSF8, &QPushButton::clicked, this, [this] { btnSF8Click(); });
    btnSF9->setEnabled(true);
    connect(btnSF9, &QPushButton::clicked, this, [this] { btnSF9Click(); });
    btnStavPol->setEnabled(true);
    connect(btnStavPol, &QPushButton::clicked, this, [this] { btnStavPolClick(); });
    // The lines of the order shown or typed: linked items and foreign units in their colours.
    if (FrameSF5 && FrameSF5->DataSourceA2)
        FrameSF5->DataSourceA2->setCellStyle([this](int radek, const QString& pole, int role) -> QVariant {
            // The callback is asked per role; the three that carry colour and weight are answered,
            // the others get an empty variant.
            if (role != Qt::BackgroundRole && role != Qt::ForegroundRole && role != Qt::FontRole) return {};
            const MemTable& t = pamet.S242;
            const auto hodnota = [&](const char* p) {
                const int f = t.fieldIndex(QLatin1String(p));
                // A field missing from the table reads as empty text, so the rule is asked all the
                // same.
                return f < 0 ? QString() : t.shownValueAt(radek, f).toString();
            };
            const objp::BarvaObjednavky c =
                objp::BarvaRadkuObjednavky(pole.toUpper(), hodnota("TYPALTPOL"), hodnota("MJ"), hodnota("EVIDMJ"));
            if (role == Qt::BackgroundRole && c.pozadi.isValid()) return QBrush(c.pozadi);
            if (role == Qt::ForegroundRole && c.text.isValid()) return QBrush(c.text);
            if (role == Qt::FontRole && c.tucne) {
                // A copy of the grid's own font, so the family and size stay and only the weight
                // changes.
                QFont p = FrameSF5->DBGridA2->font();
                p.setBold(true);
                return p;
            }
            return {};
        });
}

// True means the key is used up, also when the dialog is cancelled or nothing is found; false
// leaves the event to its usual handling. F3 counts only on the free reservations' row with the
// second tab open.
bool TFormS31::hledaniRezervace(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress || (o != DBGrid1 && (!DBGrid2 || o != DBGrid2))) return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() != Qt::Key_F3 || aktualniObjednavka() != objp::kVolneRezervace || !TabControlH1
        || TabControlH1->currentIndex() != 1 || !DBGrid2)
        return false;
    // With a modifier the next reservation of the text searched last.
    const bool dalsi = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    int od = 0;
    if (dalsi) {
        // A repeat before any text was entered does nothing, but the key is still consumed.
        if (f3text.isEmpty()) return true;
        // The repeat starts one below the cursor, otherwise it would find the same row again: from
        // row 4 it looks from row 5. Without a current row it starts at 0.
        od = DBGrid2->currentIndex().isValid() ? DBGrid2->currentIndex().row() + 1 : 0;
    } else {
        QInputDialog d(this);
        d.setWindowTitle(QStringLiteral("Hledání rezervace"));
        d.setLabelText(QStringLiteral("Zadej text"));
        d.setInputMode(QInputDialog::TextInput);
        d.setTextValue(f3text);
        if (SpustDialog(d) != QDialog::Accepted) return true;
        f3text = d.textValue();
    }
    const int f = pFIBDataSet2->fieldIndex(QStringLiteral("POZNAMKA2"));
    // With no POZNAMKA2 column f is negative and the loop never starts. The search does not wrap:
    // with no match down to the last row the cursor stays where it was.
    for (int r = od; f >= 0 && r < DataSource2->rowCount(); ++r)
        if (objp::PoznamkaObsahuje(pFIBDataSet2->text(r, f), f3text)) {
            // The cursor keeps its column; an invalid index reports column -1, which max turns
            // into 0.
            DBGrid2->setCurrentIndex(DataSource2->index(r, std::max(0, DBGrid2->currentIndex().column())));
            break;
        }
    if (PageControl1->currentIndex() == 1 && FrameSF5) FrameSF5->DBGridA2->setFocus();
    else DBGrid2->setFocus();
    return true;
}

// Runs after each opening of the list. A failed read is logged and empties pokryti, so the list
// still opens and no cell is coloured by the cover of an earlier reading.
void TFormS31::pFIBDataSet1AfterOpen()
{
    if (!pFIBDataSet1->Active()) return;
    try {
        pokryti = VCteniFirmy([](db::Transaction& tr) { return objp::NactiPokryti(tr, TS001.ObjPPokryti == 1); });
    } catch (const std::exception& e) {
        ZapisLog(QStringLiteral("TFormS31.pFIBDataSet1AfterOpen: ") + QString::fromUtf8(e.what()));
        pokryti = {};
    }
    // The three text lists are copies of pokryti and are rebuilt together with it; after a failed
    // read they end up empty too.
    NelzePokrytObj.clear();
    for (const int64_t c : pokryti.nelzePokrytObj) NelzePokrytObj << QString::number(c);
    NelzePokrytZak = QStringList(pokryti.nelzePokrytZak.cbegin(), pokryti.nelzePokrytZak.cend());
    CastPokryti.clear();
    for (const int64_t c : pokryti.castPokryti) CastPokryti << QString::number(c);
}

void TFormS31::pFIBDataSet1AfterScroll()
{
    const bool rezervace = aktualniObjednavka() == objp::kVolneRezervace;
    btnMnozDod->setEnabled(!rezervace);
    // Leaving here does not touch ukazujiRezervace_, so a change of row made under another tab is
    // caught up by the next scroll with the lines' tab open.
    if (!TabControlH1 || TabControlH1->currentIndex() != 1 || PocTbl2 < 1) return;
    // The free reservations show their open lines (in the lines' layout); an order its own lines again.
    if (rezervace == ukazujiRezervace_) return;
    // Set before TabControlH1Change is called: if that call led back here, a second swap would
    // save the reservations' query over the orders' one.
    ukazujiRezervace_ = rezervace;
    if (rezervace) {
        // The orders' definition is kept whole before its query and sorting are replaced. The test
        // above lets this run only on the change to reservations, so the other branch gets the
        // orders' definition back.
        radkyObjednavek_ = TableQ2[1];
        TableQ2[1].Dotaz = q22dotaz;
        TableQ2[1].Trideni = q22trideni;
    } else {
        TableQ2[1] = radkyObjednavek_;
    }
    TabControlH1Change(1);
}

// A hot key is turned into a click of its button, so key and mouse take the same path. During an
// entry F8, Shift+F8 and Shift+F9 belong to the frame's buttons instead of the book's.
void TFormS31::keyPressEvent(QKeyEvent* e)
{
    // Other modifier bits, such as the keypad's, are dropped so they cannot spoil the comparisons.
    // Ctrl+Shift+F8 equals none of the tested sets and goes on to the base.
    const auto m = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool nic = m == Qt::NoModifier, shift = m == Qt::ShiftModifier;
    TFrameSF5* f = FrameSF5;
    const bool zadani = porizuje() && f;
    QPushButton* b = nullptr;
    if (e->key() == Qt::Key_F7 && nic && TS001.ObjPVnitro == 9) b = btnZalFa;
    else if (e->key() == Qt::Key_F8 && nic) b = zadani ? f->btnB8 : btnF8;
    else if (e->key() == Qt::Key_F8 && shift) b = zadani ? f->btnB6 : btnSF8;
    else if (e->key() == Qt::Key_F9 && shift) b = zadani ? f->btnB9 : btnSF9;
    else if (e->key() == Qt::Key_F8 && m == Qt::AltModifier) b = btnStavPol;
    if (b) {
        // The key of a disabled button is swallowed here and does not reach the base.
        if (b->isEnabled()) b->click();
        return;
    }
    TFormH90::keyPressEvent(e);
}

// Finds the item the card, item and state buttons work with. An empty cislo means there is none,
// and the callers must test it.
TFormS31::RadekPolozky TFormS31::polozkaKarty()
{
    RadekPolozky r;
    const auto zTabulky = [&r](const MemTable& t) {
        // An empty table in Browse has no line to read, but in another state it may hold a first
        // line not posted yet, and that one counts.
        if (!t.isActive() || (t.IsEmpty() && t.state() == MemTable::State::Browse)) return;
        if (t.hasField(QStringLiteral("CISLO"))) r.cislo = t.FieldByName(QStringLiteral("CISLO")).AsString().trimmed();
        if (t.hasField(QStringLiteral("SKLAD")) && !t.FieldByName(QStringLiteral("SKLAD")).isNull())
            r.sklad = t.FieldByName(QStringLiteral("SKLAD")).AsInteger();
    };
    if (porizuje() || PageControl1->currentIndex() == 1) {
        zTabulky(pamet.S242);
        if (!pamet.S241.IsEmpty() && pamet.S241.hasField(QStringLiteral("NAZEVDO")))
            r.nazevDO = pamet.S241.FieldByName(QStringLiteral("NAZEVDO")).AsString().trimmed();
    } else if (pFIBDataSet2 && pFIBDataSet2->Active() && pFIBDataSet2->current() >= 0) {
        r.cislo = pFIBDataSet2->FieldText(QStringLiteral("CISLO")).trimmed();
        const int sklad = pFIBDataSet2->FieldText(QStringLiteral("SKLAD")).trimmed().toInt();
        // Blank text converts to 0, so a missing store leaves the default of RadekPolozky in
        // place; "3" gives 3.
        if (sklad > 0) r.sklad = sklad;
        r.nazevDO = poleRadku("NAZEVDO").toString().trimmed();
    }
    return r;
}

void TFormS31::btnSF8Click()
{
    const RadekPolozky r = polozkaKarty();
    if (r.cislo.isEmpty() || !FormS01) return;
    FormS01->UkazSklKar(r.sklad, r.cislo, QStringLiteral("CZK"), Currency::fromInt(1), r.nazevDO, 0);
    activateWindow();
}

void TFormS31::btnSF9Click()
{
    const RadekPolozky r = polozkaKarty();
    if (r.cislo.isEmpty() || !FormS01) return;
    FormS01->ZapisSklPol(3, r.cislo, QString(), r.sklad, 0, QString(), QString());
    activateWindow();
}

void TFormS31::btnStavPolClick()
{
    // During an entry the frame knows whether its item list or its lines were last.
    if (porizuje() && FrameSF5) {
        FrameSF5->StavPolozky();
        return;
    }
    const RadekPolozky r = polozkaKarty();
    if (r.cislo.isEmpty() || !FormS01) return;
    // The focus is remembered before the state is shown and given back only to a widget still
    // visible.
    QWidget* zpet = focusWidget();
    FormS01->StavPolozky(r.cislo, Currency());
    if (zpet && zpet->isVisible()) zpet->setFocus();
}

void TFormS31::btnOpravitClick(QObject* sender)
{
    // The order as the firm's data hold it now: another workstation may have settled it.
    if (!porizuje()) obnovSeznam();
    const int64_t cislo = aktualniObjednavka();
    // The questions concern a stored order with a positive number; otherwise the base is called
    // straight away. An order both settled and with an issue slip is asked about twice, and either
    // refusal ends the correction.
    if (cislo > 0 && !porizuje()) {
        TDotazyOknem dotazy;
        const QDate vyrizena = poleRadku("DATVYRIZ").toDate();
        if (vyrizena.isValid()) {
            const QString text = QStringLiteral("Objednávka již byla vyřízena ") + vyrizena.toString(QStringLiteral("dd.MM.yyyy"));
            // With ObjPVnitro 9 and Kod 2 a settled order gets the notice and no correction; with
            // Kod 1 the question below is asked instead.
            if (TS001.ObjPVnitro == 9 && TH002.Kod >= 2) {
                dotazy.Oznameni(text + QStringLiteral("\rOprava vyřízené objednávky je zakázána !"));
                return;
            }
            if (!dotazy.Otazka(text + QStringLiteral("\rOpravdu chcete provést opravu objednávky ?"), true)) return;
        }
        if (!poleRadku("DATVLIST").isNull()
            && !dotazy.Otazka(QStringLiteral("Z objednávky byl vytvořen výdejní list ") + poleRadku("DOKVLIST").toString().trimmed()
                                  + QStringLiteral("\rOpravdu chcete provést opravu objednávky ?"),
                              false))
            return;
    }
    TFormH90::btnOpravitClick(sender);
}
