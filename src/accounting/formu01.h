#pragma once
#include "shared/globaly.h"
// The hidden accounting service form: the accounting parameters (U001) and this
// workstation's accounting settings (U002), loaded into TU001 and TU002.
// Created first among the module forms at start-up. It caches the accounting
// code lists that the firm database has so far (H014, H015, HC01, HC05, HC06,
// HC07, HC10, HC11, HC12), each in an in-memory table named after its table;
// the shared code-list access (shared/ciselniky.h) reaches them through
// NastavCis.
#include <memory>
#include "platform/memtable/memtable.h"
#include "shared/modulforma.h"

class TFormU01 : public TModulForma {
    Q_OBJECT
public:
    // Works on the firm database of `DataModule1`, which must exist.
    explicit TFormU01(QObject* parent = nullptr);
    ~TFormU01() override;

    bool NactiU001(bool otevrit);
    // Called again after a change of the workstation number.
    bool NactiU002(bool otevrit);
    // Both rows, reread.
    bool NactiParametry() override;
    // Clears the date of the loaded exchange rates, defines the in-memory rate
    // table HS04 (Kod, Datum, Kurz); the main window starts its menu timer
    // itself once the start-up returns.
    void HS04Init();
    MemTable HS04;

    // Accounting vouchers of source `zdr` numbered `dok1` to `dok2`, or with
    // `dok1` 0 those of `seznamDok` (source and number, "U224000001"), which
    // the print empties; nothing chosen is refused. Output mode `zpus`,
    // template variant `typDok`. The number of journal lines found.
    int TiskUcDokl(const QString& zdr, int64_t dok1, int64_t dok2, int zpus, const QString& typDok);
    static QString SqlUcetnichDokladu(bool rozsah, int polozekSeznamu);
    // The documents written in the journal's current entry, for the vouchers.
    QStringList seznamDok;

    // The users H011 (the shared-routine form's table) besides the declared lists.
    void NastavCis(const QString& kod, MemTable*& tabulka, QString& klice) override;

    MemTable H014{QStringLiteral("H014")}, H015{QStringLiteral("H015")}, HC01{QStringLiteral("HC01")},
        HC05{QStringLiteral("HC05")}, HC06{QStringLiteral("HC06")}, HC07{QStringLiteral("HC07")},
        HC10{QStringLiteral("HC10")}, HC11{QStringLiteral("HC11")}, HC12{QStringLiteral("HC12")},
        UC21{QStringLiteral("UC21")};   // posting kinds with their payment classes

private:
    std::unique_ptr<db::Transaction>& TransU01 = transakce_;
    bool nactenoU001_ = false, nactenoU002_ = false;
};

