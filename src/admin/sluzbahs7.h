#pragma once
// The report catalogue's work, without widgets: the catalogue's rows (HS07),
// this workstation's printer of a report (HS12), the files mailed with a
// report variant (HS17), a template loaded from a file or saved to one, and
// the empty templates filled from the template files. Every change is one
// piece of work in the system database; the template and the attachments are
// changed by the administrator alone.
#include <QList>
#include <QString>

namespace db { class Database; }
struct TVysledekUkonu;

struct TRadekKatalogu {
    int id = 0;
    QString nazev, varianta, popis, mail, predloha;
    int tiskarna = 0, pocet = 0;
};

struct TPrilohaSestavy {
    int id = 0;
    int por = 0;
    QString nazev, soubor;
};

class TSluzbaKataloguSestav {
public:
    // `sys` the system database; `pracoviste` this workstation's number;
    // `spravce` whether the user logged in is the administrator.
    TSluzbaKataloguSestav(db::Database& sys, int pracoviste, bool spravce);

    // The catalogue ordered by `poradi` (a column of HS07 but the template;
    // name and variant when empty or not one). Throws db::DbError.
    QList<TRadekKatalogu> Seznam(const QString& poradi = {}) const;
    // This workstation's printer of the report; empty: the default printer.
    QString Tiskarna(const QString& nazevSestavy) const;
    // The attachments of the report variant (an empty variant: the report without one) by their order.
    QList<TPrilohaSestavy> Prilohy(const QString& nazevSestavy, const QString& varianta) const;

    // The workstation's printer of the report, its name stored upper-cased;
    // an empty printer removes the row whatever the case of the name stored.
    TVysledekUkonu NastavTiskarnu(const QString& nazevSestavy, const QString& tiskarna) const;
    // A file mailed with the report variant, numbered after the last one.
    // Refused: no administrator, no caption or one above 100 characters, a
    // file that is not there or not readable, a path above 250 characters.
    TVysledekUkonu PridejPrilohu(const QString& nazevSestavy, const QString& varianta, const QString& nazev,
                                 const QString& soubor) const;
    TVysledekUkonu SmazPrilohu(int id) const;
    // The catalogue data of a row (name, variant, printer, copies, mail and
    // the template). Refused: no administrator, an empty name, a name and
    // variant another row has.
    TVysledekUkonu UlozRadek(const TRadekKatalogu& r) const;
    // The row's template from a file; a file that is no template is refused
    // and the row stays as it was.
    TVysledekUkonu NactiPredlohu(int id, const QString& soubor) const;
    // The row's template into the file, whole or not at all. False with the message.
    bool UlozPredlohu(int id, const QString& soubor, QString& zprava) const;
    // Every row without a template filled from its file. False with the
    // message without the administrator's right.
    bool DoplnSestavy(QString& zprava) const;

    // The file name a template of the row is saved under: the name, and "_" +
    // the variant when there is one.
    static QString NavrhSouboru(const QString& nazevSestavy, const QString& varianta);

private:
    TRadekKatalogu radek(int id) const;
    db::Database& sys_;
    int pracoviste_;
    bool spravce_;
};
