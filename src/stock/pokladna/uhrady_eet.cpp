// The EET registration of payments at the desk and of sales written earlier.
#include "stock/pokladna/uhrady.h"

#include "documents/obchod/eet.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/context/datamodule1.h"
#include "shared/context/globaly.h"
#include "shared/dialogs/statusbar.h"
#include "shared/records/fields.h"
#include "shared/records/paramrow.h"
#include "shared/records/ts001.h"
#include "shared/text/rounding.h"
#include "stock/sluzby/chyba.h"
#include "platform/programtime.h"

namespace stock {

namespace uhradyeet {
namespace {

// Amount × podil / celek to hundredths, computed whole so that no share is
// rounded on its way.
Currency dilCastky(Currency castka, Currency podil, Currency celek)
{
    // A zero total would mean dividing by zero, so the amount is then returned whole, only
    // rounded.
    if (celek == Currency()) return Zaokrouhli(-2, castka);
    // The raw values share one scale, which cancels out. With 605 paid of 1210, a base of 1000
    // gives 1000 × 605 / 1210 = 500.00.
    return Zaokrouhli(-2, Currency::mulDiv(castka, podil.raw(), celek.raw()));
}

// Gives the record a known zero in its amount fields before a caller fills those it has. For an
// invoice payment, the goods and voucher fields such as KCZBOZ1 or KCURCENOCZ are not set later
// and go out as zero.
void nulujCastky(MemTable& z)
{
    for (const char* f : {"KCCELK", "KCBD0", "KCBD1", "KCBD2", "KCBD3", "KCDPH1", "KCDPH2", "KCDPH3", "KCZBOZ1", "KCZBOZ2",
                          "KCZBOZ3", "KCCESTSLUZ", "KCURCENOCZ", "KCCERPZUCT"})
        z.FieldByName(QString::fromLatin1(f)).setAsCurrency(Currency());
}

// Three decimals, padded on the left to six characters: 0.412 becomes one space and "0.412".
// Meaningful only after the send has filled the field.
QString casZpracovani(const MemTable& z)
{
    return QString::asprintf("%6.3f", z.FieldByName(QStringLiteral("EET_CASZPRAC")).AsDouble());
}

} // namespace
} // namespace uhradyeet

// Czech plural by count: 1 "den", 2 to 4 "dny", the rest "dnů". The rest includes 0, 22 and
// negative counts, which registrujDoklad can pass for a certificate already past its date.
QString JednotkaDnu(int64_t dnu)
{
    if (dnu == 1) return QStringLiteral("den");
    if (dnu >= 2 && dnu <= 4) return QStringLiteral("dny");
    return QStringLiteral("dnů");
}

// Rebuilds the payment from its journal row and invoice, then splits the invoice's tax bases and
// taxes in the ratio paid / total. For a down payment (typUhr 1) the payment is first added to
// KCCELC to form that total: 750 on the invoice and 250 paid make 1000, so each part is taken at
// one quarter.
TVysledekUkonu ZapisUhraduEET(int64_t cisDok, int64_t cisFa, int prvni, int typUhr, int zpusUhr)
{
    using namespace uhradyeet;
    if (!DataModule1) return TVysledekUkonu{TVysledekUkonu::Stav::Selhalo, {}, {}};
    // Lives outside the job because the status line reads the processing time from it after the
    // runner has returned.
    MemTable z;
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS01.ZapisUhraduEET");
    u.zprava = QStringLiteral("Při odeslání dokladu do EET došlo k chybě !");
    u.prace = [&](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        if (!NovyZaznamEET(z)) throw std::runtime_error("Záznam EET nelze připravit");
        // The receipt number sits in the journal's FAKTURA column, where zapisRadekDeniku put it.
        // The Typ condition keeps out journal rows of other kinds that carry the same number
        // there.
        db::Query radek(tr, QStringLiteral("select B.*\n  from S017 B\n where B.Faktura = :Doklad\n   and (Typ in ('OP','OK'))"));
        radek.ParamByName(QStringLiteral("Doklad")).setInt64(cisDok);
        radek.ExecQuery();
        if (radek.Eof()) throw std::runtime_error(("Úhrada " + QString::number(cisDok) + " nenalezena").toStdString());
        db::Query fa(tr, QStringLiteral("select *\n  from H023\n where Faktura = :Faktura"));
        fa.ParamByName(QStringLiteral("Faktura")).setInt64(cisFa);
        fa.ExecQuery();
        if (fa.Eof()) throw std::runtime_error(("Faktura " + QString::number(cisFa) + " nenalezena").toStdString());
        auto f = [&](const char* n) { return fa.FieldByName(QString::fromLatin1(n)).AsCurrency(); };

        Currency kurz = f("KURZ");
        // A missing or negative rate counts as 1, which sends the invoice down the CZK branch
        // below.
        if (kurz <= Currency()) kurz = Currency::fromInt(1);
        Currency a;
        // The rate tested is the invoice's. At rate 25 a CASTKACM of 100 gives 2500.00. At rate 1
        // the amount comes from the column of the payment method, so zpusUhr must match the value
        // the row was written with; the other column holds zero.
        if (kurz != Currency::fromInt(1))
            a = Zaokrouhli(-2, radek.FieldByName(QStringLiteral("CASTKACM")).AsCurrency() * kurz);
        else
            a = radek.FieldByName(zpusUhr == 1 ? QStringLiteral("OSTKARTOU") : QStringLiteral("OSTPRIJMY")).AsCurrency();

        nulujCastky(z);
        z.FieldByName(QStringLiteral("ZDROJ")).setAsString(QStringLiteral("PD"));
        z.FieldByName(QStringLiteral("DOKLAD")).setAsInteger(cisDok);
        z.FieldByName(QStringLiteral("FAKTURA")).setAsInteger(cisFa);
        z.FieldByName(QStringLiteral("DATZAPIS")).setAsDateTime(radek.FieldByName(QStringLiteral("DATUM")).AsDateTime());
        z.FieldByName(QStringLiteral("KCCELK")).setAsCurrency(a);
        // The invoice's amounts are in CZK, as the paid amount is: the share
        // of each is the paid part of the invoice's total.
        const Currency celek = f("KCCELC") + (typUhr == 1 ? a : Currency());
        // The six columns are added up before the share is taken, so KCBD0 is rounded once and not
        // six times.
        const Currency bd0 = f("KCND") + f("KCBD10") + f("KCBD11") + f("KCBD12") + f("KCBD13") + f("KCBD14");
        z.FieldByName(QStringLiteral("KCBD0")).setAsCurrency(dilCastky(bd0, a, celek));
        for (const char* c : {"KCBD1", "KCBD2", "KCBD3", "KCDPH1", "KCDPH2", "KCDPH3"})
            z.FieldByName(QString::fromLatin1(c)).setAsCurrency(dilCastky(f(c), a, celek));
        // Built from the receipt number, not the invoice number: receipt 1234 is registered as
        // "PD-1234".
        z.FieldByName(QStringLiteral("EET_DOKLAD"))
            .setAsString(QStringLiteral("PD-") + QString::number(radek.FieldByName(QStringLiteral("FAKTURA")).AsInt64()));
        z.FieldByName(QStringLiteral("EET_PRVNI")).setAsInteger(prvni);
        radek.Close();
        fa.Close();

        // The order matters: z must be complete with its parameters before the send, and ZapisU161
        // stores the record as it stands after it.
        NaplnParamEET(z);
        OdeslatTrzbuEET(z, true);
        ZapisU161(z);
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, u, QStringLiteral("S017"), QString::number(cisDok));
    if (v.hotovo()) UkazPanel(2, QStringLiteral("Komunikace EET: čas zpracování ") + casZpracovani(z));
    return v;
}

namespace uhradyeet {
namespace {

// The sale of stock document `cisDok` sent to EET (zpus 1 registers it, 0
// only verifies it) and the attempt written into the EET book; `pult`: the
// desk's first send right after the write, which shows its own status text.
TVysledekUkonu registrujDoklad(int zpus, int64_t cisDok, bool pult);

} // namespace
} // namespace uhradyeet

TVysledekUkonu ZapisDokEET(int zpus, int64_t cisDok) { return uhradyeet::registrujDoklad(zpus, cisDok, false); }

// Always a real send, so the check for an earlier confirmation applies here too; the last argument
// changes just the text in the status bar.
TVysledekUkonu ZapisProdejeEET(int64_t cisDok) { return uhradyeet::registrujDoklad(1, cisDok, true); }

namespace uhradyeet {
namespace {

TVysledekUkonu registrujDoklad(int zpus, int64_t cisDok, bool pult)
{
    if (!DataModule1) return TVysledekUkonu{TVysledekUkonu::Stav::Selhalo, {}, {}};
    MemTable z;
    TUkonKnihy ukon;
    ukon.rutina = QStringLiteral("TFormS01.ZapisDokEET");
    ukon.zprava = QStringLiteral("Při odeslání dokladu do EET došlo k chybě !");
    ukon.prace = [&](TTransakceKnihy& t) {
        db::Transaction& tr = t.rok;
        // The left join keeps a document whose Dp has no row in SC02, so it is not reported as
        // missing.
        db::Query dok(tr, QStringLiteral("select A.*, C.DanDokl\n  from S021 A left join SC02 C on C.Dp = A.Dp\n"
                                         " where A.Doklad = :Doklad"));
        dok.ParamByName(QStringLiteral("Doklad")).setInt64(cisDok);
        dok.ExecQuery();
        if (dok.Eof()) throw std::runtime_error(("Doklad " + QString::number(cisDok) + " nenalezen").toStdString());
        // DANDOKL "2" selects source PH and the PH prefix; anything else goes out as FV without a
        // prefix. The source is also the key for finding earlier sends in U161, so changing it
        // would hide them.
        const bool pokladna = dok.FieldByName(QStringLiteral("DANDOKL")).AsString().trimmed() == QLatin1String("2");
        const QString zdroj = pokladna ? QStringLiteral("PH") : QStringLiteral("FV");
        const QString prefix = pokladna ? TS001.PrefixPH.trimmed() : QString();

        // Stays true when no earlier send is found in U161.
        bool prvni = true;
        if (zpus == 1) {
            // Takes the newest attempt only, leaving out verification sends, which must not count
            // as a registration.
            db::Query u(tr, QStringLiteral("select first 1 EET_FIK, EET_BKP, EET_Datum\n  from U161\n where Zdroj = :Zdroj\n"
                                           "   and Doklad = :Doklad\n   and EET_Overeni = 0\n order by ID desc"));
            u.ParamByName(QStringLiteral("Zdroj")).setString(zdroj);
            u.ParamByName(QStringLiteral("Doklad")).setInt64(cisDok);
            u.ExecQuery();
            if (!u.Eof()) {
                if (!u.field(0).AsString().trimmed().isEmpty()) {
                    // A refusal, not a failure: nothing went wrong, so no change-log row.
                    throw TOdmitnutiUkonu(QStringLiteral("Doklad již byl odeslán ") +
                                              u.field(2).AsDateTime().toString(QStringLiteral("dd.MM.yyyy h:mm:ss")) +
                                              QStringLiteral("\rDodatečné odeslání dokladu není možné provést !"),
                                          false);
                }
                // No confirmation yet. If the attempt left an EET_BKP, this send is a repeat and
                // carries EET_PRVNI 0; if it left neither code, it still counts as the first.
                prvni = u.field(1).AsString().trimmed().isEmpty();
            }
        }
        // Adds up the lines whose stock card is marked Platby = 1, each rounded to hundredths. A
        // line in '%' is divided by 100: 50 % at 200 counts as 100.00. The condition on C also
        // drops lines without a stock card, despite the left join.
        db::Query pl(tr, QStringLiteral(
                             "select sum(cast(Mnoz * PCena / case when MJ = '%' then 100 else 1 end as numeric(15,2))) as KcPlatba\n"
                             "  from S022 B left join SC01 C on C.Sk = B.Sk\n where Doklad = :Doklad\n   and C.Platby = 1"));
        pl.ParamByName(QStringLiteral("Doklad")).setInt64(cisDok);
        pl.ExecQuery();
        const Currency platby = pl.field(0).AsCurrency();
        pl.Close();

        if (!NovyZaznamEET(z)) throw std::runtime_error("Záznam EET nelze připravit");
        // Zeroing comes before the copy, so that values from the sale survive and fields it lacks
        // stay zero. The assignments after the copy replace what must differ from the sale.
        nulujCastky(z);
        KopirujZDotazu(z, dok);
        auto f = [&](const char* n) { return dok.FieldByName(QString::fromLatin1(n)).AsCurrency(); };
        z.FieldByName(QStringLiteral("ZDROJ")).setAsString(zdroj);
        // Payment lines are not takings. With KCCELC 1000 and payments of 200, 800 is registered;
        // KCBD0 is lowered by the same 200, so the parts keep step with the total.
        z.FieldByName(QStringLiteral("KCCELK")).setAsCurrency(f("KCCELC") - platby);
        z.FieldByName(QStringLiteral("KCBD0"))
            .setAsCurrency(f("KCND") + f("KCBD10") + f("KCBD11") + f("KCBD12") + f("KCBD13") + f("KCBD14") - platby);
        // Zeroed again because the copy from the sale may have filled them.
        for (const char* c : {"KCZBOZ1", "KCZBOZ2", "KCZBOZ3", "KCCESTSLUZ", "KCURCENOCZ", "KCCERPZUCT"})
            z.FieldByName(QString::fromLatin1(c)).setAsCurrency(Currency());
        z.FieldByName(QStringLiteral("EET_DOKLAD"))
            .setAsString(prefix + QString::number(dok.FieldByName(QStringLiteral("FAKTURA")).AsInt64()));
        dok.Close();

        NaplnParamEET(z);
        // Has to stand between NaplnParamEET and the send: it tests the regime already in the
        // record and changes it for this send alone. Values of 2 and above are kept, lower ones
        // become 3.
        if (zpus == 0) {
            if (z.FieldByName(QStringLiteral("EET_REZIM")).AsInteger() < 2)
                z.FieldByName(QStringLiteral("EET_REZIM")).setAsInteger(3);
            prvni = false;
        }
        z.FieldByName(QStringLiteral("EET_PRVNI")).setAsInteger(prvni ? 1 : 0);
        OdeslatTrzbuEET(z, true);
        // A verification leaves no row behind, so it cannot affect the lookup of earlier sends.
        if (zpus == 1) ZapisU161(z);
    };
    const TVysledekUkonu v = ProvedUkonSluzby(DataModule1->pFIBDBData, ukon, QStringLiteral("S021"), QString::number(cisDok));
    if (v.hotovo() && pult) {
        UkazPanel(2, QStringLiteral("Komunikace EET: čas zpracování ") + casZpracovani(z));
    } else if (v.hotovo()) {
        const QDateTime platnost = z.FieldByName(QStringLiteral("EET_PLATCERT")).AsDateTime();
        // Negative once the certificate has run out, and 0 when the record holds no valid date.
        // Two days ahead reads "(2 dny)".
        const int64_t dnu = platnost.isValid() ? programtime::today().daysTo(platnost.date()) : 0;
        UkazPanel(2, QStringLiteral("Cert.platný do ") + platnost.toString(QStringLiteral("dd.MM.yyyy h:mm:ss")) +
                         QStringLiteral(" (") + QString::number(dnu) + QLatin1Char(' ') + JednotkaDnu(dnu) +
                         QStringLiteral("), čas zpracování ") + casZpracovani(z));
    }
    return v;
}

} // namespace
} // namespace uhradyeet

} // namespace stock
