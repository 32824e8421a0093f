// The entry of a customer order without widgets.
#include "stock/objednavky/porizeniobjednavky.h"
#include "shared/context/cteni.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include "documents/ts003.h"
#include "platform/db/query.h"
#include "platform/db/database.h"
#include "platform/memtable/memtable.h"
#include "shared/codelists/cisrady.h"
#include "shared/context/datamodule1.h"
#include "shared/context/th002.h"
#include "shared/records/parametry.h"
#include "shared/records/ts001.h"
#include "shared/records/ts002.h"

namespace stock::objednavky {

// ============================================================================ the start of an entry

int VychoziSkladObjednavek(int soucasny)
{
    QString kod = QStringLiteral("OBJPSKLAD1");
    // Firm 1 uses the bare code and firm 2 reads "OBJPSKLAD12": the number is appended to the
    // code, it does not replace its final 1.
    if (TH002.CisloFirmy >= 2) kod += QString::number(TH002.CisloFirmy);
    bool cislo = false;
    const int sklad = VratParam(TH002.CU, kod).trimmed().toInt(&cislo);
    return cislo ? sklad : soucasny;
}

// Sklad1 is read as well as written: its present value is what stays when the user has no default
// warehouse, so the caller must have set it before.
void PodminkyPorizeni(TS003Rec& s003)
{
    s003.Typ = QStringLiteral("PR");
    s003.TypDPH = QStringLiteral("000");
    s003.TypCeny = TS001.ObjPPCena == 1 ? QStringLiteral("9") : QStringLiteral("0");
    s003.Trasa = 0;
    s003.DPH1 = TH002.DPH1;
    s003.DPH2 = TH002.DPH2;
    s003.DPH3 = TH002.DPH3;
    s003.Sklad1 = static_cast<int16_t>(VychoziSkladObjednavek(s003.Sklad1));
}

namespace {

// Lets the head defaults work on tables that lack some of the fields: nastavObj passes over a
// missing field instead of asking the table for it.
bool maPoleObj(const MemTable& t, const char* pole) { return t.fieldIndex(QLatin1String(pole)) >= 0; }

void nastavObj(MemTable& t, const char* pole, const QVariant& hodnota)
{
    if (!maPoleObj(t, pole)) return;
    if (hodnota.isNull()) t.FieldByName(QLatin1String(pole)).Clear();
    else t.FieldByName(QLatin1String(pole)).setValue(hodnota);
}

}   // namespace

// The early return for a copy is what keeps the payment form of the source order; only a new order
// takes the user's own. The book and the entry date are set for both.
void VychoziHlavaObjednavky(db::Transaction& tr, MemTable& s241, bool kopie)
{
    nastavObj(s241, "KNIHA", int(TS002.KnihaPObj));
    nastavObj(s241, "DATUM", TH002.DatumZapis);
    // A currency already filled in stays, so a copy of an order in another currency keeps it.
    if (!maPoleObj(s241, "MENA") || s241.FieldByName(QStringLiteral("MENA")).AsString().trimmed().isEmpty())
        nastavObj(s241, "MENA", QStringLiteral("CZK"));
    if (kopie) {
        for (const char* pole : {"TERMIN", "DATREZER", "DATVYRIZ", "DATPOTVRZ", "DATVLIST", "TERMINCAS"})
            nastavObj(s241, pole, QVariant());
        return;
    }
    const QString forma = TS002.ForUhrF.str().trimmed();
    nastavObj(s241, "FORMAUHR", forma);
    // The field is checked here although nastavObj checks it too, because the name would otherwise
    // be looked up in the database before the call.
    if (maPoleObj(s241, "NAZEVFUHR")) nastavObj(s241, "NAZEVFUHR", NazevFormyUhrady(tr, forma));
}

// ============================================================================ the edit tables

void PripravPamet(PametObjednavky& p)
{
    VCteniFirmy([&](db::Transaction& tr) {
        // The 0 returned below is only a dummy result for the read and is not used.
        DefinujPametObjednavky(tr, p);
        return 0;
    });
}

bool NactiDoPameti(int64_t evidCis, PametObjednavky& p, bool kopie)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NactiObjednavku(tr, evidCis, p, kopie); });
}

void VychoziHlavaObjednavky(MemTable& s241, bool kopie)
{
    VCteniFirmy([&](db::Transaction& tr) {
        VychoziHlavaObjednavky(tr, s241, kopie);
        return 0;
    });
}

int64_t PosledniCisloObjednavky()
{
    // Without an order book there is no series to ask for, so no read is started.
    if (TS002.KnihaPObj < 1) return 0;
    const int64_t dalsi = VCteniFirmy([&](db::Transaction& tr) {
        db::Query q(tr);
        return DalsiCislo(QStringLiteral("OP"), TS002.KnihaPObj, false, q);
    });
    // When the next number is 125 the list opens at 124; a next number of 1 gives 0, the same as
    // no series.
    return dalsi > 0 ? dalsi - 1 : 0;
}

// ============================================================================ the lines' auto-save

QString SouborAutoUlozeni(const QString& pracovniSlozka)
{
    return QDir(pracovniSlozka).filePath(QStringLiteral("S041_as1.dat"));
}

bool UlozPolozky(const MemTable& s242, const QString& soubor)
{
    // Nothing to save counts as success, so false always means a failed write. A file saved
    // earlier is not touched in this case.
    if (soubor.isEmpty() || !s242.isActive() || s242.RecordCount() == 0) return true;
    return s242.saveToFile(soubor);
}

// The file stays in place after loading; OdlozPoZapisu or SmazPoZruseni removes it when the entry
// ends. The count covers posted rows only, so it can be lower than the number of rows in the file.
int ObnovPolozky(MemTable& s242, const QString& soubor, Obnova odpoved)
{
    if (odpoved == Obnova::Ponechat || !QFile::exists(soubor)) return 0;
    if (odpoved == Obnova::Smazat) {
        QFile::remove(soubor);
        return 0;
    }
    // The file is read into a table of its own, so its rows reach `s242` only through Append and
    // Post, and a file that cannot be loaded leaves `s242` as it was.
    MemTable ulozene{QStringLiteral("S242")};
    if (!ulozene.loadFromFile(soubor)) return 0;
    if (!s242.isActive()) s242.Open();
    int nacteno = 0;
    for (ulozene.First(); !ulozene.Eof(); ulozene.Next()) {
        try {
            s242.Append();
            for (int i = 0; i < ulozene.fieldCount(); ++i) {
                const MemField z = ulozene.field(i);
                // Null values are skipped, which leaves whatever Append has put into the field.
                // Fields the lines table does not have are skipped too, so a file with a different
                // set of fields can still be loaded.
                if (z.isNull() || s242.fieldIndex(z.name()) < 0) continue;
                s242.FieldByName(z.name()).setValue(z.AsVariant());
            }
            if (s242.Post()) ++nacteno;
            else s242.Cancel();
        } catch (const std::exception&) {
            // A row the lines table refuses is left out, as the user would drop it.
            try {
                // Cancel may throw as well; its exception is swallowed so that one refused row
                // does not end the recovery of those after it.
                s242.Cancel();
            } catch (const std::exception&) {
            }
        }
    }
    return nacteno;
}

void OdlozPoZapisu(const QString& soubor)
{
    if (soubor.isEmpty() || !QFile::exists(soubor)) return;
    const QFileInfo f(soubor);
    const QString bak = f.path() + QLatin1Char('/') + f.completeBaseName() + QStringLiteral(".bak");
    // QFile::rename does not overwrite an existing file, so the older .bak has to go first.
    // "S041_as1.dat" becomes "S041_as1.bak" in the same folder.
    QFile::remove(bak);
    QFile::rename(soubor, bak);
}

void SmazPoZruseni(const QString& soubor)
{
    if (!soubor.isEmpty()) QFile::remove(soubor);
}

// ============================================================================ the print language

NabidkaJazyka NabidkaJazykaTisku(db::Transaction& tr, const QString& klice, bool celeKusy)
{
    NabidkaJazyka n;
    // This and the other early returns give the default offer without touching the database.
    if (celeKusy) return n;
    // The numbers are bound one by one: the list never becomes statement text.
    QList<qint64> cisla;
    // Empty parts and blanks are tolerated, so "12,, 15" gives 12 and 15, but a single part that
    // is no number, as in "12,x", rejects the whole list.
    for (const QString& k : klice.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 c = k.trimmed().toLongLong(&ok);
        if (!ok) return n;
        cisla << c;
    }
    if (cisla.isEmpty()) return n;
    QStringList parametry;
    // The names :E0, :E1 and so on must match those bound in the loop below; "12,15" gives "in
    // (:E0,:E1)".
    for (int i = 0; i < cisla.size(); ++i) parametry << QStringLiteral(":E%1").arg(i);
    const QString sql = QStringLiteral("select S041.KodZeme, H031.JazykDok"
                                       "  from S041 left join H031 on H031.Nazev = S041.NazevDO")
                        + (cisla.size() == 1 ? QStringLiteral(" where S041.EvidCis = :E0")
                                             : QStringLiteral(" where S041.EVIDCIS in (") + parametry.join(QLatin1Char(','))
                                                   + QStringLiteral(")"));
    db::Query q(tr, sql);
    for (int i = 0; i < cisla.size(); ++i) q.ParamByName(QStringLiteral("E%1").arg(i)).setInt64(cisla[i]);
    q.ExecQuery();
    if (q.Eof()) {
        q.Close();
        return n;
    }
    // Both values are taken out before Close, as the query's fields belong to the open row. Only
    // one row is read, even for a list of orders.
    const QString zeme = q.FieldByName(QStringLiteral("KODZEME")).AsString();
    const QString jazyk = q.FieldByName(QStringLiteral("JAZYKDOK")).AsString();
    q.Close();
    return NabidkaJazykaPartnera(zeme, jazyk);
}

NabidkaJazyka NabidkaJazykaTisku(const QString& klice, bool celeKusy)
{
    return VCteniFirmy([&](db::Transaction& tr) { return NabidkaJazykaTisku(tr, klice, celeKusy); });
}

} // namespace stock::objednavky
