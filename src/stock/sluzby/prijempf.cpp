#include "stock/sluzby/prijempf.h"
#include <QDir>
#include <QFileInfo>
#include "platform/db/database.h"
#include "platform/db/query.h"

namespace stock {

QString DokladyPartnera::stav() const
{
    if (zpusob <= 0) return {};
    return soubory.isEmpty() ? QStringLiteral("Nebyl nalezen žádný doklad")
                             : QStringLiteral("Nalezeny doklady (") + QString::number(soubory.size()) + QStringLiteral(") !");
}

DokladyPartnera PrijemPF(db::Transaction& t, const QString& nazevDO, const QString& typKnihy,
                         const std::function<QString(const QStringList&)>& vyberPartnera)
{
    DokladyPartnera d;
    const QString typ = typKnihy.trimmed().toUpper();
    d.partner = nazevDO.trimmed();
    if (d.partner.isEmpty()) {
        db::Query q(t, QStringLiteral("select distinct NAZEVDO from HP05"
                                      " where upper(TYPKNIHY) = :TYP and coalesce(PRIJEMZPUSOB,0) > 0 order by 1"));
        q.ParamByName(QStringLiteral("TYP")).setString(typ);
        QStringList partneri;
        for (q.ExecQuery(); !q.Eof(); q.Next()) partneri << q.field(0).AsString().trimmed();
        if (partneri.size() == 1) d.partner = partneri.first();
        else if (partneri.size() > 1 && vyberPartnera) d.partner = vyberPartnera(partneri).trimmed();
        if (d.partner.isEmpty()) return d;
    }
    db::Query q(t, QStringLiteral("select first 1 PRIJEMZPUSOB, PRIJEMSLOZKA from HP05"
                                  " where upper(NAZEVDO collate PXW_CSY) = :NAZEV and upper(TYPKNIHY) = :TYP order by ID"));
    q.ParamByName(QStringLiteral("NAZEV")).setString(d.partner.toUpper());
    q.ParamByName(QStringLiteral("TYP")).setString(typ);
    q.ExecQuery();
    if (q.Eof()) return d;
    d.zpusob = q.field(0).AsInteger();
    d.slozka = q.field(1).AsString().trimmed();
    if (d.zpusob <= 0) return d;
    const QFileInfo f(d.slozka);
    if (d.slozka.isEmpty()) {
        d.chyba = QStringLiteral("Není nastavena složka pro příjem dokladů partnera ") + d.partner + QStringLiteral(" !");
        return d;
    }
    if (!f.isDir() || !f.isReadable()) {
        d.chyba = QStringLiteral("Složka pro příjem dokladů ") + d.slozka + QStringLiteral(" neexistuje !");
        return d;
    }
    const QDir dir(f.absoluteFilePath());
    for (const QFileInfo& s : dir.entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase))
        if (s.fileName().startsWith(typ + QLatin1Char('1'), Qt::CaseInsensitive)) d.soubory << s.absoluteFilePath();
    return d;
}

} // namespace stock
