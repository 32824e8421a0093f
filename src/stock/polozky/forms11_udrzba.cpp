// The items book's maintenance commands of its action menu: hiding and
// showing items, the web shop's change queue, the web keys, the item codes
// rid of blanks, the last supplier, and the checks that mark suspicious
// items. The work is the maintenance service's; the writes go through the
// book's piece of work, each under the right of corrections (F9).
#include <QAction>
#include <QMenu>
#include <QTableView>
#include "books/dotazyoknem.h"
#include "books/seznamknihy.h"
#include "books/znacky.h"
#include "platform/ui.h"
#include "shared/context/cteni.h"
#include "shared/context/globaly.h"
#include "shared/context/th002.h"
#include "shared/journal/log.h"
#include "shared/startup/formh02.h"
#include "stock/polozky/forms11.h"
#include "stock/polozky/forms11_p.h"
#include "stock/polozky/formsep.h"
#include "stock/polozky/formsey.h"
#include "stock/polozky/udrzbapolozek.h"

namespace pol = stock::polozky;

namespace {

QString TU(const char* s) { return QString::fromUtf8(s); }

// Asked before each write that goes through zapisPrikazu; it shows the refusal itself, so callers
// just return. Without FormH02 the right counts as given.
bool pravoOprav(TFormS11& k)
{
    if (FormH02 && !FormH02->PravoTab(k.Tabulka, QStringLiteral("F9"))) {
        ui::ShowMessage(TU("Nemáte oprávnění pro opravy !"));
        return false;
    }
    return true;
}

// Empty when the list is closed or stands on no row, which the callers take as no item.
QString aktualniCislo(TFormS11& k)
{
    return k.pFIBDataSet1->Active() && k.pFIBDataSet1->current() >= 0 ? k.pFIBDataSet1->FieldText(QStringLiteral("CISLO")).trimmed()
                                                                        : QString();
}

// The marked items, or the current one; `text` how the questions name them.
QStringList polozkyPrikazu(TFormS11& k, QString& text)
{
    // Marks go before the current row: three marked items give "označené položky (3)", and the
    // current row plays no part.
    if (!k.f5key.isEmpty()) {
        text = TU("označené položky (") + QString::number(k.f5key.size()) + QLatin1Char(')');
        return k.f5key;
    }
    const QString c = aktualniCislo(k);
    text = TU("položku číslo ") + c;
    // The text is filled in even without a row, so a caller has to go by the list being empty and
    // not by the text.
    return c.isEmpty() ? QStringList() : QStringList{c};
}

// The list read again, on the item it stood on when that is still shown.
void obnovSeznam(TFormS11& k, const QString& pozice)
{
    k.OpenDS1();
    if (!pozice.isEmpty()) {
        // All rows are read before the search, so an item further down can be found. Callers must
        // take pozice before the write, as the reopened list no longer tells it.
        k.pFIBDataSet1->FetchAll();
        k.pFIBDataSet1->Locate(QStringLiteral("CISLO"), {pozice});
    }
}

// The items a check found become the marks, shown when there are any.
void oznacNalezene(TFormS11& k, const QStringList& cisla, const QString& nalezeno, const QString& nic)
{
    k.f5key = cisla;
    SeradZnacky(k.f5key);
    // View 1 shows the marked items; with no marks left it would be empty, so the list goes back
    // to view 0.
    if (!k.f5key.isEmpty()) k.RadioGroup1Click(1);
    else if (k.zobrazit() == 1) k.RadioGroup1Click(0);
    k.DBGrid1->viewport()->update();
    ui::ShowMessage(k.f5key.isEmpty() ? nic : nalezeno + QStringLiteral(" (") + QString::number(k.f5key.size()) + QStringLiteral(") !"));
    k.SetFocus1();
}

// Runs a check in a reading transaction. An error is logged and shown and comes back as an empty
// list, the same value as a check with no finds.
template <class F>
QStringList nalezeno(F&& kontrola)
{
    try {
        return VCteniFirmy([&](db::Transaction& tr) { return kontrola(tr); });
    } catch (const std::exception& e) {
        ZapisLog(QString::fromUtf8(e.what()));
        ui::ShowMessage(QString::fromUtf8(e.what()));
        return {};
    }
}

// A write over items as the book's piece of work.
bool zapisPrikazu(TFormS11& k, const char* rutina, const char* zprava, const QString& zmena, const QString& klice,
                  const std::function<void(db::Transaction&)>& prace)
{
    TUkonKnihy u;
    u.zmena = zmena;
    u.klice = klice;
    u.rutina = QStringLiteral("TFormS11.") + QLatin1String(rutina);
    u.zprava = TU(zprava);
    // prace is held by reference, as are variables in the callers' lambdas, so the work has to run
    // inside ProvedUkon and must not be kept for later. It gets t.rok alone, not the whole book
    // transaction.
    u.prace = [&](TTransakceKnihy& t) { prace(t.rok); };
    return k.ProvedUkon(u);
}

// Hides or shows the items after the right, the choice of items and one question for them all;
// hiding then asks about items with stock, and those refused are left out of the write.
void skryt(TFormS11& k, bool skryt)
{
    if (!pravoOprav(k)) return;
    QString text;
    const QStringList cisla = polozkyPrikazu(k, text);
    if (cisla.isEmpty()) return;
    TDotazyOknem dotazy;
    if (!dotazy.Otazka((skryt ? TU("Opravdu skrýt ") : TU("Opravdu odkrýt ")) + text + QStringLiteral(" ?"), false)) return;
    QStringList vybrane = cisla;
    if (skryt) {
        // An item with stock only after its own question; "all" answers the rest.
        const QStringList seZustatkem = nalezeno([&](db::Transaction& tr) { return pol::PolozkySeZustatkem(tr, cisla); });
        pol::Odpoved vsem = pol::Odpoved::Ne;
        bool rozhodnuto = false;
        for (const QString& c : seZustatkem) {
            pol::Odpoved o = vsem;
            // Once an answer for all is given, it stands for every later item. With stock on 5, 8
            // and 9, Yes for 5 and No to all for 8 drop 8 and, without a question, 9; 5 is still
            // hidden.
            if (!rozhodnuto) {
                o = stock::OtazkaProVsechny(&k, TU("Položka ") + c + TU(" má nenulový zůstatek !\rOpravdu skrýt položku(y) ?"));
                if (o == pol::Odpoved::AnoVsem || o == pol::Odpoved::NeVsem) {
                    vsem = o;
                    rozhodnuto = true;
                }
            }
            if (o == pol::Odpoved::Ne || o == pol::Odpoved::NeVsem) vybrane.removeAll(c);
        }
    }
    const QString pozice = aktualniCislo(k);
    const bool ok = zapisPrikazu(k, skryt ? "mnuF8A11Click" : "mnuF8A12Click",
                                 skryt ? "Chyba během skrytí položek !" : "Chyba během odkrytí položek !",
                                 skryt ? TU("Skrytí položek") : TU("Odkrytí položek"), text, [&](db::Transaction& tr) {
                                     if (skryt) pol::SkryjPolozky(tr, vybrane);
                                     else pol::OdkryjPolozky(tr, vybrane);
                                 });
    if (!ok) return;
    obnovSeznam(k, pozice);
    ui::ShowMessage(skryt ? TU("Položky byly skryty !") : TU("Položky byly odkryty !"));
    k.SetFocus1();
}

void frontaWww(TFormS11& k)
{
    if (!pravoOprav(k)) return;
    QString text;
    const QStringList cisla = polozkyPrikazu(k, text);
    if (cisla.isEmpty()) return;
    int n = 0;
    // n is filled inside the work and read only after it succeeded; it is the count FrontaZmenWww
    // returned, not the length of cisla.
    if (!zapisPrikazu(k, "mnuF8A31Click", "Chyba během aktualizace položek - www !", TU("Aktualizace položek - www"), text,
                      [&](db::Transaction& tr) { n = pol::FrontaZmenWww(tr, cisla); }))
        return;
    ui::ShowMessage(TU("Byla provedena aktualizace položek (") + QString::number(n) + TU(") - www !"));
}

// For the corrections that run without a choice of items: marks and the current row are not passed
// on. The right and the question come before anything is written, and the list is read again only
// after a successful write.
void celePolozky(TFormS11& k, const char* otazka, const char* rutina, const char* zprava, const char* zmena,
                 const std::function<void(db::Transaction&)>& prace)
{
    if (!pravoOprav(k)) return;
    if (!TDotazyOknem().Otazka(TU(otazka), false)) return;
    const QString pozice = aktualniCislo(k);
    if (!zapisPrikazu(k, rutina, zprava, TU(zmena), QString(), prace)) return;
    obnovSeznam(k, pozice);
    ui::ShowMessage(TU("Aktualizace byla provedena !"));
}

void posledniDodavatel(TFormS11& k)
{
    // An empty list is a valid order here, unlike in skryt: the question then speaks of the items
    // without a supplier, and the current row is not used in its place. The copy keeps the
    // question and the work on the same items.
    const QStringList cisla = k.f5key;
    const QString otazka = cisla.isEmpty() ? TU("Provést opravu dodavatele u položek\rbez uvedeného dodavatele ?")
                                           : TU("Opravdu naplnit označeným položkám (") + QString::number(cisla.size())
                                                 + TU(")\rposledního dodavatele ?");
    if (!pravoOprav(k)) return;
    if (!TDotazyOknem().Otazka(otazka, false)) return;
    const QString pozice = aktualniCislo(k);
    if (!zapisPrikazu(k, "mnuF8_OpravaDodClick", "Aktualizaci dodavatelů v položkách se nepodařilo provést !",
                      TU("Naplnění posledního dodavatele"), QString(),
                      [&](db::Transaction& tr) { pol::NaplnPoslednihoDodavatele(tr, cisla); }))
        return;
    obnovSeznam(k, pozice);
    ui::ShowMessage(TU("Aktualizace byla provedena !"));
}

QAction* prikaz(QMenu* menu, TFormS11& k, const char* jmeno, const char* text, std::function<void()> f)
{
    QAction* a = menu->addAction(TU(text));
    a->setObjectName(QLatin1String(jmeno));
    // With the book as context object the connection ends when the book is destroyed, so f is not
    // called with a dangling k.
    QObject::connect(a, &QAction::triggered, &k, std::move(f));
    return a;
}

} // namespace

void TFormS11::postavUdrzbu(QMenu* menu)
{
    // k refers to the book and not to a local copy, so the lambdas that capture it stay valid
    // after this method has returned.
    TFormS11& k = *this;
    // Both conditions are read once while the menu is built; a later change of the option or the
    // user does not alter the entries.
    const bool pneu = Volby.ObchodPneu;
    const bool spravce = TH002.Kod == 0;
    menu->addSeparator();
    prikaz(menu, k, "mnuF8A11", "Skrýt položku", [&k] { skryt(k, true); });
    prikaz(menu, k, "mnuF8A12", "Odkrýt položku", [&k] { skryt(k, false); });
    if (pneu) {
        prikaz(menu, k, "mnuF8A31", "Aktualizace položek - www", [&k] { frontaWww(k); });
        if (spravce)
            prikaz(menu, k, "mnuF8NaplnURL", "Naplnit URL podle názvu a popisu", [&k] {
                celePolozky(k, "Opravdu provést naplnění URL položek ?", "NaplnURL", "Aktualizaci URL položek se nepodařilo provést !",
                            "Naplnění URL položek", [](db::Transaction& tr) { pol::NaplnURL(tr); });
            });
        prikaz(menu, k, "mnuF8DuplicityURL", "Kontrola duplicit URL názvu+popisu", [&k] {
            oznacNalezene(k, nalezeno([](db::Transaction& tr) { return pol::DuplicityURL(tr); }),
                          TU("Byly nalezeny položky s duplicitou URL"), TU("Nebyly nalezeny žádné položky s duplicitou URL !"));
        });
        prikaz(menu, k, "mnuF8VariantyEAN", "Kontrola variant EAN", [&k] {
            oznacNalezene(k, nalezeno([](db::Transaction& tr) { return pol::BezVariantEAN(tr); }),
                          TU("Byly nalezeny položky s variant EAN"), TU("Nebyly nalezeny žádné nesoulady variant EAN !"));
        });
        prikaz(menu, k, "mnuF8A5", "Nezařazené - intrastat", [&k] {
            const QStringList c = nalezeno([](db::Transaction& tr) { return pol::NezarazeneIntrastat(tr, {}); });
            // Finds are marked below by the same steps as in oznacNalezene, only with a message of
            // another form; a change to one has to be carried over to the other.
            if (c.isEmpty()) {
                oznacNalezene(k, c, QString(), TU("Všechny skladové položky mají přiřazenu intrastat skupinu !"));
                return;
            }
            k.f5key = c;
            SeradZnacky(k.f5key);
            k.RadioGroup1Click(1);
            k.DBGrid1->viewport()->update();
            ui::ShowMessage(TU("Byly označeny nalezené nezařazené položky (") + QString::number(c.size()) + QLatin1Char(')'));
            k.SetFocus1();
        });
        prikaz(menu, k, "mnuF8A7", "Rozdíly nákupní a průměrné ceny", [&k] {
            oznacNalezene(k, nalezeno([](db::Transaction& tr) { return pol::RozdilyNakupniPrumerne(tr); }),
                          TU("Byly nalezeny položky s rozdílem nákupní a průměrné ceny > 20%"),
                          TU("Nebyly nalezeny žádné položky s rozdílem nákupní a průměrné ceny > 20% !"));
        });
    }
    if (spravce)
        prikaz(menu, k, "mnuF8OpravJK", "Opravit JK - vypustit mezery", [&k] {
            celePolozky(k, "Opravdu provést úpravu JK ?", "OpravJK", "Aktualizaci JK v položkách se nepodařilo provést !",
                        "Oprava JK položek", [](db::Transaction& tr) { pol::OpravJK(tr); });
        });
    prikaz(menu, k, "mnuF8_OpravaDod", "Naplnit posledního dodavatele", [&k] { posledniDodavatel(k); });
    prikaz(menu, k, "mnuF8A22", "Překlady údajů do cizích jazyků", [&k] {
        QString text;
        const QStringList cisla = polozkyPrikazu(k, text);
        // The items are the marked ones or the current one; with neither, the window gets an empty
        // list.
        TFormSEP d(cisla, &k);
        SpustDialog(d);
        k.OtevriVariantu();
        k.SetFocus1();
    });
    prikaz(menu, k, "mnuF8A8", "Stavy polotovarů a výrobků", [&k] {
        // Here only the marks are passed; with none, the window gets an empty list and not the
        // current item.
        TFormSEY d(k.f5key, &k);
        SpustDialog(d);
        k.SetFocus1();
    });
}
