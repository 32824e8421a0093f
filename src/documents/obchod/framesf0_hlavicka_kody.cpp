// Payment fields, codes, places and contacts of a document head: each checked
// against its list through the value picker, the related head fields filled
// from the chosen row. Lists of one partner or one cost centre are asked with
// the partner number or centre as a bound value.
#include "documents/obchod/sluzbyucetnictvi.h"
#include "books/formc01.h"
#include "books/vyber.h"
#include "platform/memtable/memtable.h"
#include "platform/ui.h"
#include "shared/context/globaly.h"
#include "shared/records/ts001.h"
#include "shared/text/texts.h"
#include "documents/obchod/framesf0.h"
#include "documents/obchod/hlavicka_p.h"
#include "documents/ts003.h"
#include "platform/programtime.h"

namespace hl = obchod::hlava;

namespace {

// The row is read from the shared dataset of FormC01, not from a copy. Callers read it after
// VyberZCiselniku returns with stav below 2, and take what they need before another pick is
// started.
MemTable& radekVyberu()
{
    return FormC01().pFIBDataSetC;
}

// S042 counts as an internal order when ObjPVnitro is exactly 9. The checks below use this to let
// an empty centre or order number pass, and to tie CISLOOBJ to a complaint.
bool jeVnitro(const QString& tab)
{
    return tab == QLatin1String("S042") && TS001.ObjPVnitro == 9;
}

} // namespace

// The value pick works the same way in all these methods: stav starts at 9, VyberZCiselniku may
// lower it, and related fields are copied from the picked row when it ends below 2. A stav still
// at 9, because no list was opened or nothing was taken, leaves those fields as they were. Fields
// such as NAZEVOZ or KURZ are not in each head table, hence the hasField tests.
void TFrameSF0::hlavaPlatba(const QString& pole, bool zmena)
{
    MemTable& h = *DSA1;
    const bool prijata = tabA2 == QLatin1String("H022"), vydana = tabA2 == QLatin1String("H024");
    uint8_t stav = 9;
    if (pole == QLatin1String("CISLOUCTU")) {
        const int firma = hl::cislo(hl::sloupec(h, "CISLO"));
        // An account belongs to a partner, so without a partner number above zero there is no list
        // to check against, and an unchanged account is not asked about again.
        if (!zmena || firma <= 0) return;
        // Kept before the pick, which is handed the head and the field; if the user then wants the
        // typed number saved, this text is what goes back into the head.
        const QString napsany = hl::sloupec(h, "CISLOUCTU");
        // A partner without accounts has no list to pick from: the account
        // typed is its first, offered to the address book at once.
        MemTable ucty(QStringLiteral("H032"));
        hl::nacti(ucty, obchod::ramec::Zaznam::UctyFirmy, firma);
        // With no accounts the picker is skipped and stav stays 9, so the code falls through to
        // the question below, just as it does when a list was shown and nothing was taken from it.
        if (!ucty.IsEmpty())
            VyberZCiselniku(h, pole, QStringLiteral("CISLOUCTU"), QStringLiteral("H032"),
                            obchod::ramec::DotazVyberu(obchod::ramec::Vyber::UctyFirmy),
                            true, stav, {{QStringLiteral("CISLO"), firma}});
        if (stav < 2) {
            // A row without a plain account number gives its IBAN instead. SMER belongs to the
            // plain number, so it is copied with that one and left alone for an IBAN.
            const QString u = hl::sloupec(radekVyberu(), "CISLOUCTU");
            hl::doHlavy(h, "CISLOUCTU", u.isEmpty() ? hl::sloupec(radekVyberu(), "IBAN") : u);
            if (!u.isEmpty()) hl::doHlavy(h, "SMER", hl::sloupec(radekVyberu(), "SMER"));
        } else if (ui::Question(QStringLiteral("Zapsat do adresáře nové číslo účtu ?"))) {
            hl::doHlavy(h, "CISLOUCTU", napsany);
            // Just a flag is raised here; this method itself stores nothing in the address book.
            zapisUcet = true;
        }
    } else if (pole == QLatin1String("KODOZ")) {
        VyberZCiselniku(h, pole, QStringLiteral("KOD"), QStringLiteral("SC08"), QString(), false, stav);
        if (stav < 2 && h.hasField(QStringLiteral("NAZEVOZ"))) hl::doHlavy(h, "NAZEVOZ", hl::sloupec(radekVyberu(), "NAZEV"));
    } else if (pole == QLatin1String("FORMAUHR")) {
        // Unless odchodKlavesou() agrees, the list is not opened and the type, name, discount and
        // due date keep their values.
        if (!odchodKlavesou()) return;
        VyberZCiselniku(h, pole, QStringLiteral("FORMAUHR"), QStringLiteral("HC07"), QString(), true, stav);
        if (stav >= 2) return;
        const MemTable& r = radekVyberu();
        // The type of the payment form is kept in the document context, which can be missing, so
        // S003 is tested before each use.
        if (S003) S003->FUhrTypC = hl::sloupec(r, "TYP");
        if (prijata || vydana || tabA2 == QLatin1String("S042")) hl::doHlavy(h, "NAZEVFUHR", hl::sloupec(r, "NAZEV"));
        if (h.hasField(QStringLiteral("KU1"))) hl::doHlavy(h, "KU1", hl::sloupec(r, "KOD"));
        // The discount is taken for S042 alone, and only when the picked row carries a SLEVA
        // column.
        if (tabA2 == QLatin1String("S042") && S003 && r.hasField(QStringLiteral("SLEVA")))
            S003->FUhrSleva = r.FieldByName(QStringLiteral("SLEVA")).AsCurrency();
        // On invoices the due date is recalculated after a new payment form, once its type, name
        // and code are in place.
        if (prijata || vydana) prepocetSplatnosti(bF9a, true);
    } else if (pole == QLatin1String("KU1")) {
        VyberZCiselniku(h, pole, QStringLiteral("KOD"), QStringLiteral("HC03"), QString(), true, stav);
        // On an issued invoice the account and SMER follow the picked HC03 row. A received one
        // keeps its account, which hlavaUcetPartnera takes from the partner.
        if (stav < 2 && vydana) {
            hl::doHlavy(h, "CISLOUCTU", hl::sloupec(radekVyberu(), "CISLOUCTU"));
            hl::doHlavy(h, "SMER", hl::sloupec(radekVyberu(), "SMER"));
        }
    } else if (pole == QLatin1String("KSYM")) {
        // A payment needs no constant symbol: an emptied one stays empty.
        if (hl::sloupec(h, "KSYM").isEmpty() && !shiftKey) {
            // The name goes with the symbol, so an emptied symbol does not keep the name of the
            // earlier one. Holding Shift skips this branch and opens the list even for an empty
            // field.
            if (prijata) hl::doHlavy(h, "NAZEVKSYM", QString());
            return;
        }
        VyberZCiselniku(h, pole, QStringLiteral("KSYM"), QStringLiteral("HS02"), QString(), true, stav);
        if (stav < 2 && prijata) hl::doHlavy(h, "NAZEVKSYM", hl::sloupec(radekVyberu(), "NAZEV"));
    } else if (pole == QLatin1String("MENA")) {
        // Shift asks for the currency again even when it has not changed, which is the way to have
        // its rate read anew.
        if (!zmena && !shiftKey) return;
        // shiftKey is a member that other handlers write too, so its value on entry is kept before
        // the picker opens; the source of the rate below depends on it.
        const bool shift = shiftKey;
        VyberZCiselniku(h, pole, QStringLiteral("KOD"), QStringLiteral("HS03"), QString(), false, stav);
        if (stav < 2 && h.hasField(QStringLiteral("KURZ"))) {
            // With Shift the rate comes from the accounting service for the document's date;
            // without it, from the picked row. Shift with no service available changes no rate.
            TSluzbyUcetnictvi* ucetnictvi = shift ? SluzbyUcetnictvi() : nullptr;
            if (ucetnictvi) {
                // The date falls back step by step: DATVYST if valid, else DATUM, else today. A
                // head with an empty DATVYST and a filled DATUM thus gets the rate of DATUM.
                QDate d = h.hasField(QStringLiteral("DATVYST")) ? h.FieldByName(QStringLiteral("DATVYST")).AsDate() : QDate();
                if (!d.isValid() && h.hasField(QStringLiteral("DATUM"))) d = h.FieldByName(QStringLiteral("DATUM")).AsDate();
                if (!d.isValid()) d = programtime::today();
                Currency kurz;
                ucetnictvi->NactiKurz(d, hl::sloupec(h, "MENA"), kurz);
                // A zero or negative result is not stored, so the head keeps its former rate when
                // the service brings none.
                if (kurz > Currency()) h.FieldByName(QStringLiteral("KURZ")).setAsCurrency(kurz);
            } else if (!shift && !h.FieldByName(QStringLiteral("KURZ")).isNull()) {
                // Reached only when the head already has a rate; a null KURZ is left null. The
                // row's rate must be above zero to replace it.
                const MemTable& r = radekVyberu();
                if (r.hasField(QStringLiteral("KURZ")) && r.FieldByName(QStringLiteral("KURZ")).AsCurrency() > Currency())
                    h.FieldByName(QStringLiteral("KURZ")).setAsCurrency(r.FieldByName(QStringLiteral("KURZ")).AsCurrency());
            }
        }
        // The mark is filled in only while empty, so one entered by the user survives a repeated
        // choice of EUR.
        if (stav < 2 && prijata && hl::sloupec(h, "MENA") == QLatin1String("EUR") && h.hasField(QStringLiteral("ZNAK"))
            && hl::sloupec(h, "ZNAK").isEmpty())
            hl::doHlavy(h, "ZNAK", QStringLiteral("E"));
    } else if (pole == QLatin1String("KURZ")) {
        // The owner recomputes its totals in the lines' after-post handler.
        if (DSA2 && DSA2->AfterPost) DSA2->AfterPost(*DSA2);
    } else if (pole == QLatin1String("SMER")) {
        VyberZCiselniku(h, pole, QStringLiteral("KOD"), QStringLiteral("HS01"), QString(), true, stav);
    }
}

// Each branch first looks up what was typed and opens the picker only when it is not found. A code
// list without rows means the code is not kept at all, and the check is skipped. The check does
// not depend on zmena, so a field that was not edited is verified as well.
void TFrameSF0::hlavaKody(const QString& pole, bool zmena)
{
    (void)zmena;
    MemTable& h = *DSA1;
    // The Latin-1 buffer is a temporary that lives until the end of this full expression, long
    // enough for the call; its pointer must not be stored for later use.
    const QString hodnota = hl::sloupec(h, pole.toLatin1().constData());
    const QString stred = hl::sloupec(h, "STRED");
    uint8_t stav = 9;
    if (pole == QLatin1String("STRED")) {
        // An internal order may go without a centre; elsewhere an empty value leads to the picker.
        if (!hl::maRadky(QStringLiteral("HC51")) || (jeVnitro(tabA2) && hodnota.isEmpty())) return;
        // This table serves the existence test alone; nothing is copied from it.
        MemTable r(QStringLiteral("HC51"));
        if (!hodnota.isEmpty() && hl::nacti(r, obchod::ramec::Zaznam::Stredisko, hodnota))
            return;
        VyberZCiselniku(h, pole, QStringLiteral("STRED"), QStringLiteral("HC51"), QString(), true, stav);
    } else if (pole == QLatin1String("ANAL")) {
        // The analytic code is checked together with its centre, so both lists must have rows
        // before the test makes sense.
        if (!hl::maRadky(QStringLiteral("HC51")) || !hl::maRadky(QStringLiteral("HC52"))) return;
        // The pair is tested, not the code alone: a code known under another centre still opens
        // the picker, which then lists the rows of stred.
        if (!obchod::ramec::AnalytikaStrediska(DataModule1->pFIBDBData, stred, hodnota))
            VyberZCiselniku(h, pole, QStringLiteral("ANAL"), QStringLiteral("HC52"),
                            obchod::ramec::DotazVyberu(obchod::ramec::Vyber::AnalytikyStrediska), true, stav, {{QStringLiteral("STRED"), stred}});
    } else if (pole == QLatin1String("VYKON")) {
        if (!hl::maRadky(QStringLiteral("HC53"))) return;
        // HC54 ties the codes to centres. While it is empty, the code is checked against the plain
        // list HC53 and the centre plays no part.
        if (!hl::maRadky(QStringLiteral("HC54"))) {
            MemTable r(QStringLiteral("HC53"));
            if (!hl::nacti(r, obchod::ramec::Zaznam::Vykon, hodnota))
                VyberZCiselniku(h, pole, QStringLiteral("VYKON"), QStringLiteral("HC53"), QString(), true, stav);
            return;
        }
        if (obchod::ramec::VykonStrediska(DataModule1->pFIBDBData, stred, hodnota)) return;
        // With no centre in the head the whole of HC54 is offered and the row's centre is taken
        // along, so the head ends up with a matching pair. With a centre filled in, the list is
        // narrowed to it and the centre stays.
        if (stred.isEmpty()) {
            VyberZCiselniku(h, pole, QStringLiteral("VYKON"), QStringLiteral("HC54"), QString(), true, stav);
            if (stav < 2) hl::doHlavy(h, "STRED", hl::sloupec(radekVyberu(), "STRED"));
        } else {
            VyberZCiselniku(h, pole, QStringLiteral("VYKON"), QStringLiteral("HC54"),
                            obchod::ramec::DotazVyberu(obchod::ramec::Vyber::VykonyStrediska),
                            true, stav, {{QStringLiteral("STRED"), stred}});
        }
    } else if (pole == QLatin1String("ZAKAZKA")) {
        if (!hl::maRadky(QStringLiteral("V021")) || (jeVnitro(tabA2) && hodnota.isEmpty())) return;
        MemTable r(QStringLiteral("V021"));
        // An empty number is never looked up; outside internal orders it goes straight to the
        // picker.
        const bool znama = !hodnota.isEmpty()
                           && hl::nacti(r, obchod::ramec::Zaznam::Zakazka, hodnota);
        if (znama) {
            // For a number typed correctly, the centre is replaced on internal orders only; other
            // documents keep the centre they have.
            if (jeVnitro(tabA2)) hl::doHlavy(h, "STRED", hl::sloupec(r, "STRED"));
            if (h.hasField(QStringLiteral("NAZEVZAK")))
                hl::doHlavy(h, "NAZEVZAK", (hl::sloupec(r, "NAZEV") + QLatin1Char(' ') + hl::sloupec(r, "NAZEVZAK")).left(80));
            return;
        }
        VyberZCiselniku(h, pole, QStringLiteral("ZAKAZKA"), QStringLiteral("V021"), QString(), true, stav);
        if (stav >= 2) return;
        const MemTable& v = radekVyberu();
        // The two names are joined by a space only when the second is present, then cut to 80
        // characters: names of 50 and 40 characters make 91 with the space, and the last 11 are
        // dropped.
        if (h.hasField(QStringLiteral("NAZEVZAK"))) {
            QString n = hl::sloupec(v, "NAZEV");
            if (!hl::sloupec(v, "NAZEVZAK").isEmpty()) n += QLatin1Char(' ') + hl::sloupec(v, "NAZEVZAK");
            hl::doHlavy(h, "NAZEVZAK", n.left(80));
        }
        // After a pick the centre follows the order on any document, but an order without a centre
        // does not wipe the one already entered.
        if (!hl::sloupec(v, "STRED").isEmpty()) hl::doHlavy(h, "STRED", hl::sloupec(v, "STRED"));
    }
}

// One method serves both the main and the delivery address: the end of the field name chooses the
// list, and the DOD prefix chooses which pair of fields is filled.
void TFrameSF0::hlavaAdresa(const QString& pole, bool zmena)
{
    if (!zmena) return;
    MemTable& h = *DSA1;
    const QString hodnota = hl::sloupec(h, pole.toLatin1().constData());
    const bool dod = pole.startsWith(QLatin1String("DOD"));
    uint8_t stav = 9;
    if (pole.endsWith(QLatin1String("MISTO"))) {
        // The picker gets the typed text behind a "#" here, not a query as in the lists bound to a
        // partner or centre.
        VyberZCiselniku(h, pole, QStringLiteral("MISTO"), QStringLiteral("HS06N"), QStringLiteral("#") + hodnota, false, stav);
        // Choosing a place replaces the postal code even if one was there. The other direction is
        // gentler: a chosen code fills the place only when that is empty, so a place name typed by
        // hand stays.
        if (stav < 2) hl::doHlavy(h, dod ? "DODPSC" : "PSC", hl::sloupec(radekVyberu(), "PSC"));
    } else if (pole.endsWith(QLatin1String("PSC"))) {
        VyberZCiselniku(h, pole, QStringLiteral("PSC"), QStringLiteral("HS06P"), QStringLiteral("#") + hodnota, false, stav);
        if (stav < 2 && hl::sloupec(h, dod ? "DODMISTO" : "MISTO").isEmpty())
            hl::doHlavy(h, dod ? "DODMISTO" : "MISTO", hl::sloupec(radekVyberu(), "MISTO"));
    } else if (pole == QLatin1String("ZEME")) {
        VyberZCiselniku(h, pole, QStringLiteral("ZEME"), QStringLiteral("HS09"), QString(), false, stav);
        if (stav < 2 && h.hasField(QStringLiteral("KODZEME"))) hl::doHlavy(h, "KODZEME", hl::sloupec(radekVyberu(), "KODZEME"));
    }
}

// The delivery address: "/" picks one of the partner's contacts, any other text a firm of the address book.
void TFrameSF0::hlavaDodaciAdresa()
{
    MemTable& h = *DSA1;
    const QString hodnota = hl::sloupec(h, "DODNAZEV1");
    uint8_t stav = 9;
    // On S044 the head's EMAIL and TELEFON are left alone in both branches; other documents take
    // them from the chosen contact or firm.
    const bool objV = tabA2 == QLatin1String("S044");
    if (hodnota == QLatin1String("/")) {
        // The contacts are those of the partner in CisDod, set by hlavaPartnerDoklad. Without a
        // document context the number is 0.
        VyberZCiselniku(h, QStringLiteral("DODNAZEV1"), QStringLiteral("JMENO"), QStringLiteral("H033"),
                        obchod::ramec::DotazVyberu(obchod::ramec::Vyber::KontaktyDodani),
                        false, stav, {{QStringLiteral("CISLO"), S003 ? S003->CisDod : 0}});
        if (stav >= 2) return;
        const MemTable& k = radekVyberu();
        hl::doHlavy(h, "DODNAZEV1", hl::sloupec(k, "JMENO"));
        // A contact has one name, so the second line is cleared; otherwise it would keep the text
        // of the previous address.
        hl::doHlavy(h, "DODNAZEV2", QString());
        hl::doHlavy(h, "DODULICE", hl::sloupec(k, "ULICE"));
        hl::doHlavy(h, "DODMISTO", hl::sloupec(k, "MISTO"));
        hl::doHlavy(h, "DODPSC", hl::sloupec(k, "PSC"));
        if (!objV) {
            hl::doHlavy(h, "EMAIL", hl::sloupec(k, "EMAIL"));
            hl::doHlavy(h, "TELEFON", hl::sloupec(k, "TELEFON"));
        }
    } else {
        VyberZCiselniku(h, QStringLiteral("DODNAZEV1"), QStringLiteral("NAZEV"), QStringLiteral("H031"),
                        QStringLiteral("#") + hodnota.toUpper(), false, stav);
        if (stav >= 2) return;
        // The picked row serves for its CISLO; the address is read from the full firm record. If
        // the row has no number or the firm is not found, the head stays as it is.
        MemTable firma(QStringLiteral("H031"));
        const MemTable& v = radekVyberu();
        if (!v.hasField(QStringLiteral("CISLO"))
            || !hl::nacti(firma, obchod::ramec::Zaznam::Firma, v.FieldByName(QStringLiteral("CISLO")).AsInteger()))
            return;
        // The two arrays are paired by position, for example index 3 copies MISTO to DODMISTO. A
        // field added to one needs its partner at the same place in the other, and the loop bound
        // raised.
        const char* cil[] = {"DODNAZEV1", "DODNAZEV2", "DODULICE", "DODMISTO", "DODPSC", "DODZEME"};
        const char* zdroj[] = {"NAZEV1", "NAZEV2", "ULICE", "MISTO", "PSC", "ZEME"};
        for (int i = 0; i < 6; ++i) hl::doHlavy(h, cil[i], hl::sloupec(firma, zdroj[i]));
        if (!objV) {
            hl::doHlavy(h, "EMAIL", hl::sloupec(firma, "ADRESAEMAIL"));
            hl::doHlavy(h, "TELEFON", hl::sloupec(firma, "TELEFON1"));
        }
    }
    // Reached only after an address was really taken; each earlier exit leaves eb1 alone.
    // hlavaPartnerDoklad sets the same member to 1.
    eb1 = 2;
}

void TFrameSF0::hlavaKontakt(const QString& pole, bool zmena)
{
    MemTable& h = *DSA1;
    const QString hodnota = hl::sloupec(h, pole.toLatin1().constData());
    uint8_t stav = 9;
    if (pole == QLatin1String("ICO")) {
        // A company ID failing the check brings a warning only; the typed value stays and the user
        // can go on.
        if (zmena && !hodnota.isEmpty() && !KontrolaICO(hodnota)) ui::WarningBox(QStringLiteral("Chybné IČ - kontrola modulo !"));
    } else if (pole == QLatin1String("DIC")) {
        // Only tax numbers with the CZ prefix, in either case, are put through the check; numbers
        // with other prefixes and empty ones are passed over.
        if (zmena && hodnota.toUpper().startsWith(QLatin1String("CZ"))) KontrolaDIC(hodnota);
    } else if (pole == QLatin1String("JMENO")) {
        VyberZCiselniku(h, pole, QStringLiteral("JMENO"), QStringLiteral("H033"),
                        obchod::ramec::DotazVyberu(obchod::ramec::Vyber::KontaktyFirmy),
                        false, stav, {{QStringLiteral("CISLO"), S003 ? S003->CisDod : 0}});
        if (stav >= 2) return;
        const MemTable& k = radekVyberu();
        // An empty phone or e-mail of the contact does not erase the one in the head, unlike
        // hlavaDodaciAdresa, which copies both as they are.
        if (!hl::sloupec(k, "TELEFON").isEmpty()) hl::doHlavy(h, "TELEFON", hl::sloupec(k, "TELEFON"));
        if (!hl::sloupec(k, "EMAIL").isEmpty()) hl::doHlavy(h, "EMAIL", hl::sloupec(k, "EMAIL"));
    } else if (pole == QLatin1String("TEXTFA")) {
        // The invoice text becomes the description of the line being entered, if that is still
        // blank. The state test matters because the field is written directly, without opening the
        // row for editing.
        if (zmena && tabA2 == QLatin1String("H022") && DSA2 && DSA2->hasField(QStringLiteral("POPIS"))
            && (DSA2->state() == MemTable::State::Edit || DSA2->state() == MemTable::State::Insert)
            && DSA2->FieldByName(QStringLiteral("POPIS")).AsString().trimmed().isEmpty())
            DSA2->FieldByName(QStringLiteral("POPIS")).setAsString(hodnota);
    } else if (pole == QLatin1String("CISLOOBJ")) {
        // The number is a complaint number only on internal orders with neshody set. Its lines are
        // loaded only into an empty table, so leaving the field again does not add them twice.
        if (!jeVnitro(tabA2) || !neshody) return;
        if (hodnota.isEmpty())
            ui::WarningBox(QStringLiteral("Zadejte číslo reklamace z CSC !\rBez čísla reklamace se objednávka nezapíše !"));
        else if (DSA2 && DSA2->isActive() && DSA2->IsEmpty())
            NaplnPolReklamace(hodnota.toLongLong());
    }
}

// The lines of a complaint as the lines of an internal order, read in a
// transaction of their own that ends whatever happens; a line the buffer
// refuses is left out.
void TFrameSF0::NaplnPolReklamace(int64_t reklamace)
{
    // DSA2 is tested here as well, since the loader fills the table passed to it by reference.
    if (!DSA2 || !DSA2->isActive()) return;
    obchod::ramec::VeCteni(DataModule1->pFIBDBData,
                           [&](db::Transaction& tr) { obchod::ramec::NactiPolozkyReklamace(tr, reklamace, *DSA2); });
}
