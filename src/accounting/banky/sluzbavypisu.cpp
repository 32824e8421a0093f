#include "accounting/banky/sluzbavypisu.h"
#include <QRegularExpression>
#include "books/sluzbaknihy.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/memtable/memtable.h"
#include "shared/records/fields.h"

namespace banky {

namespace {

void klic(db::Query& q, int kniha, int64_t vypis)
{
    q.ParamByName(QStringLiteral("KNIHA")).setInteger(kniha);
    q.ParamByName(QStringLiteral("VYPIS")).setInteger(vypis);
}

// Every row of the query appended to the table and posted; a row whose post
// fails is dropped and the reading goes on.
void pripojRadky(db::Query& q, MemTable& t)
{
    for (; !q.Eof(); q.Next()) {
        t.Append();
        KopirujVetu(t, q);
        try {
            if (!t.Post()) t.Cancel();
        } catch (const MemTableError&) {
            t.Cancel();
        }
    }
}

} // namespace

bool DefinujHlavu(MemTable& h043)
{
    if (!NaplnFieldDefs(h043, QStringLiteral("H043"))) return false;
    if (!h043.hasField(QStringLiteral("MENA"))) h043.addField(QStringLiteral("MENA"), MemFieldType::String, 3);
    if (!h043.hasField(QStringLiteral("ZBYVACM"))) h043.addField(QStringLiteral("ZBYVACM"), MemFieldType::Currency);
    return true;
}

bool DefinujRadky(MemTable& h044) { return NaplnFieldDefs(h044, QStringLiteral("H044")); }
bool DefinujAvizo(MemTable& h045) { return NaplnFieldDefs(h045, QStringLiteral("H045")); }

bool NactiHlavu(db::Transaction& tr, int kniha, int64_t vypis, MemTable& h043)
{
    if (!h043.isActive()) h043.Open();
    h043.EmptyTable();
    db::Query q(tr, QStringLiteral("SELECT H043.*, HC03.MENA from H043 left join HC03 on HC03.KOD = H043.KNIHA"
                                   " WHERE (H043.KNIHA = :KNIHA) and (H043.VYPIS = :VYPIS)"));
    klic(q, kniha, vypis);
    q.ExecQuery();
    if (q.Eof()) return false;
    h043.Append();
    KopirujZDotazu(h043, q);
    try {
        if (!h043.Post()) h043.Cancel();
    } catch (const MemTableError&) {
        h043.Cancel();
    }
    return !h043.IsEmpty();
}

void NactiRadky(db::Transaction& tr, int kniha, int64_t vypis, MemTable& h044)
{
    if (!h044.isActive()) h044.Open();
    h044.EmptyTable();
    db::Query q(tr, QStringLiteral("SELECT * from H044 WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) ORDER BY RADEK"));
    klic(q, kniha, vypis);
    q.ExecQuery();
    pripojRadky(q, h044);
}

void NactiAvizo(db::Transaction& tr, int kniha, int64_t vypis, int radek, MemTable& h045)
{
    db::Query q(tr, QStringLiteral(
        "SELECT * from H045 WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) and (RADEK = :RADEK) ORDER BY POR"));
    klic(q, kniha, vypis);
    q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
    q.ExecQuery();
    pripojRadky(q, h045);
}

QString NormalizujMenu(const QString& mena)
{
    const QString m = mena.trimmed().toUpper();
    if (m.isEmpty() || m == QLatin1String("KC") || m == QString::fromUtf8("KČ")) return QStringLiteral("CZK");
    return m;
}

Currency PodepsanaCastka(Currency obratCMRadku, const QString& typFakt, Currency obratCM)
{
    const QString t = typFakt.trimmed().toUpper();
    const bool zaporna = obratCMRadku > Currency()
                             ? (t == QLatin1String("FP") || t == QLatin1String("AA"))
                             : t == QLatin1String("FV");
    return zaporna ? -obratCM : obratCM;
}

StavVypisu ZjistiStav(db::Transaction& tr, int kniha, int64_t vypis)
{
    StavVypisu s;
    {
        db::Query q(tr, QStringLiteral("select DATUMUC, DATUMUHR from H043 where (KNIHA = :KNIHA) and (VYPIS = :VYPIS)"));
        klic(q, kniha, vypis);
        q.ExecQuery();
        if (q.Eof()) return s;
        s.existuje = true;
        s.datumUc = q.FieldByName(QStringLiteral("DATUMUC")).AsDate();
        s.uhradyZapsany = q.FieldByName(QStringLiteral("DATUMUHR")).AsDate().isValid();
    }
    if (s.uhradyZapsany) return s;
    // Payment rows the statement wrote, of received or issued invoices.
    db::Query q(tr, QStringLiteral(
        "select count(*) from RDB$DATABASE where exists (select 1 from H071 where (ZDROJ = 'BV') and (DOKLAD = :DOKLAD))"
        " or exists (select 1 from H073 where (ZDROJ = 'BV') and (DOKLAD = :DOKLAD))"));
    q.ParamByName(QStringLiteral("DOKLAD")).setInteger(int64_t(kniha) * 10000 + vypis);
    q.ExecQuery();
    s.uhradyZapsany = !q.Eof() && q.field(0).AsInteger() > 0;
    return s;
}

QString DuvodOdmitnuti(const StavVypisu& s, int kniha, int64_t vypis)
{
    const QString c = QString::number(kniha) + QLatin1Char('-') + QString::number(vypis);
    if (!s.existuje) return QStringLiteral("Výpis č.") + c + QStringLiteral(" nenalezen !");
    if (s.datumUc.isValid())
        return QStringLiteral("Výpis č.") + c + QStringLiteral(" je zaúčtován - nelze jej vymazat !");
    if (s.uhradyZapsany)
        return QStringLiteral("Z výpisu č.") + c + QStringLiteral(" byly zapsány úhrady faktur - nelze jej vymazat !");
    return QString();
}

void SmazVypis(TTransakceKnihy& t, int kniha, int64_t vypis)
{
    // Asked again in the write's own transaction: another workstation may
    // have posted the statement or written its payments meanwhile.
    const StavVypisu s = ZjistiStav(t.rok, kniha, vypis);
    if (!s.lzeSmazat()) throw TChybaKnihy(DuvodOdmitnuti(s, kniha, vypis), QStringLiteral("statement posted or paid"));
    for (const char* sql : {"delete from H045 where (Kniha = :Kniha) and (Vypis = :Vypis)",
                            "delete from H044 where (Kniha = :Kniha) and (Vypis = :Vypis)",
                            "delete from H043 where (Kniha = :Kniha) and (Vypis = :Vypis)"}) {
        db::Query q(t.rok, QString::fromLatin1(sql));
        klic(q, kniha, vypis);
        t.Proved(q);
    }
}

void ZapisAvizo(TTransakceKnihy& t, int kniha, int64_t vypis, int radek, MemTable& h045)
{
    {
        db::Query d(t.rok, QStringLiteral(
            "DELETE FROM H045 WHERE (KNIHA = :KNIHA) and (VYPIS = :VYPIS) and (RADEK = :RADEK)"));
        klic(d, kniha, vypis);
        d.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        t.Proved(d);
    }
    QString pole, parametry, vynechat = QStringLiteral(",ID,");
    VratSeznamPoliTab(t.rok, QStringLiteral("H045"), pole, parametry, vynechat);
    db::Query q(t.rok, QStringLiteral("INSERT INTO H045 (") + pole + QStringLiteral(")  VALUES (") + parametry
                           + QLatin1Char(')'));
    q.prepare();
    const int zpet = h045.RecNo();
    int por = 0;
    for (h045.First(); !h045.Eof(); h045.Next()) {
        NastavParamDotazu(h045, q);
        klic(q, kniha, vypis);
        q.ParamByName(QStringLiteral("RADEK")).setInteger(radek);
        q.ParamByName(QStringLiteral("POR")).setInteger(++por);
        if (h045.FieldByName(QStringLiteral("UCET")).AsString().trimmed().isEmpty())
            q.ParamByName(QStringLiteral("UCET")).setString(QStringLiteral("000000"));
        t.Proved(q);
    }
    if (zpet > 0) h045.setRecNo(zpet);
}

QString DotazUctu() { return QStringLiteral("select Kod, NazevUctu, CisloUctu, Smer, MENA, IBAN from HC03"); }

UcetBanky CtiUcet(db::Transaction& tr, int kod)
{
    UcetBanky u;
    db::Query q(tr, QStringLiteral(
        "SELECT CISLOUCTU,SMER,NAZEVUCTU,MENA,ADRESI,JMENSI,PRIPSI,ZPUSSI,POSUNVYPIS FROM HC03  WHERE KOD = :KOD"));
    q.ParamByName(QStringLiteral("KOD")).setInteger(kod);
    q.ExecQuery();
    if (q.Eof()) return u;
    u.existuje = true;
    u.kod = kod;
    const auto t = [&q](const char* n) { return q.FieldByName(QLatin1String(n)).AsString(); };
    u.cisloUctu = t("CISLOUCTU").trimmed();
    u.smer = t("SMER");
    u.nazevUctu = t("NAZEVUCTU").trimmed();
    u.mena = t("MENA").trimmed().toUpper();
    u.adresI = t("ADRESI");
    u.jmensI = t("JMENSI");
    u.pripsI = t("PRIPSI");
    u.zpusob = t("ZPUSSI").trimmed().toInt();
    u.posunVypis = t("POSUNVYPIS").trimmed().toInt();
    return u;
}

bool PlatnePoradi(const QString& poradi)
{
    static const QRegularExpression re(QStringLiteral(R"(^\s*([A-Za-z]\w*\.)?[A-Za-z]\w*(\s*,\s*([A-Za-z]\w*\.)?[A-Za-z]\w*)*\s*$)"));
    return re.match(poradi).hasMatch();
}

void NactiFaktury(db::Transaction& tr, const QString& typFakt, int rezim, int64_t hodnota, bool jenCizi,
                  const QString& poradi, MemTable& datF)
{
    const bool prijate = typFakt.trimmed().toUpper() == QLatin1String("FP");
    const QString sloupce = QStringLiteral(
        "NAZEV,FAKTCELK,MENA,KURZ,CMZAPL,(FAKTCELK-CMZAPL) as CMNEZAPL,DATVYST,DATSPLAT,"
        "(KCCELC + KRCM - KCZAPL) as KCNEZAPL,UCETUC");
    QString sql;
    if (rezim == 1 || rezim == 2) {
        sql = QStringLiteral("SELECT FAKTURA,VARSYM,") + sloupce + (prijate ? QStringLiteral("  FROM H021") : QStringLiteral("  FROM H023"))
              + (rezim == 1 ? QStringLiteral(" WHERE (FAKTURA = :FAKTURA)") : QStringLiteral(" WHERE (VARSYM = :FAKTURA)"));
    } else {
        sql = prijate ? QStringLiteral("SELECT FAKTURA,VARSYM,") + sloupce + QStringLiteral(" FROM H021")
                      : QStringLiteral("SELECT FAKTURA,FAKTURA as VARSYM,") + sloupce + QStringLiteral(" FROM H023");
        sql += QStringLiteral(" WHERE ((KCCELC + KRCM - KCZAPL) <> 0)");
        if (jenCizi) sql += QStringLiteral("   AND (KURZ<>1)");
    }
    // The order is the window's list of column names; an unexpected text
    // never reaches the statement.
    sql += QStringLiteral(" ORDER BY ") + (PlatnePoradi(poradi) ? poradi : QStringLiteral("FAKTURA"));
    db::Query q(tr, sql);
    if (rezim == 1 || rezim == 2) q.ParamByName(QStringLiteral("FAKTURA")).setInteger(hodnota);
    q.ExecQuery();
    NaplnZDotazu(datF, q);
}

} // namespace banky
