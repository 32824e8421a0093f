// The sellers of a sales desk and their unfinished receipts.
#include "stock/pohyb/prodavajici.h"
#include "shared/startup/hesla.h"

#include <QDir>
#include <QFile>
#include "books/provadecukonu.h"
#include "documents/pravidladph.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/text/sluzby.h"
#include "stock/pohyb/stavpohybu.h"

namespace stock::pohyb {

SouboryProdavajiciho SouboryUzivatele(const QString& slozka, bool pprodej, int druhZap, int cu)
{
    QString pripona = QStringLiteral("_");
    if (pprodej) {
        pripona = QStringLiteral("pp_");
    } else {
        switch (druhZap) {
        case RezimOprava: case RezimFakturaceObjednavky: case RezimSpotreba: case RezimPrevodkaReklamace:
        case RezimNavratkaReklamace: case RezimPrevodkaFakturace: case RezimOpravnyDD:
            pripona = QStringLiteral("opr_");
            break;
        default: break;
        }
    }
    const QString konec = pripona + QString::number(cu) + QStringLiteral(".dat");
    const QDir d(slozka);
    return {d.filePath(QStringLiteral("s091") + konec), d.filePath(QStringLiteral("s092") + konec),
            d.filePath(QStringLiteral("s096") + konec)};
}

bool ProdavajiciVSeznamu(int kodProd, const QString& seznamProd)
{
    if (kodProd < 1) return false;
    const QString seznam = seznamProd.trimmed();
    if (seznam.isEmpty()) return true;
    QString s = QStringLiteral(",") + seznam + QStringLiteral(",");
    s.remove(QLatin1Char(' '));
    return s.contains(QStringLiteral(",") + QString::number(kodProd) + QStringLiteral(","));
}

SouhrnUctenky SouhrnRadku(MemTable& radky)
{
    SouhrnUctenky s;
    if (!radky.isActive()) return s;
    Currency soucet;
    for (radky.First(); !radky.Eof(); radky.Next()) {
        ++s.pocet;
        const Currency mnoz = radky.FieldByName(QStringLiteral("MNOZ")).AsCurrency();
        const Currency cena = radky.FieldByName(QStringLiteral("PCENAD")).AsCurrency();
        // each line to hundredths first, as the receipt shows it
        soucet += doklad::ZakladRadku(mnoz, cena, QStringLiteral("ks")).value_or(Currency());
    }
    s.castka = doklad::ZaokrouhliCelek(soucet, 0, false);
    return s;
}

SouhrnUctenky SouhrnSouboru(const QString& soubor)
{
    if (!QFile::exists(soubor)) return {};
    MemTable t(QStringLiteral("S092"));
    if (!t.loadFromFile(soubor)) return {};
    if (!t.isActive()) t.Open();
    return SouhrnRadku(t);
}

QList<UzivatelProdeje> NactiUzivatele(db::Database& sys)
{
    QList<UzivatelProdeje> r;
    db::Transaction tr(sys, db::Transaction::ReadOnly);
    db::TransactionGuard g(tr);
    db::Query q(tr, QStringLiteral("select CU, UZIVATEL, TELEFON, EMAIL, ROLEU, HESLO, KOD, KODPROD from H011 order by CU"));
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        UzivatelProdeje u;
        u.cu = q.FieldByName(QStringLiteral("CU")).AsInteger();
        u.uzivatel = q.FieldByName(QStringLiteral("UZIVATEL")).AsString().trimmed();
        u.telefon = q.FieldByName(QStringLiteral("TELEFON")).AsString().trimmed();
        u.email = q.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        u.roleu = q.FieldByName(QStringLiteral("ROLEU")).AsString().trimmed();
        u.heslo = q.FieldByName(QStringLiteral("HESLO")).AsString().trimmed();
        u.kod = q.FieldByName(QStringLiteral("KOD")).AsInteger();
        u.kodProd = q.FieldByName(QStringLiteral("KODPROD")).AsInteger();
        r << u;
    }
    return r;
}

void NaplnProdavajici(MemTable& s094, const QList<UzivatelProdeje>& uzivatele, const QString& seznamProd, int aktualni,
                      const std::function<QString(int cu)>& souborRadku)
{
    if (!s094.isActive()) s094.Open();
    if (s094.state() != MemTable::State::Browse) s094.Cancel();
    s094.EmptyTable();
    for (const UzivatelProdeje& u : uzivatele) {
        if (!ProdavajiciVSeznamu(u.kodProd, seznamProd)) continue;
        const SouhrnUctenky s = SouhrnSouboru(souborRadku(u.cu));
        s094.Append();
        s094.FieldByName(QStringLiteral("CU")).setAsInteger(u.cu);
        s094.FieldByName(QStringLiteral("JMENO")).setAsString(u.uzivatel.left(40));
        s094.FieldByName(QStringLiteral("AKTIVNI")).setAsString(u.cu == aktualni ? QStringLiteral("A") : QString());
        s094.FieldByName(QStringLiteral("POCET")).setAsInteger(s.pocet);
        s094.FieldByName(QStringLiteral("CASTKA")).setAsCurrency(s.castka);
        s094.Post();
    }
    s094.First();
}

void OznacAktivniho(MemTable& s094, int cu)
{
    if (!s094.isActive()) return;
    int radek = 0;
    for (s094.First(); !s094.Eof(); s094.Next()) {
        const bool je = s094.FieldByName(QStringLiteral("CU")).AsInteger() == cu;
        if (je) radek = s094.RecNo();
        s094.Edit();
        s094.FieldByName(QStringLiteral("AKTIVNI")).setAsString(je ? QStringLiteral("A") : QString());
        s094.Post();
    }
    if (radek > 0) s094.setRecNo(radek);
    else s094.First();
}

bool OverHesloProdavajiciho(const UzivatelProdeje& u, const QString& zadane)
{
    const QString typed = zadane.trimmed();
    if (u.heslo.isEmpty()) return typed.isEmpty();
    // Stored passwords are hashes; a typed text is never compared in plain.
    return HesloSouhlasi(typed, u.heslo);
}

QString ZapisZmenuProdavajiciho(db::Database& data, const UzivatelProdeje& novy, int predchozi,
                                const QString& jmenoPredchoziho)
{
    TUkonKnihy u;
    u.rutina = QStringLiteral("TFormS21.PrepniProdavajiciho");
    u.tabulkaChyby = QStringLiteral("H011");
    u.zmena = QString::fromUtf8("Změna prodávajícího");
    u.klice = QString::number(novy.cu);
    u.popis = jmenoPredchoziho + QStringLiteral(" (") + QString::number(predchozi) + QStringLiteral(") -> ") + novy.uzivatel
              + QStringLiteral(" (") + QString::number(novy.cu) + QStringLiteral(")");
    u.prace = [](TTransakceKnihy&) {};
    db::Transaction tr(data);
    const TVysledekUkonu v = TProvadecUkonu(tr).Proved(u, QStringLiteral("H011"), QString::number(novy.cu));
    return v.hotovo() ? QString() : v.zprava;
}

} // namespace stock::pohyb
