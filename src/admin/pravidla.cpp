#include "admin/pravidla.h"
#include <QFile>
#include "platform/db/query.h"
#include "shared/context/th002.h"
#include "shared/transfer/posta.h"

namespace {
constexpr qint64 kNejvetsiPrilohaLogu = 25 * 1024 * 1024;
}

void RegistrujPravidlaKancelare()
{
    // Every mail sent is kept in the book of sent mail with the names of its attachments.
    RegistrujKnihuPosty({QStringLiteral("K031"), [](db::Query& q, const QString& adresa, const QString& predmet,
                                                    const QString& zprava, const QStringList& soubory) {
        q.setSql(QStringLiteral("SELECT GEN_ID(K031_ID,1) AS ID FROM RDB$DATABASE"));
        q.ExecQuery();
        const int64_t id = q.FieldByName(QStringLiteral("ID")).AsInt64();
        q.Close();
        q.setSql(QStringLiteral("INSERT INTO K031 (ID,DATUM,DRUH,ADRESAT,PREDMET,TEXT,JMENO,CU)"
                                "  VALUES (:ID,CURRENT_TIMESTAMP,:DRUH,:ADRESAT,:PREDMET,:TEXT,:JMENO,:CU)"));
        q.ParamByName(QStringLiteral("ID")).setInteger(id);
        q.ParamByName(QStringLiteral("DRUH")).setString(QString());
        q.ParamByName(QStringLiteral("ADRESAT")).setString(adresa.left(50));
        q.ParamByName(QStringLiteral("PREDMET")).setString(predmet.left(100));
        q.ParamByName(QStringLiteral("TEXT")).setString(zprava);
        q.ParamByName(QStringLiteral("JMENO")).setString(TH002.Uzivatel.str());
        q.ParamByName(QStringLiteral("CU")).setInteger(TH002.CU);
        q.ExecQuery();
        int poradi = 0;
        for (const QString& f : soubory) {
            q.setSql(QStringLiteral("INSERT INTO K032 (ID,PORADI,NAZEV,PRILOHA,OBSAH)"
                                    "  VALUES (:ID,:PORADI,:NAZEV,:PRILOHA,:OBSAH)"));
            q.ParamByName(QStringLiteral("ID")).setInteger(id);
            q.ParamByName(QStringLiteral("PORADI")).setInteger(++poradi);
            q.ParamByName(QStringLiteral("NAZEV")).setString(f.left(80));
            q.ParamByName(QStringLiteral("PRILOHA")).setNull();
            // the file's content is kept with the log, so that the book can
            // open the attachment and send the mail again after the file is gone
            QFile soubor(f);
            if (soubor.size() <= kNejvetsiPrilohaLogu && soubor.open(QIODevice::ReadOnly))
                q.ParamByName(QStringLiteral("OBSAH")).setBytes(soubor.readAll());
            else q.ParamByName(QStringLiteral("OBSAH")).setNull();
            q.ExecQuery();
        }
    }});
}
