// The production order book in an edit: the rules of the header's edits, a
// line's group and quantity, the correction of the completion date.
#include "production/formv13.h"
#include "production/formv13_p.h"
#include <QLabel>
#include <QLineEdit>
#include "books/vyber.h"
#include "platform/ui.h"
#include "production/kusovnik.h"
#include "production/sluzbakusovniku.h"
#include "shared/context/datamodule1.h"

using namespace prikazyokno;

// Checked header text is stored in prikaz_, the order held in memory, and line cells change
// prikaz_.radky in the same way. Header edits rewritten from code go under zobrazuji_, with
// naVstupu_ given the same text, so that the recorded entry value agrees with what is shown.
// zmenaRadku reports a line's change against prichod_, the snapshot that zapamatujRadek took of
// that line, so the snapshot must exist before the line is touched. btnF9aClick starts the
// correction of an already completed order and leaves in oprava_ which kind it is.
void TFormV13::zmenaPole(const QString& sloupec)
{
    QLineEdit* e = pole.value(sloupec);
    const QString t = e->text().trimmed();
    // Refuses the input: zpet replaces the typed text and becomes the new entry value. Callers
    // return with it before they touch prikaz_, so the order keeps its earlier value.
    auto chyba = [&](const QString& zprava, const QString& zpet) {
        ui::ShowMessage(zprava);
        zobrazuji_ = true;
        e->setText(zpet);
        naVstupu_.insert(e, zpet);
        zobrazuji_ = false;
        e->setFocus();
    };
    // The transaction lives to the end of the method, so it stays open while a message or the
    // picker waits for the user.
    db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
    tr.start();
    if (sloupec == u"CISLOVP") {
        QString cislo = t.toUpper();
        if (cislo.size() > 15) return chyba(txtP13("Číslo výrobního příkazu „%1“ je delší než 15 znaků !").arg(cislo.left(20)), QString());
        if (cislo.isEmpty()) return;
        auto existuje = [&](const QString& c) {
            if (!prikazy::ExistujePrikaz(tr, c)) return false;
            chyba(txtP13("Výrobní příkaz %1 je již v knize zapsán !").arg(c), QString());
            return true;
        };
        if (existuje(cislo)) return;
        std::optional<prikazy::Vyrobek> v = prikazy::NactiVyrobek(tr, cislo);
        if (!v) {
            const TVybranaHodnota h = VyberHodnotu(cislo, QStringLiteral("CISLO"), QStringLiteral("S010"),
                                                   prikazy::DotazPolozek(QStringLiteral("CISLO"), false), false, {{QStringLiteral("S"), cislo}});
            if (!h.prijato || h.radek.isEmpty()) return chyba(txtP13("Položka %1 není ve skladových položkách !").arg(cislo), QString());
            cislo = h.radek.value(QStringLiteral("CISLO")).toString().trimmed();
            // The number picked may differ from the typed one that was checked above, so the
            // duplicate check has to run again.
            if (existuje(cislo)) return;
            v = prikazy::NactiVyrobek(tr, cislo);
            if (!v) return chyba(txtP13("Položka %1 není ve skladových položkách !").arg(cislo), QString());
        }
        prikaz_.cisloVP = v->cislo;
        prikaz_.nazev = v->nazev;
        prikaz_.popis = v->popis;
        prikaz_.mj = v->mj;
        prikaz_.cena = v->pcena;
        // Lines are taken from the bill of material only when the order has none; a new product
        // number never overwrites existing lines. The quantity already in prikaz_ goes into the
        // computation.
        if (prikaz_.radky.empty()) {
            zpusVlozit_ = QStringLiteral("*");
            TDataVyroby data(tr);
            QString zprava;
            prikaz_.radky = prikazy::RadkyZKusovniku(data, prikaz_.cisloVP, prikaz_.mnozstvi, &zprava);
            if (!zprava.isEmpty()) ui::ShowMessage(zprava);
            else if (prikaz_.radky.empty()) ui::ShowMessage(txtP13("K položce %1 nebyl nalezen rozpis materiálu !").arg(prikaz_.cisloVP));
            pridejZmenu(txtP13("Zápis položek (%1) podle kusovníku").arg(prikaz_.radky.size()));
            zobrazRadky();
        }
        // a domestic product is priced in crowns
        if (prikaz_.cisloVP.startsWith(QLatin1String("TUZ"))) {
            prikaz_.mena = QStringLiteral("CZK");
            prikaz_.kurz = Currency::fromInt(1);
        }
        zobrazHlavicku();
        if (QLineEdit* dalsi = pole.value(QStringLiteral("TERMIN"))) dalsi->setFocus();
    } else if (sloupec == u"ZAKAZKA") {
        // Empty text removes the job. Otherwise it must be a whole number above zero of at most 10
        // characters: "12a" fails the conversion, and an order with job 1234 gets "1234" back, one
        // without a job an empty edit.
        bool ok = false;
        const qint64 z = t.toLongLong(&ok);
        if (t.isEmpty()) {
            prikaz_.zakazka = 0;
            prikaz_.nazevZak.clear();
        } else if (!ok || z <= 0 || t.size() > 10) {
            return chyba(txtP13("Zakázka „%1“ není číslo zakázky !").arg(t.left(20)), prikaz_.zakazka > 0 ? QString::number(prikaz_.zakazka) : QString());
        } else {
            // an open job is found or chosen in the job list; one not there stays as typed and is refused at the write
            const TVybranaHodnota h = VyberHodnotu(QString::number(z), QStringLiteral("ZAKAZKA"), QStringLiteral("V021"),
                                                   prikazy::DotazZakazek(), false);
            // A pick given up yields 0, so the next line falls back to the typed number. Typed
            // "0012" is then stored and shown as 12.
            const qint64 vybrana = h.prijato ? h.radek.value(QStringLiteral("ZAKAZKA"), h.hodnota).toLongLong() : 0;
            prikaz_.zakazka = vybrana > 0 ? vybrana : z;
            prikaz_.nazevZak = prikazy::NazevZakazky(tr, prikaz_.zakazka).value_or(QString());
            zobrazuji_ = true;
            e->setText(QString::number(prikaz_.zakazka));
            naVstupu_.insert(e, e->text());
            zobrazuji_ = false;
        }
        LabelNazevZak->setText(prikaz_.nazevZak);
    } else if (sloupec == u"MNOZSTVI" || sloupec == u"CENA" || sloupec == u"KURZ") {
        const std::optional<Currency> c = kusovniky::MnozstviZTextu(t);
        // The reference selects which of the three amounts is meant, so a refusal can show its
        // stored value again and a success writes straight into the order.
        Currency& cil = sloupec == u"MNOZSTVI" ? prikaz_.mnozstvi : sloupec == u"CENA" ? prikaz_.cena : prikaz_.kurz;
        if (!c || *c < Currency())
            return chyba(txtP13("„%1“ není kladné číslo !").arg(t.left(20)), kusovniky::TextMnozstvi(cil));
        cil = *c;
        prepoctiCenuKc();
    } else if (sloupec == u"MENA") {
        QString m = t.toUpper();
        if (m.size() > 3) return chyba(txtP13("Měna „%1“ není kód měny !").arg(t.left(20)), prikaz_.mena);
        if (!m.isEmpty()) {
            // the currency found or chosen in the currency list; a pick given up keeps the order's currency
            const TVybranaHodnota h = VyberHodnotu(m, QStringLiteral("KOD"), QStringLiteral("HS03"), QString(), false);
            m = h.prijato ? h.hodnota.trimmed().toUpper().left(3) : prikaz_.mena;
        }
        prikaz_.mena = m;
        naVstupu_.insert(e, m);
        zobrazuji_ = true;
        e->setText(m);
        // Only the rate 1 is replaced: an order switched to EUR at rate 1 gets the rate from
        // KurzMeny, while one that already has another rate keeps it.
        if (m == u"EUR" && prikaz_.kurz == Currency::fromInt(1)) {
            prikaz_.kurz = prikazy::KurzMeny(tr, m);
            pole.value(QStringLiteral("KURZ"))->setText(kusovniky::TextMnozstvi(prikaz_.kurz));
        }
        zobrazuji_ = false;
        prepoctiCenuKc();
    } else if (sloupec == u"TERMIN" || sloupec == u"DATZARDOV" || sloupec == u"DATUMUKON") {
        const QDate d = datumP(t);
        if (!t.isEmpty() && !d.isValid()) return chyba(txtP13("„%1“ není datum !").arg(t.left(20)), QString());
        (sloupec == u"TERMIN" ? prikaz_.termin : sloupec == u"DATZARDOV" ? prikaz_.datZarDov : prikaz_.datumUkon) = d;
    }
}

// The grid row serves directly as the index into prikaz_.radky, so both must keep the same order.
// A refused text disappears because zobrazRadky draws the stored values again.
void TFormV13::zmenaRadku(int r, int c)
{
    if (r < 0 || r >= int(prikaz_.radky.size())) return;
    RadekPrikazu& x = prikaz_.radky[size_t(r)];
    const QString t = bunkaP(GridRadky, r, c);
    auto vrat = [&](const QString& zprava) {
        ui::ShowMessage(zprava);
        zobrazRadky();
    };
    // The snapshot is taken once per visited line and before any change. With 5 on arrival, edits
    // to 7 and then 8 are both reported against 5.
    if (prichod_.radek != r) zapamatujRadek(r);
    if (c == pMnoz) {
        const std::optional<Currency> m = kusovniky::MnozstviZTextu(t);
        if (!m || *m < Currency()) return vrat(txtP13("„%1“ není množství !").arg(t.left(20)));
        if (*m == x.mnoz) return;
        x.mnoz = *m;
        // told against the quantity the line had when it was reached; back to it tells nothing
        if (x.mnoz != prichod_.mnoz) pridejZmenu(prikazy::TextOpravyMnozstvi(x, prichod_.mnoz));
    } else if (c == pSkup) {
        const QString s = t.toUpper();
        // Empty text is allowed and clears the group; letters were raised to capitals first, so
        // "k" passes as "K".
        if (s.size() > 1 || (!s.isEmpty() && !prikazy::Skupiny.contains(s)))
            return vrat(txtP13("Skupina „%1“ není povolena (1, 3, 9, A–I, K) !").arg(t.left(5)));
        if (s == x.skup) return;
        x.skup = s;
        if (x.skup != prichod_.skup) pridejZmenu(prikazy::TextOpravySkupiny(x, prichod_.skup));
    }
    zobrazRadky();
}

// The reset comes first, so a row out of range leaves no values of an earlier line behind.
void TFormV13::zapamatujRadek(int r)
{
    prichod_ = {};
    if (r < 0 || r >= int(prikaz_.radky.size())) return;
    prichod_ = {r, prikaz_.radky[size_t(r)].mnoz, prikaz_.radky[size_t(r)].skup};
}

// Works only with bF9 set and an original completion date present. Without a receipt of the
// product the date stays in the edit for correction; with one, the user must confirm, and the date
// is emptied in both the order and the edit.
void TFormV13::btnF9aClick()
{
    if (!bF9 || !puvodniUkonceni_.isValid()) return;
    prikazy::PrijataVyroba v;
    {
        // The block ends the transaction before the question below waits for an answer.
        db::Transaction tr(DataModule1->pFIBDBData, db::Transaction::ReadOnly);
        tr.start();
        v = prikazy::PrijateVyroby(tr, prikaz_.cisloVP);
    }
    QLineEdit* e = pole.value(QStringLiteral("DATUMUKON"));
    if (v.pocet == 0) {
        oprava_ = prikazy::OpravaUkonceni::Datum;
    } else {
        if (!ui::Question(txtP13("Výrobek již byl naskladněn !\rOpravdu chcete změnit datum ukončení ?"))) return;
        prikaz_.datumUkon = {};
        zobrazuji_ = true;
        e->clear();
        naVstupu_.insert(e, QString());
        zobrazuji_ = false;
        ui::ShowMessage(txtP13("Nezapomeňte opravit naskladnění výrobku - doklad %1 !").arg(v.doklad));
        oprava_ = prikazy::OpravaUkonceni::PoPrijmu;
        zalogujHlavicku();
    }
    // Access is set after oprava_ is decided and before the focus, because Qt gives no focus to a
    // disabled edit.
    nastavPristup();
    e->setFocus();
}
