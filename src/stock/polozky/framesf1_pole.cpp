// Entering and leaving the item editor's fields: the checks and derivations
// each column runs when it was changed, the keys of the edits, the selling
// price with and without VAT, the markups.
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <stdexcept>
#include "books/formc01.h"
#include "books/vyber.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/dberror.h"
#include "platform/ui.h"
#include "shared/codelists/ciselniky.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/records/ts001.h"
#include "shared/text/dates.h"
#include "shared/text/rounding.h"
#include "shared/text/texts.h"
#include "stock/forms01.h"
#include "stock/polozky/framesf1_p.h"
#include "stock/polozky/sluzbaeditoru.h"
#include "stock/sluzby/polozky.h"
#include "platform/programtime.h"

namespace {

// Runs what happens when an edit of the item editor is entered, typed in and left. eventFilter
// turns focus and key events into vstupDoPole, which remembers the column and its value, and
// opustPole, which takes the text over and calls akceOpusteni if the value changed. The shared
// state is aktivniPole_, value1 and d->vAkci; the last blocks nested entering and leaving while
// actions run. Price derivations throw MimoRozsahSF1 before they write a result that cannot be
// held, and the callers of akceOpusteni turn that into a message.
const QString kCarKodSF1 = QStringLiteral("CARKOD");

// A derivation whose result no amount column can hold: the field is refused.
class MimoRozsahSF1 : public std::runtime_error {
public:
    // The text "range" is not shown: the handlers catch this class ahead of std::exception and
    // display kMimoRozsahSF1.
    MimoRozsahSF1() : std::runtime_error("range") {}
};
const QString kMimoRozsahSF1 = QStringLiteral("Výsledná cena je mimo rozsah, který lze zapsat !");

// NUMERIC(18,4): at most 10^14 - 1 whole units.
constexpr int64_t kMaxRawSF1 = 100000000000000LL * Currency::Scale;

// Both limits are exclusive: exactly 10^14 or -10^14 is refused. A missing value, as from an
// overflowing multiplication, is refused too, and vysledek is left untouched on false.
bool vRozsahuSF1(std::optional<Currency> v, Currency& vysledek)
{
    if (!v || v->raw() >= kMaxRawSF1 || v->raw() <= -kMaxRawSF1) return false;
    vysledek = *v;
    return true;
}

Currency nasobRSF1(Currency a, Currency b)
{
    Currency v;
    if (!stock::editor::nasob(a, b, v)) throw MimoRozsahSF1();
    return v;
}
Currency delRSF1(Currency a, Currency b)
{
    Currency v;
    if (!stock::editor::del(a, b, v)) throw MimoRozsahSF1();
    return v;
}
const Currency kStoSF1 = Currency::fromInt(100);

// The firm's price steps, which every selling price of an item is rounded by.
doklad::ZaokrouhleniCeny stupneSF1() { return doklad::PoStupnichCen({TS001.ZaokPC0, TS001.ZaokPC1, TS001.ZaokPC2}); }
// A price rule's result; a price it refuses (beyond what an amount holds) is the field's refusal.
Currency cenaSF1(const std::optional<Currency>& c)
{
    if (!c) throw MimoRozsahSF1();
    return *c;
}

QColor barvaVstupuSF1(bool upravy)
{
    return upravy ? QColor(0x87, 0xCE, 0xEB) : QColor(0xFF, 0xFF, 0xE1);   // sky blue / info background
}

void nastavPozadiSF1(QLineEdit* e, const QColor& c)
{
    QPalette p = e->palette();
    p.setColor(QPalette::Base, c.isValid() ? c : QColor(Qt::white));
    e->setPalette(p);
}

// Null and invalid values both give an empty text, so opustPole sees no change between them.
QString textHodnotySF1(const QVariant& v, MemFieldType typ)
{
    if (!v.isValid() || v.isNull()) return {};
    return memtable::toText(v, typ);
}

}   // namespace

namespace stock::editor {

bool nasob(Currency a, Currency b, Currency& vysledek)
{
    return vRozsahuSF1(Currency::checkedMul(a, b), vysledek);
}

bool del(Currency a, Currency b, Currency& vysledek)
{
    if (b.isZero()) return false;
    // Multiplying by Scale before dividing keeps the decimals. With four decimals 100 / 80 is
    // 1000000 × 10000 / 800000 = 12500, which is 1.25. A zero divisor was refused above.
    return vRozsahuSF1(Currency::checkedMulDiv(a, Currency::Scale, b.raw()), vysledek);
}

bool jeCena(const QString& sloupec)
{
    // The prefix takes in PCENA, PCENAD and the numbered PCENA1 to PCENA5 alike.
    return sloupec == QLatin1String("CENA") || sloupec.startsWith(QLatin1String("PCENA"));
}

}   // namespace stock::editor

// An edit is recognised by its property sloupecPolozky, which carries the column name; edits
// without it get Qt's usual handling. Returning true swallows the event.
bool TFrameSF1::eventFilter(QObject* o, QEvent* ev)
{
    auto* e = qobject_cast<QLineEdit*>(o);
    if (e && e->property("sloupecPolozky").isValid()) {
        const QString n = e->property("sloupecPolozky").toString();
        switch (ev->type()) {
        case QEvent::FocusIn:
            vstupDoPole(n);
            break;
        case QEvent::FocusOut: {
            // A message or popup over the editor does not leave the field.
            const Qt::FocusReason r = static_cast<QFocusEvent*>(ev)->reason();
            // Focus lost while actions run comes from their own dialogs, and a column that is no
            // longer active was already left through the keyboard; neither may run the actions
            // again.
            if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason || d->vAkci || aktivniPole_ != n) break;
            // The focus change is still in progress here, so the return to the refused edit waits
            // for the event loop. With the edit as context the call is dropped if the edit is
            // destroyed first.
            if (!opustPole(n)) QTimer::singleShot(0, e, [e] { e->setFocus(); });
            break;
        }
        case QEvent::KeyPress:
            if (klavesaVPoli(e, static_cast<QKeyEvent*>(ev))) return true;
            break;
        default:
            break;
        }
    } else if (o == d->obrazek && ev->type() == QEvent::MouseButtonDblClick) {
        if (dialogyEditoruPolozky().prohlizFoto) dialogyEditoruPolozky().prohlizFoto(S010);
        return true;
    } else if (o == CRDBGrid31 && ev->type() == QEvent::KeyPress) {
        if (klavesaAP(static_cast<QKeyEvent*>(ev))) return true;
    }
    return QWidget::eventFilter(o, ev);
}

void TFrameSF1::vstupDoPole(const QString& sloupec)
{
    // After a refusal the column is still active. Coming back to it must not take value1 anew, or
    // the refused entry would later look unchanged.
    if (aktivniPole_ == sloupec || d->vAkci) return;
    if (!aktivniPole_.isEmpty()) opustPole(aktivniPole_);
    aktivniPole_ = sloupec;
    // A new item counts as having a row even while the table still reports itself empty.
    const bool radek = S010.isActive() && (!S010.IsEmpty() || Nova()) && S010.hasField(sloupec);
    QLineEdit* e = pole(sloupec);
    if (sloupec == kCarKodSF1) {
        value1 = QVariant();
        // Without a remembered value opustPole treats the barcode as changed at each leaving
        // during an edit, so its checks run every time. The former code is kept in puvCarKod for
        // the barcode variants.
        value1Nastaveno_ = false;
        puvCarKod = radek ? S010.FieldByName(kCarKodSF1).AsString() : QString();
    } else {
        value1 = radek ? S010.FieldByName(sloupec).AsVariant() : QVariant();
        value1Nastaveno_ = radek;
        if (e) nastavPozadiSF1(e, barvaVstupuSF1(Upravy()));
    }
}

// Leaves the field: its text into the row and, when it changed during a new
// item or a correction, its actions. False when the field refused its text
// or a derivation from it (the focus then stays).
bool TFrameSF1::opustPole(const QString& sloupec)
{
    // A column that is not active has nothing to leave, and during running actions a nested call
    // must not start another round; both count as success.
    if (aktivniPole_ != sloupec || d->vAkci) return true;
    QLineEdit* e = pole(sloupec);
    d->vAkci = true;
    // Clears vAkci on each way out, including the early returns and an exception that passes
    // through.
    struct Konec {
        bool& b;
        ~Konec() { b = false; }
    } konec{d->vAkci};
    // Read before prevezmiText overwrites the row, because this is the value put back when a
    // derivation is out of range.
    const QVariant pred = S010.isActive() && S010.hasField(sloupec) && (Upravy() || !S010.IsEmpty())
                              ? S010.FieldByName(sloupec).AsVariant() : QVariant();
    // Refused text keeps aktivniPole_ and value1 as they are, so the next attempt to leave is
    // checked against the same starting value.
    if (!prevezmiText(e, sloupec)) return false;
    if (e) nastavPozadiSF1(e, QColor(Qt::white));
    if (Upravy() && S010.hasField(sloupec)) {
        const MemField f = S010.FieldByName(sloupec);
        // Compared as text against the value at entry, by the field's own type, so an unchanged
        // column does not run its derivations.
        const bool zmena = !value1Nastaveno_ || textHodnotySF1(value1, f.type()) != textHodnotySF1(f.AsVariant(), f.type());
        if (zmena) {
            try {
                akceOpusteni(sloupec);
            } catch (const MimoRozsahSF1&) {
                ui::ShowMessage(kMimoRozsahSF1);
                // Only this column needs restoring: the price derivations compute their results
                // before they write them.
                if (pred.isValid() && !pred.isNull()) f.setValue(pred);
                else f.Clear();
                zobrazPole();
                return false;
            } catch (const std::exception& x) {
                // Other errors are reported but do not hold the focus; the column is then left
                // normally.
                errText = QString::fromUtf8(x.what());
                ZapisLog(errText);
                ui::ShowMessage(errText);
            }
        }
    }
    value1 = QVariant();
    value1Nastaveno_ = false;
    aktivniPole_.clear();
    zobrazPole();
    // The signal goes out while vAkci is still set, so a directly connected slot that moves the
    // focus does not make another column active.
    emit poleOpusteno(sloupec);
    return true;
}

// Picks the action by column name in one chain; the steps after the chain apply in addition, so
// INFO2 can both compose the name and open a list. Callers must set vAkci first and catch
// exceptions.
void TFrameSF1::akceOpusteni(const QString& n)
{
    // The name is taken from the list of item names once the firm keeps one;
    // while that list is empty (a new firm) the typed name stands, as the
    // code-list rule of the item table has it.
    if (n == QLatin1String("NAZEV")) {
        if (VratPocetCis(QStringLiteral("SC05")) > 0) vyberZeSeznamu(n, n, QStringLiteral("SC05"), true);
    }
    else if (n == QLatin1String("MJ")) vyberZeSeznamu(n, n, QStringLiteral("HC05"), true);
    else if (n == QLatin1String("SK")) vyberZeSeznamu(n, n, QStringLiteral("SC01"), true);
    else if (n == QLatin1String("DRUH") || n == QLatin1String("TYPC") || n == QLatin1String("TYP1") ||
             n == QLatin1String("TYP2") || n == QLatin1String("TYPD"))
        kontrolaKodu(n);
    else if (n == QLatin1String("KATSLEV")) vyberZeSeznamu(n, n, QStringLiteral("SC11"), false);
    else if (n == QLatin1String("STAT1") || n == QLatin1String("STAT2") || n == QLatin1String("STAT3"))
        vyberZeSeznamu(n, QStringLiteral("KOD"), QStringLiteral("SC09") + n.right(1), false);
    else if (n == QLatin1String("BALMJ")) vyberZeSeznamu(n, QStringLiteral("MJ"), QStringLiteral("HC05"), false);
    else if (n == QLatin1String("CISDOD")) vyberDodavatele();
    else if (n == QLatin1String("CENA") || n == QLatin1String("RABAT")) {
        // The selling prices come first, because SpoctiPrirazky reads PCENA from the row.
        CenaZRabatu();
        SpoctiPrirazky();
    } else if (n == QLatin1String("PCENA")) {
        // A read-only counterpart is not derived. Only the price that was not typed is
        // recalculated, so the typed one is not altered by rounding there and back.
        if (!pole(QStringLiteral("PCENAD"))->isReadOnly()) PCenaDzPCeny();
        SpoctiPrirazky();
    } else if (n == QLatin1String("PCENAD")) {
        if (!pole(QStringLiteral("PCENA"))->isReadOnly()) PCenazPCenyD();
        SpoctiPrirazky();
    } else if (n == kCarKodSF1) {
        // ck1 holds the code as typed and ck2 the one handed to the EAN check. Only with
        // KontrEAN13 equal to 1 does ck2 go into the row, and ck1 then follows it.
        ck1 = S010.FieldByName(kCarKodSF1).AsString();
        ck2 = ck1;
        stock::KontrolaEAN13(ck2);
        if (TS001.KontrEAN13 == 1) {
            S010.FieldByName(kCarKodSF1).setAsString(ck2);
            ck1 = ck2;
        }
        d->prebarviCarKod();
        d->varianty->PoOpusteni(n, puvCarKod);
    } else if (n == QLatin1String("JK") || n == QLatin1String("INFOK") || n == QLatin1String("POZNAMKA1") ||
               n == QLatin1String("TRIDAUSPORYPALIVA") || n == QLatin1String("TRIDAPRILNAVOSTI") ||
               n == QLatin1String("UROVENHLUKU") || n == QLatin1String("UROVENHLUKUDB")) {
        d->varianty->PoOpusteni(n, puvCarKod);
    } else if (n == QLatin1String("KODPP")) {
        vyberZeSeznamu(n, QStringLiteral("KOD"), QStringLiteral("HC09"), false);
    } else if (n == QLatin1String("KODEET")) {
        vyberZeSeznamu(n, QStringLiteral("KODEET"), QStringLiteral("HC14"), false);
    }
    // The prefix matches INFOK as well, which has already run its own branch above.
    if (n.startsWith(QLatin1String("INFO"))) VytvorNazevPopis();
    if (n == QLatin1String("INFO2") && Volby.CenikyZahranici)
        vyberZeSeznamu(n, QStringLiteral("Znacka"), QStringLiteral("SC18"), false, stock::DotazZnacek());
    // The tyre side acts last and may ask for the focus elsewhere.
    const QString dalsi = d->pneu->PoOpusteni(n);
    zobrazPole();
    // Deferred until the leaving is finished: while vAkci is set, vstupDoPole would ignore the
    // newly focused edit.
    if (!dalsi.isEmpty()) QTimer::singleShot(0, this, [this, dalsi] { d->fokusNa(dalsi); });
}

// A code column whose first character is no code of its combo: the combo
// offers its list from the first item.
bool TFrameSF1::kontrolaKodu(const QString& sloupec)
{
    static const char* const kPovolene[] = {"12456789", "123", "1234", "1234", "12389"};
    QComboBox* comba[] = {ComboBox5, ComboBox6, ComboBox7, ComboBox8, ComboBox9};
    for (int i = 0; i < 5; ++i) {
        if (sloupec != QLatin1String(stock::editor::kKodoveSloupce[i])) continue;
        const QString t = S010.FieldByName(sloupec).AsString().trimmed();
        if (!t.isEmpty() && QByteArray(kPovolene[i]).contains(t.at(0).toLatin1())) return true;
        comba[i]->setCurrentIndex(0);
        // Runs after the current focus change, which would otherwise take the focus from the combo
        // and close its popup.
        QTimer::singleShot(0, comba[i], [c = comba[i]] {
            c->setFocus();
            c->showPopup();
        });
        return false;
    }
    return true;
}

void TFrameSF1::vyberZeSeznamu(const QString& sloupec, const QString& klic, const QString& seznam, bool vynutit,
                               const QString& dotaz)
{
    // The starting 9 serves as "nothing set". If it is still 9 after the call the name beside the
    // edit is cleared; below 2 the name comes from the current row of the list form; other values
    // leave the label alone.
    uint8_t stav = 9;
    VyberZCiselniku(S010, sloupec, klic, seznam, dotaz, vynutit, stav);
    if (QLabel* l = d->nazvy.value(sloupec)) {
        MemTable& c = FormC01().pFIBDataSetC;
        if (stav < 2 && c.hasField(QStringLiteral("NAZEV"))) l->setText(c.FieldByName(QStringLiteral("NAZEV")).AsString());
        else if (stav == 9) l->clear();
    }
}

// The supplier is picked among the firms' names from those beginning "A".
void TFrameSF1::vyberDodavatele()
{
    // S010 holds only the supplier's number while the choice goes by name, so a temporary one-row
    // table carries the name into the selection.
    MemTable firma(QStringLiteral("H031"));
    firma.addField(QStringLiteral("CISLO"), MemFieldType::Integer);
    firma.addField(QStringLiteral("NAZEV"), MemFieldType::String, 40);
    firma.Open();
    firma.Append();
    firma.FieldByName(QStringLiteral("NAZEV")).setAsString(QStringLiteral("A"));
    uint8_t stav = 9;
    VyberZCiselniku(firma, QStringLiteral("NAZEV"), QStringLiteral("NAZEV"), QStringLiteral("H031"), QString(), false, stav);
    MemTable& c = FormC01().pFIBDataSetC;
    // Without a chosen firm both CISDOD and the name beside it stay as they were.
    if (stav < 2 && c.hasField(QStringLiteral("CISLO")) && !c.IsEmpty()) {
        S010.FieldByName(QStringLiteral("CISDOD")).setAsInteger(c.FieldByName(QStringLiteral("CISLO")).AsInteger());
        if (QLabel* l = d->nazvy.value(QStringLiteral("CISDOD")))
            l->setText(c.hasField(QStringLiteral("NAZEV")) ? c.FieldByName(QStringLiteral("NAZEV")).AsString() : QString());
    }
}

// True means the key is used up and the edit does not see it; false passes it on to Qt.
bool TFrameSF1::klavesaVPoli(QLineEdit* e, QKeyEvent* k)
{
    const QString n = e->property("sloupecPolozky").toString();
    // The keypad flag is masked out, so Enter on the number pad counts as a plain Enter.
    const Qt::KeyboardModifiers mod = k->modifiers() & ~Qt::KeypadModifier;
    const int key = k->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(mod & Qt::ControlModifier))
        return Upravy() && aktivniPole_ == n && !opustPole(n);
    if (enter && mod == Qt::NoModifier) {
        // The number is looked up before the field is left, so an existing one keeps the focus
        // here and none of the leaving actions run.
        if (FormS01 && FormS01->SklPolZpusob == 1 && n == QLatin1String("CISLO") && !e->isReadOnly()) {
            const QString cislo = e->text().trimmed().toUpper();
            if (!cislo.isEmpty()) {
                db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
                tr.start();
                QString nazev, popis;
                if (stock::NajdiPolozku(tr, cislo, nazev, popis)) {
                    ui::ShowMessage(QStringLiteral("Položka číslo ") + cislo + QStringLiteral(" již existuje !\r") +
                                    QStringLiteral(">") + nazev + QStringLiteral(" ") + popis + QStringLiteral("<"));
                    e->setFocus();
                    return true;
                }
            }
        }
        // Leaving before the focus moves lets a refusal cancel the move. On success aktivniPole_
        // is empty, so the FocusOut that follows does not repeat the actions.
        if (Upravy() && aktivniPole_ == n && !opustPole(n)) return true;
        // With a name template a new item goes from its number to the
        // information fields and from the last of them to the price.
        if (!TS001.VytvorNazev.trimmed().isEmpty() && Nova()) {
            if (n == QLatin1String("CISLO")) return pole(QStringLiteral("INFO1"))->setFocus(), true;
            if (n == QLatin1String("INFOA")) return pole(QStringLiteral("PCENA"))->setFocus(), true;
        }
        focusNextChild();
        return true;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && mod == Qt::NoModifier) {
        if (Upravy() && aktivniPole_ == n && !opustPole(n)) return true;
        if (key == Qt::Key_Up) focusPreviousChild();
        else focusNextChild();
        return true;
    }
    if ((key >= Qt::Key_F1 && key <= Qt::Key_F12) || key == Qt::Key_Escape || (enter && (mod & Qt::ControlModifier))) {
        bool zpracovano = false;
        // zpracovano is filled in through the reference, so the slot has to run during the emit; a
        // queued connection would answer too late.
        emit klavesa(k, zpracovano);
        return zpracovano;
    }
    // Only a single character typed without Ctrl or Alt into an editable field can be replaced;
    // the rest goes to the edit unchanged.
    if (k->text().size() != 1 || (mod & (Qt::ControlModifier | Qt::AltModifier)) || e->isReadOnly()) return false;
    const QChar c = k->text().at(0);
    if (!c.isPrint()) return false;
    if (n == kCarKodSF1) {
        // barcode readers type through the Czech layout
        const QChar us = PrevedZnakKlavesnice(c);
        if (us != c && !us.isNull()) {
            // The replacement is inserted and the key swallowed, otherwise the original character
            // would be typed as well.
            e->insert(QString(us));
            return true;
        }
    } else if (n == QLatin1String("CISLO") && c.isLower()) {
        e->insert(QString(c.toUpper()));
        return true;
    }
    return false;
}

// ---- prices

namespace {

// The VAT rate of the item's VAT class in force on the stock year's day:
// today within the stock year, else the entry date.
Currency sazbaDleDataSF1(const MemTable& s010)
{
    bool ok = false;
    const int typ = s010.FieldByName(QStringLiteral("TYPD")).AsString().trimmed().toInt(&ok);
    const QDate dnes = programtime::today();
    const QDate datum = dnes >= TS001.Datum0101 && dnes <= TS001.Datum3112 ? dnes : TH002.DatumZapis;
    double s = 0;
    if (ok && typ == 1) s = VratSazbuDPH2(datum);
    else if (ok && typ == 2) s = VratSazbuDPH1(datum);
    else if (ok && typ == 8) s = VratSazbuDPH3(datum);
    return Currency::fromDouble(s);
}

// Uses the rates already held in TH002 instead of looking them up by date; CenaZRabatu takes its
// rate from here.
Currency sazbaKontextuSF1(const MemTable& s010)
{
    const QString typ = s010.FieldByName(QStringLiteral("TYPD")).AsString().trimmed();
    if (typ == QLatin1String("1")) return Currency::fromDouble(TH002.DPH1);
    if (typ == QLatin1String("2")) return Currency::fromDouble(TH002.DPH2);
    if (typ == QLatin1String("8")) return Currency::fromDouble(TH002.DPH3);
    return {};
}

}   // namespace

// Called when PCENA was changed. If the price rule gives no result, cenaSF1 throws before PCENAD
// is touched.
void TFrameSF1::PCenaDzPCeny()
{
    const Currency r = sazbaDleDataSF1(S010);
    const Currency pc = S010.FieldByName(QStringLiteral("PCENA")).AsCurrency();
    S010.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(cenaSF1(doklad::CenaSDani(pc, r, stupneSF1())));
}

// The reverse direction, called when PCENAD was changed, with the same rate and price steps as
// PCenaDzPCeny.
void TFrameSF1::PCenazPCenyD()
{
    const Currency r = sazbaDleDataSF1(S010);
    const Currency pcd = S010.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
    S010.FieldByName(QStringLiteral("PCENA")).setAsCurrency(cenaSF1(doklad::CenaBezDane(pcd, r, stupneSF1())));
}

void TFrameSF1::CenaZRabatu()
{
    if (!Upravy()) return;
    const Currency rabat = S010.FieldByName(QStringLiteral("RABAT")).AsCurrency();
    // A zero RABAT means no price is derived, so selling prices entered by hand survive a change
    // of CENA.
    if (rabat.isZero()) return;
    const Currency cena = S010.FieldByName(QStringLiteral("CENA")).AsCurrency();
    // Both prices are computed before either is written, so a refusal of the second cannot leave
    // the row with a mismatched pair.
    const Currency pc = cenaSF1(doklad::CenaSPrirazkou(cena, rabat, stupneSF1()));
    const Currency pcd = cenaSF1(doklad::CenaSDani(pc, sazbaKontextuSF1(S010), stupneSF1()));
    S010.FieldByName(QStringLiteral("PCENA")).setAsCurrency(pc);
    S010.FieldByName(QStringLiteral("PCENAD")).setAsCurrency(pcd);
}

// Prir1 relates the margin to the purchase price, Prir2 to the selling price. With CENA 80 and
// PCENA 100 the first is (100 / 80 - 1) × 100 = 25 and the second (1 - 80 / 100) × 100 = 20.
void TFrameSF1::SpoctiPrirazky()
{
    if (!Ceny.isActive() || Ceny.IsEmpty() || !S010.isActive() || (S010.IsEmpty() && !Nova())) return;
    const Currency cena = S010.FieldByName(QStringLiteral("CENA")).AsCurrency();
    const Currency pc = S010.FieldByName(QStringLiteral("PCENA")).AsCurrency();
    // These starting values stand when the divisor is zero: a CENA of zero shows a markup of 100.
    Currency p1 = kStoSF1, p2;
    Currency podil;
    // a ratio beyond what an amount holds shows no markup rather than a wrong one
    Currency x;
    if (!cena.isZero())
        p1 = stock::editor::del(pc, cena, podil) && stock::editor::nasob(podil - Currency::fromInt(1), kStoSF1, x)
                 ? Zaokrouhli(-2, x) : Currency();
    if (!pc.isZero())
        p2 = stock::editor::del(cena, pc, podil) && stock::editor::nasob(Currency::fromInt(1) - podil, kStoSF1, x)
                 ? Zaokrouhli(-2, x) : Currency();
    // Edit is called only from Browse; a row already being edited or inserted is just filled and
    // posted.
    if (Ceny.state() == MemTable::State::Browse) Ceny.Edit();
    Ceny.FieldByName(QStringLiteral("Prir1")).setAsCurrency(p1);
    Ceny.FieldByName(QStringLiteral("Prir2")).setAsCurrency(p2);
    Ceny.Post();
}

// An edit of the tyre panel was left changed: the same actions as for the
// editor's own edits.
bool TFrameSF1::Private::akcePole(const QString& sloupec)
{
    const QString n = sloupec.toUpper();
    // Actions already running may touch the panel's edits; those changes must not start a second
    // round.
    if (!f.Upravy() || vAkci) return true;
    vAkci = true;
    struct Konec {
        bool& b;
        ~Konec() { b = false; }
    } konec{vAkci};
    try {
        f.akceOpusteni(n);
    } catch (const MimoRozsahSF1&) {
        ui::ShowMessage(kMimoRozsahSF1);
    } catch (const std::exception& x) {
        f.errText = QString::fromUtf8(x.what());
        ZapisLog(f.errText);
        ui::ShowMessage(f.errText);
    }
    f.zobrazPole();
    emit f.poleOpusteno(n);
    return true;
}
