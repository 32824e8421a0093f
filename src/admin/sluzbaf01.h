#pragma once
// The data work of the installation's firms (H003 of the system database)
// without widgets: the list, the defaults of a new firm, the checks of what
// was typed, the write and the delete with their guards, the pictures, and
// what a save means for the firm that is open now. The window TFormF01 only
// shows and edits; headless tests drive this directly.
#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include "books/provadecukonu.h"

namespace db { class Database; }

// One firm row as the window edits it.
struct TFirma {
    int cislo = 0;                      // CISLOFIRMY
    QHash<QString, QString> pole;       // every text column by its name (upper case); rates as typed
    QByteArray logo, razitko;           // LOGOTISK, RAZITKO
    int barva = 0;                      // BARVAPANELU, 0 = the usual colour
    QString text(const char* sloupec) const { return pole.value(QLatin1String(sloupec)); }
};

class TSluzbaFirem {
public:
    explicit TSluzbaFirem(db::Database& sys) : sys_(sys) {}

    // The text columns the window edits (and the ones it keeps), upper case.
    static const QStringList& TextovaPole();
    // The columns kept in upper case.
    static bool VelkymiPismeny(const QString& sloupec);
    // The widest text each column holds.
    static int DelkaPole(const QString& sloupec);

    // Every firm ordered by its number. A database failure goes to the caller.
    QList<TFirma> Seznam() const;
    // A new firm as it is appended to the list of firms `obsazena` (the test
    // firm included) on the day `dnes`: its number is the number of firms,
    // or the first free one above it when a firm deleted earlier left that
    // number to a later firm (the number is not typed: a taken one would
    // leave the user no way to save).
    static TFirma NovaFirma(const QList<int>& obsazena, const QDate& dnes);

    // The VAT payer status as stored: "N", "M" or "Q"; none (how a firm without
    // one is worked) is "M", anything else "N".
    static QString PlatceDph(const QString& text);
    // The checks of a firm before it is written: empty when it passes,
    // otherwise the message the user is shown. The number of a new firm must
    // not be one of `obsazena`.
    // `sloupec` (when given) names the column the message is about, for the
    // window to put the cursor there.
    static QString Kontrola(const TFirma& f, bool nova, const QList<int>& obsazena, QString* sloupec = nullptr);
    // A Czech VAT number: "CZ" and 8 to 10 digits; eight digits are a company
    // number with its check digit.
    static bool PlatneDic(const QString& dic);

    // Writes the firm through the runner on the system database: a new row or
    // the row of its number. The checks run again inside the write (another
    // workstation may have taken the number meanwhile) and refuse it.
    TVysledekUkonu Zapis(const TFirma& f, bool nova) const;
    // Why the firm may not be deleted (the test firm, the firm open now);
    // empty when it may.
    static QString DuvodNezrusit(int cislo, int otevrenaFirma);
    // Deletes the firm's row through the runner, after the guards.
    TVysledekUkonu Zrus(int cislo, int otevrenaFirma) const;

    // A picture file as it is stored: a JPEG converted to a bitmap, any other
    // file as read. False (with `zprava`) when it cannot be read.
    static bool NactiObrazek(const QString& soubor, QByteArray& obsah, QString& zprava);

private:
    void zapisRadek(db::Transaction& tr, const TFirma& f, bool nova) const;
    db::Database& sys_;
};
