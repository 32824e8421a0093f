// The bill-of-materials book's lines in an edit: a component picked, a cell
// typed, the change texts a line's post gives, the keys of the grid.
#include "production/formv12.h"
#include "production/formv12_p.h"
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include "books/vyber.h"
#include "platform/ui.h"
#include "shared/records/ts002.h"

using namespace kusovnikokno;

void TFormV12::vyberSoucast(int r, int c)
{
    RadekKus& x = radky_[size_t(r)];
    QString text = bunkaK(GridRadky, r, c).toUpper();
    const bool uvnitr = text.startsWith(QLatin1Char('*'));
    if (uvnitr) text = text.mid(1);
    const QString podle = c == kNazev ? QStringLiteral("NAZEV") : c == kPopis ? QStringLiteral("POPIS") : QStringLiteral("CISLO");
    // a text longer than the column matches nothing: it stays as typed
    if (text.isEmpty() || text.size() > (podle == u"POPIS" ? 40 : 15)) return;
    const QString typ = x.typPN.isEmpty() ? QStringLiteral("1") : x.typPN;
    const kusovniky::VyberSoucasti v = kusovniky::DotazSoucasti(typ, podle, uvnitr);
    const TVybranaHodnota h = VyberHodnotu(text, v.sloupec, v.seznam, v.dotaz, false, {{QStringLiteral("S"), text}});
    if (!h.prijato || h.radek.isEmpty()) {
        // a number typed that no list has stays as the line's component
        if (c == kCislo) x.polNiz = text;
        return;
    }
    RadekKus novy = x;
    kusovniky::NaplnZVyberu(novy, typ, h.radek);
    if (const QString chyba = kusovniky::KontrolaRadku(cislo_, novy); !chyba.isEmpty()) {
        ui::ShowMessage(chyba);
        zobrazuji_ = true;
        zobrazRadek(r);
        zobrazuji_ = false;
        return;
    }
    for (size_t i = 0; i < radky_.size(); ++i)
        if (int(i) != r && radky_[i].polNiz.compare(novy.polNiz, Qt::CaseInsensitive) == 0) {
            // a second line of one component only warns
            ui::ShowMessage(txtK("Položka %1 už je v kusovníku !").arg(novy.polNiz));
            break;
        }
    x = novy;
    zobrazuji_ = true;
    zobrazRadek(r);
    zobrazuji_ = false;
    GridRadky->setCurrentCell(r, kMJ);
}

void TFormV12::zmenaBunky(int r, int c)
{
    if (r < 0 || r >= int(radky_.size())) return;
    RadekKus& x = radky_[size_t(r)];
    zacniUpravu(x);
    const QString t = bunkaK(GridRadky, r, c);
    auto vrat = [&](const QString& zprava) {
        ui::ShowMessage(zprava);
        zobrazuji_ = true;
        zobrazRadek(r);
        zobrazuji_ = false;
    };
    switch (c) {
    case kTyp:
        if (t != u"1" && t != u"2" && t != u"3") return vrat(txtK("Typ řádku musí být 1 (položka), 2 (operace) nebo 3 (mzdová položka) !"));
        x.typPN = t;
        break;
    case kCislo:
    case kNazev:
    case kPopis:
        if (!t.isEmpty()) vyberSoucast(r, c);
        else if (c == kCislo) x.polNiz.clear();
        break;
    case kMJ:
        if (t.size() > 3) return vrat(txtK("Měrná jednotka „%1“ je delší než 3 znaky !").arg(t.left(10)));
        x.mj = t;
        break;
    case kMnoz:
    case kKoef:
    case kZtraty: {
        const std::optional<Currency> m = kusovniky::MnozstviZTextu(t);
        if (!m) return vrat(txtK("„%1“ není množství !").arg(t.left(20)));
        (c == kMnoz ? x.mnoz : c == kKoef ? x.koef : x.ztraty) = *m;
        break;
    }
    case kPoradi: {
        bool ok = false;
        const int p = t.isEmpty() ? 0 : t.toInt(&ok);
        if (!t.isEmpty() && (!ok || p < 0 || p > 9999)) return vrat(txtK("Pořadí „%1“ není číslo 0 až 9999 !").arg(t.left(20)));
        x.poradi = p;
        break;
    }
    case kSkup: {
        const QString s = t.toUpper();
        if (s.size() > 1 || (!s.isEmpty() && !kusovniky::Skupiny.contains(s)))
            return vrat(txtK("Skupina „%1“ není povolena (1, 3, 9, A–I, K) !").arg(t.left(5)));
        x.skup = s;
        break;
    }
    case kSklad: {
        bool ok = false;
        const int s = t.toInt(&ok);
        if (!t.isEmpty() && (!ok || s < 0 || s > 32767)) return vrat(txtK("Sklad „%1“ není číslo skladu !").arg(t.left(20)));
        x.sklad = t.isEmpty() ? std::nullopt : std::optional<int>(s);
        break;
    }
    default: break;
    }
    // the last line filled: a new one below it
    if (r == int(radky_.size()) - 1 && !radky_.back().polNiz.isEmpty()) pridejPrazdny();
}

void TFormV12::zacniUpravu(const RadekKus& pred)
{
    if (upravovany_ == pred.id) return;
    ulozUpravu();
    upravovany_ = pred.id;
    if (neulozene_.contains(pred.id)) predUpravou_.reset();
    else predUpravou_ = pred;
}

namespace {

// The texts a line's post gives: its changes against the state before the
// edit, or for a new line its "nová položka" (none without a component).
QStringList textyUlozeni(const std::optional<RadekKus>& pred, const RadekKus& po)
{
    if (pred) return kusovniky::TextyZmeny(*pred, po);
    if (po.polNiz.isEmpty()) return {};
    return {kusovniky::TextNove(po)};
}

} // namespace

void TFormV12::ulozUpravu()
{
    if (upravovany_ == 0) return;
    const int64_t id = upravovany_;
    upravovany_ = 0;
    for (const RadekKus& r : radky_) {
        if (r.id != id) continue;
        texty_ << textyUlozeni(predUpravou_, r);
        // a new line without a component is cancelled: it stays unposted
        if (!r.polNiz.isEmpty()) neulozene_.remove(id);
        break;
    }
    predUpravou_.reset();
}

QStringList TFormV12::TextyZapisu() const
{
    QStringList t = texty_;
    if (upravovany_ != 0)
        for (const RadekKus& r : radky_)
            if (r.id == upravovany_) t << textyUlozeni(predUpravou_, r);
    return t;
}

void TFormV12::OznacRadek()
{
    const int r = GridRadky->currentRow();
    if (upravy() || r < 0 || r >= int(radky_.size())) return;
    const int64_t id = radky_[size_t(r)].id;
    if (oznacene_.contains(id)) oznacene_.remove(id);
    else oznacene_.insert(id);
    zobrazuji_ = true;
    zobrazRadek(r);
    zobrazuji_ = false;
    if (r + 1 < GridRadky->rowCount()) GridRadky->setCurrentCell(r + 1, GridRadky->currentColumn());
    btnSmazat->setEnabled(!oznacene_.isEmpty());
}

void TFormV12::naDalsiSloupec()
{
    if (!upravy()) return;
    const int r = GridRadky->currentRow();
    if (r < 0 || r >= int(radky_.size())) return;
    for (int c = GridRadky->currentColumn() + 1; c < PocetSloupcuKus; ++c)
        if (!GridRadky->isColumnHidden(c)) return GridRadky->setCurrentCell(r, c);
    // past the last column the line is posted and the next one (a new one at the end) begins
    if (r == int(radky_.size()) - 1) {
        if (radky_[size_t(r)].polNiz.isEmpty()) return;
        pridejPrazdny();
    }
    // a new line is searched where the workstation searches its items: by name, description or number
    const bool nova = neulozene_.contains(radky_[size_t(r + 1)].id) && radky_[size_t(r + 1)].polNiz.isEmpty();
    GridRadky->setCurrentCell(r + 1, nova ? sloupecNoveho() : int(kCislo));
}

int TFormV12::sloupecNoveho() const
{
    switch (TS002.HledejPolF3) {
    case 1: return kNazev;
    case 2: return kPopis;
    default: return kCislo;
    }
}

void TFormV12::NastavCisloSest(int& c)
{
    TFormH90::NastavCisloSest(c);
    // each analysis page offers its own print; the list's order is the book's, so it is found by name
    QWidget* w = PageControl1->currentWidget();
    const QLatin1String sestava(w == TabKalkulace ? "TKUSOV41" : w == TabPodklad ? "TKUSOV12" : w == TabMaterial ? "TKUSOV31" : "");
    if (sestava.isEmpty()) return;
    for (int i = 0; i < f6pocet; ++i)
        if (f6param[size_t(i)].NAZEV.str().trimmed().compare(sestava, Qt::CaseInsensitive) == 0) {
            c = i;
            return;
        }
}

bool TFormV12::eventFilter(QObject* o, QEvent* e)
{
    // Enter on a cell not being edited moves on as Enter in its editor does (an editor's
    // Enter, passed on to the grid, moves once, when the editor closes)
    if (o == GridRadky && e->type() == QEvent::KeyPress && upravy() && QApplication::focusWidget() == GridRadky) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            naDalsiSloupec();
            return true;
        }
    }
    if (o == GridRadky && e->type() == QEvent::KeyPress && !upravy()) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Minus) {
            OznacRadek();
            return true;
        }
    }
    return TFormH90::eventFilter(o, e);
}
